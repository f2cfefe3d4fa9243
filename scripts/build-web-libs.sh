#!/usr/bin/env bash
# Builds the libraries of the browser build with emscripten, static, from
# Debian's source packages at the very versions whose -dev packages the
# desktop build uses, into DIR/prefix; done once and kept until a version
# (or this script) changes.
#   scripts/build-web-libs.sh DIR     (sources in DIR/src, the libraries in DIR/prefix)
set -euo pipefail

dir=$(realpath -m "${1:?usage: build-web-libs.sh DIR}")
jobs=${JOBS:-$(nproc)}
prefix=$dir/prefix
# Debian's emscripten runs its JavaScript tools with Debian's node modules.
export NODE_PATH=/usr/share/nodejs

# The source package of each -dev package, at the installed version.
# No SDL_ttf nor freetype: the page writes no text.
dev_packages=(zlib1g-dev libpugixml-dev nlohmann-json3-dev libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev)
declare -A version
for p in "${dev_packages[@]}"; do
  # One line per installed architecture (a machine may hold foreign ones too): the first.
  line=$( (dpkg-query -W -f='${source:Package} ${source:Version}\n' "$p" 2>/dev/null || true) | head -n 1)
  [ -n "$line" ] || {
    echo "error: $p is not installed (scripts/install-deps.sh installs it)" >&2
    exit 1
  }
  version[${line% *}]=${line#* }
done
wanted=$(for s in "${!version[@]}"; do echo "$s=${version[$s]}"; done | sort)
# The stamp also holds this script, so a change of options builds again.
stamp_text=$(printf '%s\n%s\n' "$wanted" "$(sha256sum "$0" | cut -d' ' -f1)")
if [ -f "$prefix/versions" ] && [ "$(cat "$prefix/versions")" = "$stamp_text" ]; then exit 0; fi

echo "Building the browser libraries from Debian's sources:" $wanted
rm -rf "$prefix" "$dir/build"
mkdir -p "$dir/src" "$prefix/lib/pkgconfig"

# The sources, unpacked into DIR/src/PACKAGE-VERSION (kept for the next build).
declare -A src
for pkg in "${!version[@]}"; do
  ver=${version[$pkg]}
  upstream=${ver#*:}
  src[$pkg]=$dir/src/$pkg-${upstream%-*}
  [ -f "${src[$pkg]}/.fetched-$ver" ] && continue
  rm -rf "${src[$pkg]}"
  if ! (cd "$dir/src" && apt-get source -qq "$pkg=$ver") >"$dir/src/$pkg.log" 2>&1; then
    echo "error: apt-get source $pkg=$ver failed (its log: $dir/src/$pkg.log); when Debian has moved on" \
      "since the -dev packages were installed, upgrading them (apt-get install --only-upgrade) brings the two together" >&2
    exit 1
  fi
  touch "${src[$pkg]}/.fetched-$ver"
done

# Configures, builds and installs one CMake project into the prefix.
build() {
  local name=$1 src=$2
  shift 2
  echo "  $name"
  local log=$dir/build/$name.log
  mkdir -p "$dir/build"
  if ! { emcmake cmake -S "$src" -B "$dir/build/$name" -DCMAKE_BUILD_TYPE=MinSizeRel \
           -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" -DBUILD_SHARED_LIBS=OFF "$@" &&
         cmake --build "$dir/build/$name" -j "$jobs" &&
         cmake --install "$dir/build/$name"; } >"$log" 2>&1; then
    echo "error: building $name failed; its log: $log" >&2
    tail -20 "$log" >&2
    exit 1
  fi
}

# A pkg-config file for a static library whose build writes none.
pc_file() {
  local name=$1 ver=$2 lib=$3 requires=$4
  cat >"$prefix/lib/pkgconfig/$name.pc" <<EOF
prefix=$prefix
libdir=\${prefix}/lib
includedir=\${prefix}/include
Name: $name
Version: $ver
Description: $name, static, for the browser
Requires: $requires
Libs: \${libdir}/$lib
Cflags: -I\${includedir}/SDL2
EOF
}

# zlib's CMake project wants the Windows resources the Debian source leaves
# out; its own configure script builds the static library alone.
echo "  zlib"
mkdir -p "$dir/build"
if ! (cd "${src[zlib]}" && emconfigure ./configure --static --prefix="$prefix" && emmake make -j "$jobs" install) \
     >"$dir/build/zlib.log" 2>&1; then
  echo "error: building zlib failed; its log: $dir/build/zlib.log" >&2
  tail -20 "$dir/build/zlib.log" >&2
  exit 1
fi
build pugixml "${src[pugixml]}" -DPUGIXML_BUILD_TESTS=OFF
build nlohmann-json "${src[nlohmann-json3]}" -DJSON_BuildTests=OFF
# SDL for what the page uses: video (WebGL), events, touch, audio, timers.
# Lean and mean leaves out the software renderer and the fast blitters and
# converters between pixel formats: the page draws with WebGL, and the game's
# pictures decode to RGBA, which WebGL takes as it is (any other format still
# converts, by SDL's general blitter). Neither joysticks (nor their mapping
# database), haptics, sensors, power, locale nor the dummy and disk drivers;
# SDL's own character conversion, not the C library's iconv with its tables of
# East Asian encodings (a hundred kilobytes).
build sdl2 "${src[libsdl2]}" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DCMAKE_C_FLAGS=-DSDL_LEAN_AND_MEAN=1 \
  -DSDL_JOYSTICK=OFF -DSDL_HAPTIC=OFF -DSDL_HIDAPI=OFF -DSDL_SENSOR=OFF -DSDL_POWER=OFF -DSDL_LOCALE=OFF \
  -DSDL_MISC=OFF -DSDL_FILESYSTEM=OFF -DSDL_DUMMYAUDIO=OFF -DSDL_DISKAUDIO=OFF -DSDL_DUMMYVIDEO=OFF -DSDL_OFFSCREEN=OFF \
  -DSDL_SYSTEM_ICONV=OFF
sdl=(-DSDL2_DIR="$prefix/lib/cmake/SDL2")
# The game's pictures are PNG and the page's sounds Ogg Vorbis (web/pack-assets.sh):
# the other formats' readers would only weigh on the page's download.
build sdl2-image "${src[libsdl2-image]}" "${sdl[@]}" -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_DEPS_SHARED=OFF \
  -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_JXL=OFF \
  -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF \
  -DSDL2IMAGE_BMP=OFF -DSDL2IMAGE_GIF=OFF -DSDL2IMAGE_JPG=OFF -DSDL2IMAGE_LBM=OFF -DSDL2IMAGE_PCX=OFF \
  -DSDL2IMAGE_PNM=OFF -DSDL2IMAGE_QOI=OFF -DSDL2IMAGE_SVG=OFF -DSDL2IMAGE_TGA=OFF -DSDL2IMAGE_XCF=OFF \
  -DSDL2IMAGE_XPM=OFF -DSDL2IMAGE_XV=OFF
build sdl2-mixer "${src[libsdl2-mixer]}" "${sdl[@]}" -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_DEPS_SHARED=OFF \
  -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_CMD=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MIDI=OFF \
  -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_MP3=OFF \
  -DSDL2MIXER_VORBIS=STB -DSDL2MIXER_WAVE=ON

# emcc maps -lSDL2_mixer and friends to its own download ports, so the
# archives are named by their full paths.
upstream() { local v=${version[$1]#*:}; echo "${v%%+*}"; }
pc_file SDL2_image "$(upstream libsdl2-image)" libSDL2_image.a sdl2
pc_file SDL2_mixer "$(upstream libsdl2-mixer)" libSDL2_mixer.a sdl2

echo "$stamp_text" >"$prefix/versions"
