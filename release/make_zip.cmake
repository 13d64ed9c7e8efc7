# Packs every file of FOLDER into the zip archive ZIP, with paths relative to
# FOLDER, so that the archive unpacks over a simulator's main folder. The same
# files give the same bytes: entries in sorted order, each with the same time (the
# environment's SOURCE_DATE_EPOCH, else the date of the last commit of SOURCE_DIR,
# else a fixed date, written as UTC) and the same permissions, and no owner or
# access times (Info-ZIP's zip -X); the archive is replaced only when it changes.
#   cmake -DFOLDER=... -DZIP=... [-DSOURCE_DIR=...] -P make_zip.cmake
if(DEFINED ENV{SOURCE_DATE_EPOCH})
  set(epoch "$ENV{SOURCE_DATE_EPOCH}")
else()
  set(epoch "")
  if(SOURCE_DIR)
    execute_process(COMMAND git -C "${SOURCE_DIR}" log -1 --format=%ct
      OUTPUT_VARIABLE epoch OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET RESULT_VARIABLE no_git)
    if(no_git)
      set(epoch "")
    endif()
  endif()
endif()
if(NOT epoch MATCHES "^[0-9]+$")
  set(epoch 946684800)  # 2000-01-01 00:00 UTC, for sources outside git
endif()

file(GLOB_RECURSE files RELATIVE "${FOLDER}" "${FOLDER}/*")
list(SORT files)
# A copy with the fixed times and permissions, packed from there.
set(stage "${ZIP}.files")
set(new "${ZIP}.new")
file(REMOVE_RECURSE "${stage}" "${new}")
foreach(f IN LISTS files)
  get_filename_component(folder "${f}" DIRECTORY)
  file(COPY "${FOLDER}/${f}" DESTINATION "${stage}/${folder}"
    FILE_PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
endforeach()
execute_process(COMMAND touch -d "@${epoch}" -- ${files}
  WORKING_DIRECTORY "${stage}" RESULT_VARIABLE failed)
if(NOT failed)
  execute_process(COMMAND env TZ=UTC zip -X -D -q "${new}" -- ${files}
    WORKING_DIRECTORY "${stage}" RESULT_VARIABLE failed)
endif()
file(REMOVE_RECURSE "${stage}")
if(failed)
  file(REMOVE "${new}")
  message(FATAL_ERROR "could not write ${ZIP}")
endif()
execute_process(COMMAND "${CMAKE_COMMAND}" -E copy_if_different "${new}" "${ZIP}")
file(REMOVE "${new}")
