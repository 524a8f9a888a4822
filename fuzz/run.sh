#!/usr/bin/env bash
# run.sh SECONDS JOBS [TARGET]...
# Runs those fuzzers, or all, for so many seconds each. What they learn, their logs and the inputs that fail stay in
# build/fuzz/runs/. To repeat a failure, give the input to build/fuzz/fuzz/fuzz_TARGET.
set -euo pipefail
cd "$(dirname "$0")/.."
export seconds=$1
jobs=$2
shift 2
[ $# -gt 0 ] || set -- $(basename -s .cpp fuzz/targets/*.cpp)

run() {
  local folder=build/fuzz/runs/$1
  mkdir -p "$folder/corpus"
  if UBSAN_OPTIONS=print_stacktrace=1 "build/fuzz/fuzz/fuzz_$1" -max_total_time="$seconds" -timeout=20 -max_len=4096 \
    -dict=fuzz/words.dict -artifact_prefix="$folder/" "$folder/corpus" "fuzz/seeds/$1" >"$folder/log" 2>&1; then
    echo "$1: $(tail -n 1 "$folder/log")"
  else
    echo "$1: FAILED, see $folder/log"
    return 1
  fi
}
export -f run
printf '%s\n' "$@" | xargs -P "$jobs" -I {} bash -c 'run {}'
