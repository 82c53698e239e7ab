# The web page build, configured with emcmake against the libraries that
# scripts/web-deps.sh builds (CMAKE_PREFIX_PATH points at their prefix).
# scripts/web.sh configures, builds and serves it.
#
# The page is in the build folder's page/ folder: index.html, the game
# (zovrek_tamblo.js + .wasm) and two data packages (game.data and
# sounds.data, each with its loader .js), made by the zt_web_data target
# from a folder of assets, ZT_WEB_ASSETS, that web/pack_assets.sh prepares.
# The game starts once the first package and the saved files are in place.

# Debian's emscripten keeps the coroutine support of its libc++ under
# std::experimental: web/compat gives it the C++20 names. Symmetric transfer
# between the game's tasks needs wasm tail calls.
include_directories(BEFORE SYSTEM ${PROJECT_SOURCE_DIR}/web/compat)
add_compile_options(-mtail-call)
add_link_options(-mtail-call)

# Where the game finds scenes/ and assets/ in the page's file system.
set(ZT_DATA_ROOT "/game")
# The partner account's transport and token store for the page.
set(ZT_WEB_NET_SRC ${PROJECT_SOURCE_DIR}/web/net/HttpsClient.cpp ${PROJECT_SOURCE_DIR}/web/net/CredentialStore.cpp)

set(ZT_WEB_ASSETS "" CACHE PATH "Folder with the page's assets/ (from web/pack_assets.sh)")

function(zt_web_page target)
  set(page ${CMAKE_BINARY_DIR}/page)
  set_property(TARGET ${target} PROPERTY SOURCES ${PROJECT_SOURCE_DIR}/web/main.cpp)
  set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${page})
  # libthai's pkg-config names its trie library only for static links.
  find_library(ZT_DATRIE datrie REQUIRED)
  target_link_libraries(${target} PRIVATE ${ZT_DATRIE})
  set(pre ${PROJECT_SOURCE_DIR}/web/pre.js)
  target_link_options(${target} PRIVATE
    -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=134217728 -sTOTAL_STACK=1048576
    -sFORCE_FILESYSTEM=1 -lidbfs.js
    # SDL's sound and timers call these from JavaScript.
    -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${PROJECT_SOURCE_DIR}/web/js_library_funcs.json
    -sEXPORTED_FUNCTIONS=_main,_zt_web_state,_zt_web_rect
    -sEXPORTED_RUNTIME_METHODS=ccall,UTF8ToString,FS,FS_createPath,FS_createDataFile,FS_createPreloadedFile,addRunDependency,removeRunDependency
    --pre-js ${pre})
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${pre})
  configure_file(${PROJECT_SOURCE_DIR}/web/index.html ${page}/index.html COPYONLY)

  if(ZT_WEB_ASSETS)
    find_package(Python3 REQUIRED COMPONENTS Interpreter)
    set(packager ${EMSCRIPTEN_ROOT_PATH}/tools/file_packager.py)
    if(NOT EXISTS ${packager})
      set(packager /usr/share/emscripten/tools/file_packager.py)
    endif()
    file(GLOB_RECURSE scenes CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/scenes/*.json)
    # Two packages: what the first frame needs (pictures, fonts, music,
    # scenes) before the game starts, and the effects and voices, fetched
    # once the first frame is up (the game looks a missing sound up again
    # when it next plays it).
    set(a ${ZT_WEB_ASSETS}/assets)
    add_custom_command(OUTPUT ${page}/game.data ${page}/game.data.js ${page}/sounds.data ${page}/sounds.data.js
      COMMAND ${Python3_EXECUTABLE} ${packager} ${page}/game.data
        --preload ${a}/art@/game/assets/art ${a}/fonts@/game/assets/fonts ${a}/audio/music@/game/assets/audio/music
          ${PROJECT_SOURCE_DIR}/scenes@/game/scenes
        --js-output=${page}/game.data.js
      COMMAND ${Python3_EXECUTABLE} ${packager} ${page}/sounds.data
        --preload ${a}/audio/sfx@/game/assets/audio/sfx
        --js-output=${page}/sounds.data.js
      DEPENDS ${scenes} ${ZT_WEB_ASSETS}/assets.stamp
      COMMENT "Packing the page's data"
      VERBATIM)
    add_custom_target(zt_web_data ALL DEPENDS ${page}/game.data ${page}/game.data.js ${page}/sounds.data
      ${page}/sounds.data.js)
  endif()
endfunction()

# The game's screens register themselves from their own files, so the
# platform library is linked whole; CMake knows no such switch for emcc.
set(CMAKE_LINK_LIBRARY_USING_WHOLE_ARCHIVE "LINKER:--whole-archive" "<LINK_ITEM>" "LINKER:--no-whole-archive")
set(CMAKE_LINK_LIBRARY_USING_WHOLE_ARCHIVE_SUPPORTED TRUE)

# The SDL libraries built for the web are static only: the names the game
# links by stand for those.
foreach(lib SDL2_ttf SDL2_mixer SDL2_image)
  find_package(${lib} CONFIG REQUIRED)
  if(NOT TARGET ${lib}::${lib} AND TARGET ${lib}::${lib}-static)
    add_library(${lib}::${lib} ALIAS ${lib}::${lib}-static)
  endif()
endforeach()
