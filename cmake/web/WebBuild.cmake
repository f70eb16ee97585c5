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

# Exceptions are caught as on the desktop (JavaScript-based unwinding). Off, a throw aborts the
# game: only for measuring what they cost (docs/web.md).
option(PEEKLET_WEB_EXCEPTIONS "Catch C++ exceptions in the browser build" ON)
if(PEEKLET_WEB_EXCEPTIONS)
  add_compile_options(-fexceptions)
  set(web_exceptions -fexceptions)
endif()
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
  ${web_exceptions} -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=64MB -sMAX_WEBGL_VERSION=2
  -sFETCH=1 -lidbfs.js -sFORCE_FILESYSTEM=1
  "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_CURRENT_LIST_DIR}/library-funcs.json"
  "-sEXPORTED_RUNTIME_METHODS=['ccall','cwrap','UTF8ToString']")

# The page: index.html loads peeklet.js, which loads peeklet.wasm and the packed assets.
set(web_page "${PROJECT_SOURCE_DIR}/src/platform/web")
set(CMAKE_EXECUTABLE_SUFFIX ".js")
configure_file("${web_page}/index.html" "${PROJECT_BINARY_DIR}/index.html" COPYONLY)

# The built-in resources in packages: peeklet-menu before the first frame (with the fonts'
# subsets), peeklet-common (what the packs share) loaded by pre.js right after it,
# peeklet-pack-<id> (a pack's own pictures) when the game opens the pack, and peeklet-voices-<lang>
# (a language's spoken clips, English's being in common) when that language is in use. Packed
# again when a file changes. The browser keeps each package in IndexedDB (--use-preload-cache) until a build changes
# it, whatever the host's cache headers.
file(GLOB_RECURSE web_assets CONFIGURE_DEPENDS RELATIVE "${PROJECT_SOURCE_DIR}/assets"
     "${PROJECT_SOURCE_DIR}/assets/*")
list(FILTER web_assets EXCLUDE REGEX "\\.md$")
file(STRINGS "${CMAKE_CURRENT_LIST_DIR}/first-frame-assets.txt" first_frame REGEX "^[^#]")
# A pack's own pictures: its levels' backgrounds and foregrounds, named after the pack's id.
set(pack_picture "^sprites/backgrounds/([a-z0-9]+)_[0-9]+(_fg)?\\.(jpg|png)$")
# A language's voices: its folder of clips beside the English ones.
set(language_voice "^audio/sfx/([a-z][a-z])/")
set(web_packages menu common)
set(web_pack_names "")
set(web_voice_languages "")
foreach(f ${web_assets})
  set(pkg common)
  foreach(re ${first_frame})
    if(f MATCHES "${re}")
      set(pkg menu)
    endif()
  endforeach()
  if(f MATCHES "${pack_picture}")
    set(pkg "pack-${CMAKE_MATCH_1}")
    if(NOT CMAKE_MATCH_1 IN_LIST web_pack_names)
      list(APPEND web_pack_names "${CMAKE_MATCH_1}")
      list(APPEND web_packages "${pkg}")
    endif()
  endif()
  if(f MATCHES "${language_voice}")
    set(pkg "voices-${CMAKE_MATCH_1}")
    if(NOT CMAKE_MATCH_1 IN_LIST web_voice_languages)
      list(APPEND web_voice_languages "${CMAKE_MATCH_1}")
      list(APPEND web_packages "${pkg}")
    endif()
  endif()
  string(REPLACE "@" "@@" packed "${f}")
  if(f MATCHES "^fonts/[^/]+\\.ttf$")  # the subset in place of the whole font
    string(REPLACE "@" "@@" subset "${PROJECT_BINARY_DIR}/web-fonts")
    string(REGEX REPLACE "^fonts/" "" name "${packed}")
    list(APPEND web_${pkg}_args "${subset}/${name}@/assets/${packed}")
    list(APPEND web_${pkg}_files "${PROJECT_BINARY_DIR}/web-fonts/${name}")
  else()
    list(APPEND web_${pkg}_args "${PROJECT_SOURCE_DIR}/assets/${packed}@/assets/${packed}")
    list(APPEND web_${pkg}_files "${PROJECT_SOURCE_DIR}/assets/${f}")
  endif()
