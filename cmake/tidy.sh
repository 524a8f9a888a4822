#!/usr/bin/env bash
# tidy.sh JOBS [REGEX]...
# Runs clang-tidy, JOBS at once, over the files of the compile commands in build/tidy, or over those whose paths match
# one of the regular expressions. It prints the findings alone, each file's together, and fails when there is one:
# .clang-tidy makes every warning an error.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$1
shift
pattern=$(IFS='|' && echo "${*:-.}")
files=$(sed -n 's/^ *"file": "\(.*\)",\{0,1\}$/\1/p' build/tidy/compile_commands.json | sort -u | grep -E "$pattern") ||
  { echo "No file matches $pattern"; exit 1; }
echo "clang-tidy on $(wc -l <<<"$files") files, $jobs at once"

check() {
  local output status=0
  output=$(clang-tidy -quiet -p build/tidy "$1" 2>&1) || status=$?
  # clang counts the warnings of every header that it read, most of them outside the project and never shown.
  output=$(grep -v -E '^[0-9]+ warnings? (and [0-9]+ errors? )?generated\.$' <<<"$output") || true
  [ -z "$output" ] || flock build/tidy/output.lock echo "$output"
  return $status
}
export -f check
xargs -P "$jobs" -n 1 bash -c 'check "$1"' check <<<"$files" || { echo "clang-tidy has findings"; exit 1; }
