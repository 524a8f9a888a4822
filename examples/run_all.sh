#!/usr/bin/env bash
# examples/run_all.sh
#
# Plays every example script on a new world, then builds the project outside the tree, with CMAKE_FLAGS, and plays a
# world with it twice. Stops at the first that fails, and shows its output.
set -euo pipefail
cd "$(dirname "$0")/.."
worlds=$(mktemp -d)
trap 'rm -rf "$worlds"' EXIT
for script in examples/*.txt; do
  echo "Playing $script"
  examples/play.sh "$script" "$worlds/$(basename "$script" .txt)" >"$worlds/output" || { cat "$worlds/output"; exit 1; }
done

# What docs/embedding.md shows of a program on the headless engine is cut from examples/embedding, each block of code
# a run of its lines but for their indentation, so that the program built below is the guide's.
echo "Checking docs/embedding.md against examples/embedding"
awk '
  function trim(line) { sub(/^[ \t]+/, "", line); return line "\n" }
  FILENAME != "docs/embedding.md" { example = example trim($0); next }
  /^## / { headless = ($0 == "## On the headless engine") }
  headless && /^```[a-z]+$/ { inside = 1; block = "\n"; first = FNR; next }
  inside && /^```$/ {
    inside = 0
    if (!index("\n" example, block)) { print "docs/embedding.md:" first ": this block is not in examples/embedding"; bad = 1 }
    next
  }
  inside { block = block trim($0) }
  END { exit bad }
' examples/embedding/CMakeLists.txt examples/embedding/main.cpp docs/embedding.md

# A project outside the tree builds the game and the headless engine as its own part, and plays a world twice.
echo "Building examples/embedding"
cmake -S examples/embedding -B "$worlds/embedding" -G Ninja -DCMAKE_BUILD_TYPE=Release ${CMAKE_FLAGS:-} \
  -DCMAKE_COMPILE_WARNING_AS_ERROR=ON >/dev/null
cmake --build "$worlds/embedding"
for cooked in 3 6; do
  "$worlds/embedding/smelter" "$worlds/smelter" >"$worlds/output"
  grep -qx "The furnace holds default:stone $cooked\." "$worlds/output" || { cat "$worlds/output"; exit 1; }
done
