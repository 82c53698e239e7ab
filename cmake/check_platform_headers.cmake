# The engine layer knows nothing of the game, so it can be lifted into
# another one unchanged: src/platform includes only itself, the standard,
# SDL and third-party headers, and the few plain utilities of src/core that
# carry no game knowledge (the game reaches down into the engine, never the
# other way round).
cmake_minimum_required(VERSION 3.25)
set(shared_core
  core/Signal.hpp core/Log.hpp core/Services.hpp core/Utf8.hpp core/Json.hpp
  core/Format.hpp core/Clock.hpp core/Rng.hpp core/Numbers.hpp core/CaptionText.hpp)
file(GLOB_RECURSE files ${SRC}/platform/*)
set(bad "")
foreach(f ${files})
  file(STRINGS ${f} lines REGEX "^[ \t]*#[ \t]*include")
  foreach(line ${lines})
    if(line MATCHES "#[ \t]*include[ \t]*\"([^\"]+)\"")
      set(target ${CMAKE_MATCH_1})
      if(target MATCHES "^platform/" AND NOT target MATCHES "\\.\\.")
        continue()
      endif()
      if(target IN_LIST shared_core)
        continue()
      endif()
      list(APPEND bad "${f}: ${target}")
    elseif(line MATCHES "#[ \t]*include[ \t]*<((autoload|core|data|ui|minigames|systems|platform)/[^>]*)>")
      list(APPEND bad "${f}: ${CMAKE_MATCH_1}")
    endif()
  endforeach()
endforeach()
if(bad)
  string(REPLACE ";" "\n  " bad "${bad}")
  message(FATAL_ERROR "The engine layer includes the game:\n  ${bad}")
endif()
