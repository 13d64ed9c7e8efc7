# GoogleTest for both targets: Debian's package natively, built from Debian's
# sources (/usr/src/googletest) for Windows. Tests of the Windows build run under
# Wine through the crosscompiling emulator (cmake/wine-run.sh).
include(GoogleTest)
if(CMAKE_CROSSCOMPILING)
  set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  set(gtest_force_shared_crt ON CACHE BOOL "" FORCE)
  add_subdirectory(/usr/src/googletest "${CMAKE_BINARY_DIR}/googletest" EXCLUDE_FROM_ALL)
  # GoogleTest is not our code: build it quietly.
  target_compile_options(gtest PRIVATE -w)
else()
  find_package(GTest REQUIRED)
endif()

# qv_add_gtest(NAME SOURCES... [LIBS ...] [WORKDIR dir] [TIMEOUT seconds] [LABELS ...])
# One test executable; its cases are listed at test time (not at build time, so the
# Windows build never starts Wine while compiling). Each case may take 120 s unless
# TIMEOUT says otherwise; LABELS let `ctest -L` pick the program's cases.
function(qv_add_gtest name)
  cmake_parse_arguments(T "" "WORKDIR;TIMEOUT" "SOURCES;LIBS;LABELS" ${ARGN})
  add_executable(${name} ${T_SOURCES} ${T_UNPARSED_ARGUMENTS})
  target_link_libraries(${name} PRIVATE qv_test_support GTest::gtest ${T_LIBS})
  if(NOT T_WORKDIR)
    set(T_WORKDIR "${CMAKE_CURRENT_BINARY_DIR}")
  endif()
  if(NOT T_TIMEOUT)
    set(T_TIMEOUT 120)
  endif()
  set(labels "")
  if(T_LABELS)
    set(labels LABELS "${T_LABELS}")
  endif()
  gtest_discover_tests(${name}
    WORKING_DIRECTORY "${T_WORKDIR}"
    DISCOVERY_MODE PRE_TEST
    DISCOVERY_TIMEOUT 120
    PROPERTIES TIMEOUT ${T_TIMEOUT} ${labels})
endfunction()

# qv_expect_run(NAME TARGET DIR CODE REGEX ARGS...): runs a program target in DIR
# (through the emulator for Windows programs) and wants that exit code and output
# (standard output and error together) matching REGEX.
string(REPLACE ";" "|" qv_emulator "${CMAKE_CROSSCOMPILING_EMULATOR}")
function(qv_expect_run name target dir code regex)
  string(REPLACE ";" "|" args "${ARGN}")
  add_test(NAME ${name}
    COMMAND ${CMAKE_COMMAND} "-DPROGRAM=$<TARGET_FILE:${target}>" "-DEMULATOR=${qv_emulator}" "-DARGS=${args}"
            "-DCODE=${code}" "-DEXPECT=${regex}" -P "${PROJECT_SOURCE_DIR}/cmake/expect_run.cmake"
    WORKING_DIRECTORY "${dir}")
  set_tests_properties(${name} PROPERTIES TIMEOUT 300)
endfunction()
