#!/usr/bin/env bash
# The page's assets, from the generated ones: each WAV sound encoded as Ogg
# Vorbis (an eighth of the download; the game finds a sound by its stem, so
# "X.wav" and "X.ogg" are the same sound to it), each PNG picture compressed
# anew without loss (optipng: a tenth smaller, the same pixels), everything
# else copied, and the manifest's lists into OUT_DIR/manifest.
# Only what changed is done again; what the source no longer has goes.
#   web/pack-assets.sh SOURCE_DIR OUT_DIR
set -euo pipefail
src=$(realpath "${1:?usage: pack-assets.sh SOURCE_DIR OUT_DIR}")
out=$(realpath -m "${2:?usage: pack-assets.sh SOURCE_DIR OUT_DIR}")
mkdir -p "$out"

declare -A wanted
to_encode=()
to_shrink=()
for path in "$src"/*; do
  # The manifest's lists are copied below, on their own.
  [ -f "$path" ] || continue
  name=${path##*/}
  case $name in *.wav) target=${name%.wav}.ogg ;; *) target=$name ;; esac
  wanted[$target]=1
  [ "$out/$target" -nt "$path" ] && continue
  case $name in
    *.wav) to_encode+=("$name") ;;
    *.png) to_shrink+=("$name") ;;
    *) cp "$path" "$out/$target" ;;
  esac
done
if [ ${#to_encode[@]} -gt 0 ]; then
  # Quality 2 is plenty for the game's 22 kHz mono sounds.
  printf '%s\0' "${to_encode[@]}" |
    xargs -0 -P "$(nproc)" -I{} sh -c 'o=${1%.wav}.ogg; oggenc -Q -q 2 -o "$3/$o.part" "$2/$1" && mv "$3/$o.part" "$3/$o"' \
      _ {} "$src" "$out"
fi
# A file optipng cannot read goes as it is: the game names it, as on the desktop.
if [ ${#to_shrink[@]} -gt 0 ]; then
  if command -v optipng >/dev/null; then
    printf '%s\0' "${to_shrink[@]}" |
      xargs -0 -P "$(nproc)" -I{} sh -c \
        'cp "$2/$1" "$3/$1.part" && { optipng -quiet -o2 -strip all "$3/$1.part" 2>/dev/null || cp "$2/$1" "$3/$1.part"; } &&
         mv "$3/$1.part" "$3/$1"' _ {} "$src" "$out"
  else
    echo "pack-assets.sh: no optipng (make web-deps installs it): the pictures go as they are" >&2
    for name in "${to_shrink[@]}"; do cp "$src/$name" "$out/$name"; done
  fi
fi
# The manifest's lists (a few kilobytes): the game reads each picture's
# declared size from them, so a picture it cannot use keeps its place on the
# page as on the desktop.
declare -A listed
if [ -d "$src/manifest" ]; then
  wanted[manifest]=1
  mkdir -p "$out/manifest"
  for path in "$src/manifest"/*.txt; do
    [ -f "$path" ] || continue
    name=${path##*/}
    listed[$name]=1
    [ "$out/manifest/$name" -nt "$path" ] || cp "$path" "$out/manifest/$name"
  done
  for path in "$out/manifest"/*; do
    [ -n "${listed[${path##*/}]:-}" ] || rm -rf "$path"
  done
fi
for path in "$out"/*; do
  [ -n "${wanted[${path##*/}]:-}" ] || rm -rf "$path"
done
