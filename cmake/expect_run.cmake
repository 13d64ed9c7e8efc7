# Runs one program (through the emulator for Windows programs) and checks its exit
# code and its output. PROGRAM, EMULATOR and ARGS come with '|' between items.
string(REPLACE "|" ";" emulator "${EMULATOR}")
string(REPLACE "|" ";" args "${ARGS}")
execute_process(COMMAND ${emulator} "${PROGRAM}" ${args}
  RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
message("exit code ${code}\n--- standard output\n${out}--- standard error\n${err}---")
if(NOT code STREQUAL "${CODE}")
  message(FATAL_ERROR "wanted exit code ${CODE}, got ${code}")
endif()
if(NOT "${out}${err}" MATCHES "${EXPECT}")
  message(FATAL_ERROR "the output does not match: ${EXPECT}")
endif()
