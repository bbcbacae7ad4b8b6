# Checks that every include points down the layers:
#   platform/ never includes game/, content/, app/ or tests/;
#   a platform folder includes only itself and the folders before it in
#   PLATFORM_ORDER (the order platform/CMakeLists.txt declares them);
#   game/ never includes content/ or app/; content/ never includes app/;
#   third-party headers appear only in platform/ .cpp files (and the
#   command-line parser in app/main.cpp).
# Run as: cmake -DSOURCE_DIR=... -DPLATFORM_ORDER="core;input;..." -P CheckIncludes.cmake
cmake_minimum_required(VERSION 3.25)

set(problems "")
macro(complain file line text)
  string(STRIP "${line}" shown)
  string(APPEND problems "${file}: ${shown}: ${text}\n")
endmacro()

function(layer_of path outVar)
  if(path MATCHES "^platform/([^/]+)/")
    set(${outVar} "platform/${CMAKE_MATCH_1}" PARENT_SCOPE)
  elseif(path MATCHES "^([^/]+)/")
    set(${outVar} "${CMAKE_MATCH_1}" PARENT_SCOPE)
  else()
    set(${outVar} "" PARENT_SCOPE)
  endif()
endfunction()

file(GLOB_RECURSE files RELATIVE ${SOURCE_DIR}
  ${SOURCE_DIR}/platform/*.h ${SOURCE_DIR}/platform/*.cpp
  ${SOURCE_DIR}/game/*.h ${SOURCE_DIR}/game/*.cpp
  ${SOURCE_DIR}/content/*.h ${SOURCE_DIR}/content/*.cpp
  ${SOURCE_DIR}/app/*.h ${SOURCE_DIR}/app/*.cpp)

foreach(file ${files})
  layer_of(${file} from)
  file(STRINGS ${SOURCE_DIR}/${file} lines REGEX "^[ \t]*#[ \t]*include")
  foreach(line ${lines})
    if(line MATCHES "#[ \t]*include[ \t]*\"([^\"]+)\"")
      set(target ${CMAKE_MATCH_1})
      if(NOT target MATCHES "/")
        continue()  # a sibling in the same folder
      endif()
      layer_of(${target} to)
      if(from MATCHES "^platform/")
        if(to MATCHES "^(game|content|app|tests)$")
          complain(${file} "${line}" "the engine layer includes ${to}/")
        elseif(to MATCHES "^platform/(.+)$")
          set(toFolder ${CMAKE_MATCH_1})
          string(REGEX REPLACE "^platform/" "" fromFolder ${from})
          list(FIND PLATFORM_ORDER ${fromFolder} fromIndex)
          list(FIND PLATFORM_ORDER ${toFolder} toIndex)
          if(fromIndex LESS 0 OR toIndex LESS 0)
            complain(${file} "${line}" "platform/${fromFolder} or platform/${toFolder} is not a declared layer")
          elseif(toIndex GREATER fromIndex)
            complain(${file} "${line}" "platform/${fromFolder} includes platform/${toFolder}, which sits above it")
          endif()
        endif()
      elseif(from STREQUAL "game" AND to MATCHES "^(content|app|tests)$")
        complain(${file} "${line}" "game/ includes ${to}/")
      elseif(from STREQUAL "content" AND to MATCHES "^(app|tests)$")
        complain(${file} "${line}" "content/ includes ${to}/")
      endif()
    elseif(line MATCHES "#[ \t]*include[ \t]*<([^>]+)>")
      set(header ${CMAKE_MATCH_1})
      # The standard library's headers have neither a dot nor a folder.
      if(header MATCHES "[./]")
        if(from MATCHES "^platform/" AND file MATCHES "\\.cpp$")
          # the one place libraries are used
        elseif(file STREQUAL "app/main.cpp" AND header MATCHES "^CLI/")
          # the command line is parsed where it arrives
        else()
          complain(${file} "${line}" "third-party header outside a platform .cpp file")
        endif()
      endif()
    endif()
  endforeach()
endforeach()

if(problems)
  message(FATAL_ERROR "Includes that point the wrong way:\n${problems}")
endif()
list(LENGTH files count)
message(STATUS "${count} files include only downwards")
