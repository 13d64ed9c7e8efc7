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

# qv_add_gtest(NAME SOURCES... [LIBS ...] [WORKDIR dir])
# One test executable; its cases are listed at test time (not at build time, so the
# Windows build never starts Wine while compiling).
function(qv_add_gtest name)
  cmake_parse_arguments(T "" "WORKDIR" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES} ${T_UNPARSED_ARGUMENTS})
  target_link_libraries(${name} PRIVATE qv_test_support GTest::gtest ${T_LIBS})
  if(NOT T_WORKDIR)
    set(T_WORKDIR "${CMAKE_CURRENT_BINARY_DIR}")
  endif()
  gtest_discover_tests(${name}
    WORKING_DIRECTORY "${T_WORKDIR}"
    DISCOVERY_MODE PRE_TEST
    DISCOVERY_TIMEOUT 120
    PROPERTIES TIMEOUT 120)
endfunction()
