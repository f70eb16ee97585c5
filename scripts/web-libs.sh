#!/usr/bin/env bash
# Builds the libraries the web build links (zlib, libpng, libjpeg-turbo, freetype, libogg,
# libvorbis, fmt, SDL2, SDL2_image, SDL2_ttf, SDL2_mixer) to WebAssembly from Debian's source
# packages, into build/web-libs/prefix. Built once: a stamp keyed on this script and the toolchain
# file skips the work while neither changes. PEEKLET_JOBS sets the parallel jobs (all cores).
# Only static libraries and only the parts the game uses are built (no tools, tests or docs).
set -euo pipefail
cd "$(dirname "$0")/.."
root="$PWD"
top="$root/build/web-libs"
prefix="$top/prefix"
jobs="${PEEKLET_JOBS:-$(nproc 2>/dev/null || echo 2)}"
toolchain="$root/cmake/web/Toolchain.cmake"
key="$(cat "$0" "$toolchain" "$root/cmake/web/debian-src.sources" | sha256sum | cut -c1-16)"
if [[ -f "$prefix/.stamp" && "$(cat "$prefix/.stamp")" == "$key" ]]; then
  exit 0
fi
export NODE_PATH=/usr/share/nodejs
export EMCC_SKIP_SANITY_CHECK=1
start=$SECONDS

# Source packages through apt with its own state, so the system's sources stay as they are.
apt_dir="$top/apt"
mkdir -p "$apt_dir/parts" "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial" "$top/src"
cp "$root/cmake/web/debian-src.sources" "$apt_dir/parts/"
: >"$apt_dir/none.list"
apt_opts=(-o "Dir::Etc::SourceList=$apt_dir/none.list" -o "Dir::Etc::SourceParts=$apt_dir/parts"
  -o "Dir::State::Lists=$apt_dir/lists" -o "Dir::Cache=$apt_dir/cache" -o Debug::NoLocking=1
  -o APT::Sandbox::User=root)
packages=(zlib libpng1.6 libjpeg-turbo freetype libogg libvorbis fmtlib
  libsdl2 libsdl2-image libsdl2-ttf libsdl2-mixer)
echo "=== web libraries: sources"
apt-get -q "${apt_opts[@]}" update >/dev/null
(cd "$top/src" && apt-get -q "${apt_opts[@]}" source --download-only "${packages[@]}" >/dev/null)
# src_dir PACKAGE: unpacks the package once (Debian patches applied) and prints its folder.
src_dir() {
  local dsc
  dsc="$(ls "$top/src/$1"_*.dsc | tail -n1)"
  local dir="$top/src/$1"
  if [[ ! -d "$dir" ]]; then
    dpkg-source --no-check -x "$dsc" "$dir" >/dev/null
  fi
  echo "$dir"
}
for p in "${packages[@]}"; do src_dir "$p" >/dev/null; done

mkdir -p "$prefix" "$top/obj" "$top/log"
flags="-O2"
toolchain_key="$(sha256sum "$toolchain" | cut -c1-16)"
# done_before NAME ARGS...: true when NAME was built with these arguments already (a library
# whose recipe changed is built again, the others are kept).
done_before() {
  local mark="$prefix/.built-$1"
  shift
  [[ -f "$mark" && "$(cat "$mark")" == "$toolchain_key $flags $*" ]]
}
mark_done() {
  local mark="$prefix/.built-$1"
  shift
  echo "$toolchain_key $flags $*" >"$mark"
}
# cm NAME PACKAGE cmake-args...: configures, builds and installs one CMake project.
cm() {
  local name="$1" src
  done_before "$@" && return 0
  src="$(src_dir "$2")"
  local all=("$@")
  shift 2
  local obj="$top/obj/$name"
  rm -rf "$obj"
  {
    cmake -S "$src" -B "$obj" -G Ninja -Wno-dev -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
      -DCMAKE_BUILD_TYPE=Release -DCMAKE_C_FLAGS="$flags" -DCMAKE_CXX_FLAGS="$flags" \
      -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix" \
      -DCMAKE_FIND_ROOT_PATH="$prefix" -DBUILD_SHARED_LIBS=OFF "$@" &&
      cmake --build "$obj" -j "$jobs" && cmake --install "$obj"
  } >"$top/log/$name.log" 2>&1 || {
    tail -n 40 "$top/log/$name.log"
    echo "web library failed: $name (log: $top/log/$name.log)"
    return 1
  }
  mark_done "${all[@]}"
  echo "built $name ($((SECONDS - start)) s)"
}
zlib() {
  local src
  done_before zlib && return 0
  src="$(src_dir zlib)"
  # zlib's CMake build fails under emscripten; its own configure works.
  rm -rf "$top/obj/zlib" && cp -r "$src" "$top/obj/zlib"
  (cd "$top/obj/zlib" && CFLAGS="$flags" emconfigure ./configure --static --prefix="$prefix" &&
    emmake make -j "$jobs" libz.a && emmake make install) >"$top/log/zlib.log" 2>&1 || {
    tail -n 40 "$top/log/zlib.log"
    echo "web library failed: zlib"
    return 1
  }
  mark_done zlib
  echo "built zlib ($((SECONDS - start)) s)"
}

