#!/usr/bin/env bash
# bench/outside.sh [RUNS]
# Times the release program from outside, with its console and its saving, on new worlds. A figure is the processor
# time that a last `wait` adds to a script, divided by the steps or the seconds that it waits; each time is the least
# of RUNS (5) runs. Processor time, not the clock's, because on a busy machine it varies less.
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-5}
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT

# The least processor time, in seconds, that the program takes for the script $1 on a new world. The program's options
# follow.
best_of() {
  local script=$1 TIMEFORMAT='%3U %3S'
  shift
  for ((run = 0; run < runs; ++run)); do
    rm -rf "$folder/world"
    { time build/release/loam --world "$folder/world" "$@" "$script" >"$folder/output" 2>&1; } 2>"$folder/time" ||
      { cat "$folder/output" >&2; exit 1; }
    cat "$folder/time"
  done | awk 'NR == 1 || $1 + $2 < least { least = $1 + $2 } END { print least }'
}

# Prints as the figure of $1 the time that `wait $3` adds to the script $2, divided by $4, in the unit $5 (ns or ms).
# The program's options follow.
figure() {
  local work=$1 script=$2 seconds=$3 divisor=$4 unit=$5 short long
  shift 5
  { cat "$script" && echo "wait $seconds"; } >"$folder/long"
  short=$(best_of "$script" "$@")
  long=$(best_of "$folder/long" "$@")
  awk -v work="$work" -v long="$long" -v short="$short" -v divisor="$divisor" -v unit="$unit" \
    'BEGIN { printf "%-32s %7.3g %s\n", work, (long - short) / divisor * (unit == "ms" ? 1e3 : 1e9), unit }'
}

# As the benchmark cow_step: a walled field of stone, a cow to every 16 nodes of it, and players over it so that all of
# it stays active. A player keeps a square of 112 nodes active.
cows() {
  local count=$1 seconds=$2 rows side player=0 script=$folder/cows
  rows=$(awk -v count="$count" 'BEGIN { rows = int(sqrt(count)); print rows * rows < count ? rows + 1 : rows }')
  side=$((rows * 4))
  {
    for ((z = 0; z < side + 2; z += 112)); do
      for ((x = 0; x < side + 2; x += 112)); do
        echo "join p$player"
        echo "move $((x + 56)),30,$((z + 56))"
        player=$((player + 1))
      done
    done
    echo "as p0"
    echo "/grantme all"
    echo "fill 0,0,0 $((side + 1)),4,$((side + 1)) default:stone"
    echo "fill 1,1,1 $side,4,$side air"
    # The command spawns a node above the position that it is given.
    for ((cow = 0; cow < count; ++cow)); do
      echo "/spawnentity mobs_animal:cow $((2 + cow % rows * 4)),0,$((2 + cow / rows * 4))"
    done
    echo "wait 5"
  } >"$script"
  figure "a cow's step, among $count" "$script" "$seconds" $((count * seconds * 20)) ns \
    --seed 1 --multiplayer --set name=p0 --set mg_name=singlenode --set mobs_spawn=false
}

# As the benchmark game_second, a whole day and night, but in the pine forest where a new world of seed 68 puts its
# player, with the mobs that come.
forest() {
  echo "wait 31" >"$folder/forest"
  figure "a game second in a forest" "$folder/forest" 1200 1200 ms --seed 68
}

cows 10000 60
cows 1000 600
forest
