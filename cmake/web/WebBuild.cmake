# The browser build: the libraries scripts/web-libs.sh made under build/web-libs/prefix, linked as
# files (emscripten would otherwise turn -lSDL2_mixer and -logg into network "ports"), and the
# link settings of the page: WebGL, IndexedDB for the data folder, fetch for HTTP, no threads.
set(PEEKLET_WEB_LIBS "${PROJECT_SOURCE_DIR}/build/web-libs/prefix" CACHE PATH
    "Prefix of the libraries built by scripts/web-libs.sh")
if(NOT EXISTS "${PEEKLET_WEB_LIBS}/lib/libSDL2.a")
  message(FATAL_ERROR "no web libraries in ${PEEKLET_WEB_LIBS}: run scripts/web-libs.sh")
endif()
set(PEEKLET_TESTS OFF CACHE BOOL "" FORCE)
set(PEEKLET_BENCH OFF CACHE BOOL "" FORCE)

# nlohmann-json is header-only: the host's headers, without the rest of /usr/include.
set(web_json "${PROJECT_BINARY_DIR}/web-include")
file(MAKE_DIRECTORY "${web_json}")
file(CREATE_LINK /usr/include/nlohmann "${web_json}/nlohmann" SYMBOLIC)

add_compile_options(-fexceptions)
add_library(peeklet_web_libs INTERFACE)
target_include_directories(peeklet_web_libs SYSTEM INTERFACE
  "${CMAKE_CURRENT_LIST_DIR}/include" "${PEEKLET_WEB_LIBS}/include"
  "${PEEKLET_WEB_LIBS}/include/SDL2" "${PEEKLET_WEB_LIBS}/include/freetype2" "${web_json}")
set(l "${PEEKLET_WEB_LIBS}/lib")
target_link_libraries(peeklet_web_libs INTERFACE
  ${l}/libSDL2_image.a ${l}/libSDL2_ttf.a ${l}/libSDL2_mixer.a ${l}/libSDL2.a
  ${l}/libpng16.a ${l}/libjpeg.a ${l}/libfreetype.a ${l}/libvorbisfile.a ${l}/libvorbis.a
  ${l}/libogg.a ${l}/libz.a ${l}/libfmt.a)
target_link_options(peeklet_web_libs INTERFACE
  -fexceptions -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=64MB -sMAX_WEBGL_VERSION=2
  -sFETCH=1 -lidbfs.js -sFORCE_FILESYSTEM=1
  "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_CURRENT_LIST_DIR}/library-funcs.json"
  "-sEXPORTED_RUNTIME_METHODS=['ccall','cwrap','UTF8ToString']")

# The page: index.html loads peeklet.js, which loads peeklet.wasm and the packed assets.
set(web_page "${PROJECT_SOURCE_DIR}/src/platform/web")
set(CMAKE_EXECUTABLE_SUFFIX ".js")
configure_file("${web_page}/index.html" "${PROJECT_BINARY_DIR}/index.html" COPYONLY)
target_link_options(peeklet_web_libs INTERFACE "--pre-js=${web_page}/pre.js"
  "--preload-file=${PROJECT_SOURCE_DIR}/assets@/assets")
# the page's script is part of peeklet.js: a change links again
cmake_language(DEFER DIRECTORY "${PROJECT_SOURCE_DIR}" CALL set_property TARGET peeklet APPEND
               PROPERTY LINK_DEPENDS "${web_page}/pre.js")
