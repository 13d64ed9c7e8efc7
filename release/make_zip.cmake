# Packs every file of FOLDER into the zip archive ZIP, with paths relative to
# FOLDER, so that the archive unpacks over a simulator's main folder.
#   cmake -DFOLDER=... -DZIP=... -P make_zip.cmake
file(GLOB_RECURSE files RELATIVE "${FOLDER}" "${FOLDER}/*")
list(SORT files)
file(REMOVE "${ZIP}")
execute_process(COMMAND "${CMAKE_COMMAND}" -E tar cf "${ZIP}" --format=zip -- ${files}
  WORKING_DIRECTORY "${FOLDER}" RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "could not write ${ZIP}")
endif()
