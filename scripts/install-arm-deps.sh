#!/usr/bin/env bash
# Installs what the ARM builds need from Debian, when it is not installed
# yet: the cross compilers, qemu's user-mode emulators, and the ARM builds of
# the libraries the game and its tests link (Debian's multiarch: the ARM
# packages install beside the desktop's). The generated assets come from the
# desktop build, so nothing the asset generator alone uses is needed here.
# Runs as root (or through sudo when present).
#   scripts/install-arm-deps.sh ARCH...   (arm64, armhf)
set -euo pipefail

[ $# -gt 0 ] || { echo "usage: install-arm-deps.sh ARCH..." >&2; exit 2; }

source "$(dirname "${BASH_SOURCE[0]}")/as-root.sh"

# The libraries of one architecture; the mixer's dependencies resolve only
# with JACK's -dev package named beside it.
libraries=(
  libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev libsdl2-ttf-dev libjack-jackd2-dev libfreetype-dev
  libpugixml-dev libpng-dev zlib1g-dev libgtest-dev libgmock-dev
)
native=$(dpkg --print-architecture)
wanted=(qemu-user)
for arch in "$@"; do
  case $arch in
    arm64) wanted+=(g++-aarch64-linux-gnu) ;;
    armhf) wanted+=(g++-arm-linux-gnueabihf) ;;
    *) echo "error: no ARM build for architecture $arch" >&2; exit 2 ;;
  esac
  for p in "${libraries[@]}"; do wanted+=("$p:$arch"); done
done

missing=()
for p in "${wanted[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

added=0
for arch in "$@"; do
  if ! dpkg --print-foreign-architectures | grep -qx "$arch"; then
    echo "Adding the architecture $arch to dpkg"
    as_root dpkg --add-architecture "$arch"
    added=1
  fi
done
# An ARM library is at the very version of the desktop's where that is
# installed: otherwise apt would upgrade the desktop's to match, and the
# page's libraries, built from the sources of the desktop's versions, would
# be built again, from sources the archive may no longer hold.
install=()
for p in "${missing[@]}"; do
  version=$(dpkg-query -W -f='${Status} ${Version}' "${p%:*}:$native" 2>/dev/null |
    sed -n 's/^install ok installed //p') || true
  if [[ $p == *:arm* && -n $version ]]; then p="$p=$version"; fi
  install+=("$p")
done

echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
# A new architecture's lists come only with an update; other installs on the
# machine may hold dpkg's lock for a while.
apt=(apt-get -o DPkg::Lock::Timeout=600)
if ! as_root "${apt[@]}" update -qq; then
  [ $added -eq 0 ] || { echo "error: apt-get update failed after adding an architecture" >&2; exit 1; }
  echo "warning: apt-get update failed; trying the lists at hand" >&2
fi
install_all() { as_root "${apt[@]}" install -y -qq --no-install-recommends "$@" >/dev/null; }
if ! install_all "${install[@]}"; then
  # The archive no longer has the desktop's versions: the newest, the desktop's upgraded with them.
  echo "warning: the ARM libraries at the desktop's versions could not be installed; trying the newest" >&2
  if ! install_all "${missing[@]}"; then
    echo "error: apt-get could not install: ${missing[*]}" >&2
    exit 1
  fi
fi
