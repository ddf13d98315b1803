#!/usr/bin/env bash
# Installs the packages of packages.txt that are missing. Anywhere but on Debian 12 it only names what is needed.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/.."

mapfile -t packages < <(grep -Ev '^(#|$)' packages.txt | sort -u)

if ! grep -qsx 'ID=debian' /etc/os-release || ! grep -qsx 'VERSION_ID="12"' /etc/os-release; then
  echo "This is not Debian 12, so nothing is installed. The game needs what these Debian packages hold:" >&2
  echo "  ${packages[*]}" >&2
  for tool in cmake ninja clang++-16 pkg-config; do
    command -v "$tool" >/dev/null || { echo "$tool is missing." >&2; exit 1; }
  done
  exit 0
fi

mapfile -t missing < <(comm -23 <(printf '%s\n' "${packages[@]}") \
  <(dpkg-query --show --showformat '${db:Status-Status} ${Package}\n' | sed -n 's/^installed //p' | sort -u))
((${#missing[@]})) || exit 0

asRoot=()
if ((EUID != 0)); then
  command -v sudo >/dev/null || { echo "Run this as root first: apt-get install ${missing[*]}" >&2; exit 1; }
  asRoot=(sudo)
fi
echo "Installing ${missing[*]}"
"${asRoot[@]}" apt-get update
"${asRoot[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install --yes --no-install-recommends "${missing[@]}"
