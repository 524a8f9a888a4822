#!/usr/bin/env bash
# examples/play.sh SCRIPT WORLD
#
# Plays a script through the release program, with the options of its first line (`# options: ...`). Fails on a
# non-zero exit, a refusal or a logged error, and when the texts of its `# expect: TEXT` comments do not appear in the
# output in order. A script plays from a new world, so WORLD must not hold one yet.
set -euo pipefail
[ $# -eq 2 ] || { echo "usage: $0 SCRIPT WORLD" >&2; exit 2; }
script=$1 world=$2

fail() {
  echo "$script: $1" >&2
  exit 1
}

if [ -e "$world/world.sqlite" ] || [ -e "$world/loam.conf" ]; then
  fail "$world already holds a world; give a folder that is new or empty"
fi

read -ra options <<<"$(sed -n '1s/^# options://p' "$script")"
status=0
output=$("$(dirname "$0")/../build/release/loam" --world "$world" "${options[@]}" "$script") || status=$?
printf '%s\n' "$output"

[ "$status" -eq 0 ] || fail "loam exited with $status"
if trouble=$(grep -a -m1 -E '^(refused:|log error)' <<<"$output"); then fail "$trouble"; fi

while IFS= read -r expected || [ -n "$expected" ]; do
  before=${output%%"$expected"*}
  [ "${#before}" -lt "${#output}" ] || fail "expected next: $expected"
  output=${output:${#before}+${#expected}}
done < <(sed -n 's/^# expect: //p' "$script")