endforeach()
# every package after the first frame ends with a marker file: pre.js knows it has arrived once
# the marker is there
file(WRITE "${PROJECT_BINARY_DIR}/package-arrived" "")
foreach(pkg ${web_packages})
  if(NOT pkg STREQUAL "menu")
    list(APPEND web_${pkg}_args "${PROJECT_BINARY_DIR}/package-arrived@/assets/.arrived-peeklet-${pkg}")
  endif()
endforeach()
# for the page: the packs and the languages with a package of their own, and every package built
# (older ones the browser still keeps are removed)
list(JOIN web_pack_names "\", \"" names)
list(JOIN web_voice_languages "\", \"" languages)
list(JOIN web_packages "\", \"" packages)
file(CONFIGURE OUTPUT "${PROJECT_BINARY_DIR}/web-packs.js"
     CONTENT "Module.peekletPackNames = [\"${names}\"];
Module.peekletVoiceLanguages = [\"${languages}\"];
Module.peekletPackages = [\"${packages}\"];\n")
# The fonts cut down to the characters the game can show (tools/web/subset-fonts.py): a Python
# with fontTools, which may not be the first python3 on the path.
set(font_python "")
foreach(candidate python3 /usr/bin/python3)
  execute_process(COMMAND ${candidate} -c "import fontTools.subset" RESULT_VARIABLE no_fonttools
                  OUTPUT_QUIET ERROR_QUIET)
  if(no_fonttools EQUAL 0)
    set(font_python ${candidate})
    break()
  endif()
endforeach()
if(NOT font_python)
  message(FATAL_ERROR "the browser build subsets its fonts with fontTools: apt-get install fonttools")
endif()
file(GLOB web_fonts CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/assets/fonts/*.ttf")
file(GLOB_RECURSE web_font_texts CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/assets/data/*.json"
     "${PROJECT_SOURCE_DIR}/src/*.cpp" "${PROJECT_SOURCE_DIR}/src/*.h")
set(web_subset_fonts "")
foreach(font ${web_fonts})
  get_filename_component(name "${font}" NAME)
  list(APPEND web_subset_fonts "${PROJECT_BINARY_DIR}/web-fonts/${name}")
endforeach()
add_custom_command(
  OUTPUT ${web_subset_fonts}
  COMMAND ${font_python} "${PROJECT_SOURCE_DIR}/tools/web/subset-fonts.py" "${PROJECT_SOURCE_DIR}/assets"
          "${PROJECT_SOURCE_DIR}/src" "${PROJECT_BINARY_DIR}/web-fonts"
  DEPENDS "${PROJECT_SOURCE_DIR}/tools/web/subset-fonts.py" ${web_fonts} ${web_font_texts}
  COMMENT "Subsetting the fonts for the browser" VERBATIM)

set(packager python3 /usr/share/emscripten/tools/file_packager.py)
set(web_package_outputs "")
foreach(pkg ${web_packages})
  list(APPEND web_package_outputs "${PROJECT_BINARY_DIR}/peeklet-${pkg}.data")
  add_custom_command(
    OUTPUT "${PROJECT_BINARY_DIR}/peeklet-${pkg}.data" "${PROJECT_BINARY_DIR}/peeklet-${pkg}.js"
    COMMAND ${packager} peeklet-${pkg}.data --preload ${web_${pkg}_args} --js-output=peeklet-${pkg}.js
            --no-node --use-preload-cache --indexedDB-name=peeklet-assets
    DEPENDS ${web_${pkg}_files} "${CMAKE_CURRENT_LIST_DIR}/first-frame-assets.txt"
    WORKING_DIRECTORY "${PROJECT_BINARY_DIR}"
    COMMENT "Packing the ${pkg} assets for the browser" VERBATIM)
endforeach()
add_custom_target(peeklet_web_assets ALL DEPENDS ${web_package_outputs})
# the page's script is part of peeklet.js: a change links again
cmake_language(DEFER DIRECTORY "${PROJECT_SOURCE_DIR}" CALL target_link_options peeklet PRIVATE
               "--pre-js=${web_page}/pre.js" "--pre-js=${PROJECT_BINARY_DIR}/web-packs.js")
cmake_language(DEFER DIRECTORY "${PROJECT_SOURCE_DIR}" CALL set_property TARGET peeklet APPEND
               PROPERTY LINK_DEPENDS "${web_page}/pre.js" "${PROJECT_BINARY_DIR}/web-packs.js")
cmake_language(DEFER DIRECTORY "${PROJECT_SOURCE_DIR}" CALL add_dependencies peeklet peeklet_web_assets)
