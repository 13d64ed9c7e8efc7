# QV_FUZZ=ON (the fuzz preset, clang only) instruments every library for libFuzzer's
# coverage feedback and builds it with AddressSanitizer and UndefinedBehaviorSanitizer;
# undefined behaviour aborts, so the fuzzer reports it as a finding.
option(QV_FUZZ "Build the libFuzzer targets in fuzz/ (clang only)" OFF)
if(QV_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    message(FATAL_ERROR "QV_FUZZ needs clang (libFuzzer); use the fuzz preset")
  endif()
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined
                      -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()
