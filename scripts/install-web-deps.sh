#!/usr/bin/env bash
# Installs what the browser build and its test need from Debian, when it is
# not installed yet: emscripten, Chromium, the Vorbis encoder for the page's
# sounds, the PNG optimiser for its pictures, and the source lists that let
# apt-get fetch the libraries' sources.
# Runs as root (or through sudo when present).
set -euo pipefail

packages=(emscripten chromium vorbis-tools optipng dpkg-dev)

source "$(dirname "${BASH_SOURCE[0]}")/as-root.sh"

# Source lists: the same archives as the binary lists, for `apt-get source`.
sources_ready() {
  grep -qsE '^Types:.*deb-src' /etc/apt/sources.list.d/*.sources ||
    grep -qsE '^deb-src ' /etc/apt/sources.list /etc/apt/sources.list.d/*.list
}
updated=0
if ! sources_ready; then
  if [ ! -f /etc/apt/sources.list.d/debian.sources ]; then
    echo "error: no deb-src lines and no /etc/apt/sources.list.d/debian.sources to make them from" >&2
    exit 1
  fi
  echo "Adding Debian's source lists (/etc/apt/sources.list.d/debian-src.sources)"
  sed 's/^Types: deb$/Types: deb-src/' /etc/apt/sources.list.d/debian.sources |
    as_root tee /etc/apt/sources.list.d/debian-src.sources >/dev/null
  as_root apt-get update -qq
  updated=1
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
if [ $updated -eq 0 ] && ! as_root apt-get update -qq; then
  echo "error: apt-get update failed; cannot install: ${missing[*]}" >&2
  exit 1
fi
if ! as_root apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null; then
  echo "error: apt-get could not install: ${missing[*]}" >&2
  exit 1
fi