echo "=== web libraries: build ($jobs jobs)"
# Independent chains run side by side; the SDL add-ons wait for what they link.
pids=()
(zlib && cm png libpng1.6 -DPNG_SHARED=OFF -DPNG_TESTS=OFF -DPNG_EXECUTABLES=OFF \
  -DPNG_HARDWARE_OPTIMIZATIONS=OFF -DZLIB_ROOT="$prefix" &&
  cm freetype freetype -DFT_REQUIRE_ZLIB=ON -DZLIB_ROOT="$prefix" -DFT_DISABLE_BZIP2=ON \
    -DFT_DISABLE_PNG=ON -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON) &
pids+=($!)
cm jpeg libjpeg-turbo -DENABLE_SHARED=OFF -DWITH_SIMD=OFF -DWITH_TURBOJPEG=OFF \
  -DWITH_JAVA=OFF -DCMAKE_INSTALL_LIBDIR="$prefix/lib" &
pids+=($!)
(cm ogg libogg -DINSTALL_DOCS=OFF -DBUILD_TESTING=OFF &&
  cm vorbis libvorbis -DBUILD_TESTING=OFF) &
pids+=($!)
cm fmt fmtlib -DFMT_TEST=OFF -DFMT_DOC=OFF -DFMT_INSTALL=ON &
pids+=($!)
cm sdl2 libsdl2 -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_THREADS=OFF \
  -DSDL_PTHREADS=OFF &
pids+=($!)
status=0
for pid in "${pids[@]}"; do wait "$pid" || status=1; done
((status == 0)) || exit 1

pids=()
cm sdl2_image libsdl2-image -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_VENDORED=OFF \
  -DSDL2IMAGE_BACKEND_STB=OFF -DSDL2IMAGE_DEPS_SHARED=OFF -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_JPG=ON \
  -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_BMP=OFF -DSDL2IMAGE_GIF=OFF -DSDL2IMAGE_JXL=OFF \
  -DSDL2IMAGE_LBM=OFF -DSDL2IMAGE_PCX=OFF -DSDL2IMAGE_PNM=OFF -DSDL2IMAGE_QOI=OFF \
  -DSDL2IMAGE_SVG=OFF -DSDL2IMAGE_TGA=OFF -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF \
  -DSDL2IMAGE_XCF=OFF -DSDL2IMAGE_XPM=OFF -DSDL2IMAGE_XV=OFF &
pids+=($!)
cm sdl2_ttf libsdl2-ttf -DSDL2TTF_SAMPLES=OFF -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF &
pids+=($!)
cm sdl2_mixer libsdl2-mixer -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_VENDORED=OFF \
  -DSDL2MIXER_DEPS_SHARED=OFF -DSDL2MIXER_VORBIS=VORBISFILE \
  -DSDL2MIXER_VORBIS_VORBISFILE_SHARED=OFF -DSDL2MIXER_CMD=OFF -DSDL2MIXER_FLAC=OFF \
  -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_MP3=OFF \
  -DSDL2MIXER_WAVPACK=OFF &
pids+=($!)
for pid in "${pids[@]}"; do wait "$pid" || status=1; done
((status == 0)) || exit 1

echo "$key" >"$prefix/.stamp"
echo "=== web libraries built in $((SECONDS - start)) s"
