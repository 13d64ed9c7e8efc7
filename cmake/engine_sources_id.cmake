# Writes a header defining DRAVOST_SOURCES_ID: 64 bits of the SHA-256 of every
# source file of the engine (its path below SOURCE_DIR and its content, in sorted
# order). The cache of built tables keeps it in its key, so that tables built by
# any other engine are built again. The same sources give the same id on every
# machine and build. The header is rewritten only when the id changes.
#   cmake -DSOURCE_DIR=... -DOUTPUT=... -P engine_sources_id.cmake
file(GLOB_RECURSE sources RELATIVE "${SOURCE_DIR}" "${SOURCE_DIR}/*.cpp" "${SOURCE_DIR}/*.h")
list(SORT sources)
set(all "")
foreach(source IN LISTS sources)
  file(SHA256 "${SOURCE_DIR}/${source}" digest)
  string(APPEND all "${source} ${digest}\n")
endforeach()
string(SHA256 id "${all}")
string(SUBSTRING "${id}" 0 16 id)
set(text "// Made by cmake/engine_sources_id.cmake from the engine's sources: do not edit.\n#pragma once\n#define DRAVOST_SOURCES_ID 0x${id}ULL\n")
if(EXISTS "${OUTPUT}")
  file(READ "${OUTPUT}" old)
  if(old STREQUAL text)
    return()
  endif()
endif()
file(WRITE "${OUTPUT}" "${text}")
