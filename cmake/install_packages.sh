#!/usr/bin/env bash
# Installs the Debian packages of packages.txt, and any given as arguments, that are missing. With --check first, only
# names those that are missing and how to install them, and fails if there are any: that needs no root.
set -euo pipefail
check=false
if [ "${1:-}" = --check ]; then
  check=true
  shift
fi
mapfile -t wanted < "$(dirname "$0")/../packages.txt"
wanted+=("$@")

if ! command -v apt-get >/dev/null; then
  echo "No apt here. Loam needs your system's equivalents of: ${wanted[*]}"
  exit 0
fi

missing=()
for package in "${wanted[@]}"; do
  [ "$(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null)" = installed ] || missing+=("$package")
done
[ ${#missing[@]} -gt 0 ] || exit 0

if $check; then
  echo "Missing packages: ${missing[*]}. \`make packages\` installs them (through sudo where you are not root)." >&2
  exit 1
fi
as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(sudo)
echo "Installing: ${missing[*]}"
"${as_root[@]}" apt-get update
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
