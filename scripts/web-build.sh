#!/usr/bin/env bash
# Builds the browser version into build/web (index.html, peeklet.js, peeklet.wasm, peeklet.data)
# with Debian's emscripten: first the libraries (scripts/web-libs.sh, once), then the game from the
# same sources as the desktop build. PEEKLET_JOBS sets the parallel jobs (all cores by default).
# `node` as the argument also links build/web/peeklet-node.js, the same game for node, which the
# automation tests drive as they drive the desktop binary (scripts/web-test.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
for tool in emcc em++ wasm-opt node dpkg-source; do
  if ! command -v "$tool" >/dev/null; then
    echo "web build: $tool is missing (apt-get install emscripten binaryen nodejs dpkg-dev)"
    exit 1
  fi
done
# node 20 looks for emscripten's node modules only through NODE_PATH
export NODE_PATH=/usr/share/nodejs EMCC_SKIP_SANITY_CHECK=1
jobs="${PEEKLET_JOBS:-$(nproc 2>/dev/null || echo 2)}"
start=$SECONDS
bash scripts/web-libs.sh
dir=build/web
if [[ ! -f "$dir/build.ninja" ]]; then
  cmake -S . -B "$dir" -G Ninja -Wno-dev -DCMAKE_TOOLCHAIN_FILE="$PWD/cmake/web/Toolchain.cmake" \
    -DCMAKE_BUILD_TYPE=Release >/dev/null
fi
targets=(peeklet peeklet_web_assets)
[[ "${1:-}" == "node" ]] && targets+=(peeklet-node)
cmake --build "$dir" -j "$jobs" --target "${targets[@]}"
# The folder a static host serves: the page, the game and its packed assets (hard links), and the
# page's settings.js (written by whoever serves it; scripts/web.sh writes one for its servers).
mkdir -p "$dir/site"
rm -f "$dir/site/peeklet.data" "$dir"/site/peeklet-*
# the asset packages: peeklet-menu, peeklet-common, one peeklet-pack-<id> per pack and one
# peeklet-voices-<lang> per language besides English
packages=$(sed -n 's/^Module.peekletPackages = \[\(.*\)\];$/\1/p' "$dir/web-packs.js" | tr -d '",')
for f in index.html peeklet.js peeklet.wasm; do
  ln -f "$dir/$f" "$dir/site/$f"
done
for p in $packages; do
  ln -f "$dir/peeklet-$p.js" "$dir/peeklet-$p.data" "$dir/site/"
done
[[ -f "$dir/site/settings.js" ]] || echo "var PeekletSettings = {};" >"$dir/site/settings.js"
echo "=== web build in $dir ($((SECONDS - start)) s)"
