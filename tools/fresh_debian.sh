#!/usr/bin/env bash
# Tries the README's two commands as a new user would, on a minimal Debian 12 made with debootstrap, so that the
# package list is known to be whole.
#
#   sudo tools/fresh_debian.sh DIR [MIRROR]
#
# DIR gets the new system (a few GiB). The user "player", who may use sudo, gets a clone of this repository's HEAD
# and runs ./check and then ./run for twenty seconds on a virtual display. Needs root, debootstrap and the network.
set -euo pipefail
((EUID == 0)) || { echo "run this as root" >&2; exit 2; }
(($# >= 1)) || { echo "usage: tools/fresh_debian.sh DIR [MIRROR]" >&2; exit 2; }
repo=$(cd "$(dirname "$(readlink -f "$0")")/.." && pwd)
root=$(readlink -f "$1")
mirror=${2:-http://deb.debian.org/debian}

[[ -x $root/bin/bash ]] || debootstrap --variant=minbase bookworm "$root" "$mirror"

mounted=()
unmount() { for ((i = ${#mounted[@]} - 1; i >= 0; i--)); do umount -l "${mounted[i]}" || true; done; }
trap unmount EXIT
for fs in proc sys dev dev/pts; do
  mountpoint -q "$root/$fs" || { mount --bind "/$fs" "$root/$fs"; mounted+=("$root/$fs"); }
done
cp /etc/resolv.conf "$root/etc/resolv.conf"
grep -qs "$(hostname)" "$root/etc/hosts" || echo "127.0.1.1 $(hostname)" >>"$root/etc/hosts"

inside() { chroot "$root" /usr/bin/env -i HOME=/root PATH=/usr/sbin:/usr/bin:/sbin:/bin LANG=C.UTF-8 "$@"; }
inside apt-get update -q
inside env DEBIAN_FRONTEND=noninteractive apt-get install -q --yes --no-install-recommends sudo git
inside id player >/dev/null 2>&1 || inside useradd --create-home --shell /bin/bash player
echo 'player ALL=(ALL) NOPASSWD:ALL' >"$root/etc/sudoers.d/player"

rm -rf "$root/home/player/ilyra"
git clone --quiet --no-local "$repo" "$root/home/player/ilyra"
inside chown -R player:player /home/player/ilyra

asPlayer() { inside sudo -u player env HOME=/home/player PATH=/usr/bin:/bin LANG=C.UTF-8 bash -c "cd ~/ilyra && { $1; }"; }
echo "== ./check as a new user"
asPlayer ./check
echo "== ./run for twenty seconds"
status=0
asPlayer 'number=$(mktemp); Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$number" & xvfb=$!
          while [[ ! -s $number ]]; do sleep 0.2; done
          DISPLAY=:$(cat "$number") timeout 20 ./run --data "$(mktemp -d)"; status=$?; kill $xvfb; exit $status' || status=$?
((status == 124)) || { echo "./run ended with $status before the twenty seconds were up" >&2; exit 1; }
echo "Both commands work on a fresh Debian 12."
