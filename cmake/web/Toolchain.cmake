# Cross-compiles to WebAssembly with Debian's emscripten. Used by scripts/web-libs.sh for the
# libraries and by the web preset for the game.
# node 20 rejects the emulator flag emcmake adds (--experimental-wasm-threads), and its built-in
# fetch breaks emscripten's node check, so every configure-time run goes through this one.
set(CMAKE_CROSSCOMPILING_EMULATOR "/usr/bin/node;--no-experimental-fetch" CACHE FILEPATH "")
include(/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake)
