# The part both builds for the simulator share (Microsoft's C++ binary interface
# from Debian's clang and lld-link), for the target the including toolchain file
# sets: QV_MSVC_TARGET (the clang target), QV_WINE_SDK_FOLDER (where scripts/setup.sh
# unpacked Wine's libwine-dev for it, below build/), QV_WINE_LIB_SUBDIR (its import
# libraries below that), QV_MSVC_TARGET_FLAGS and QV_MSVC_LINK_FLAGS. Wine's Windows
# and C runtime headers and import libraries stand in for the Windows SDK. Nothing
# of Microsoft's runtime is linked: platform/msvc_runtime.cpp supplies what the
# compiler needs, the C library comes from ucrtbase.dll.
set(CMAKE_SYSTEM_NAME Windows)

set(CMAKE_C_COMPILER clang)
set(CMAKE_CXX_COMPILER clang++)
set(CMAKE_C_COMPILER_TARGET ${QV_MSVC_TARGET})
set(CMAKE_CXX_COMPILER_TARGET ${QV_MSVC_TARGET})
set(CMAKE_LINKER lld-link)
set(CMAKE_RC_COMPILER llvm-rc)
set(CMAKE_AR llvm-ar)
# No Windows SDK libraries to link a test program with: check by compiling only.
set(CMAKE_TRY_COMPILE_TARGET_TYPE STATIC_LIBRARY)

get_filename_component(QV_WINE_SDK_DEFAULT "${CMAKE_CURRENT_LIST_DIR}/../build/${QV_WINE_SDK_FOLDER}" ABSOLUTE)
set(QV_WINE_SDK "${QV_WINE_SDK_DEFAULT}" CACHE PATH "Unpacked libwine-dev for ${QV_MSVC_TARGET} (scripts/setup.sh)")
set(QV_WINE_INCLUDE "${QV_WINE_SDK}/usr/include/wine/wine")
set(QV_WINE_LIBS "${QV_WINE_SDK}/usr/lib/${QV_WINE_LIB_SUBDIR}")
if(NOT EXISTS "${QV_WINE_INCLUDE}/windows/windows.h")
  message(FATAL_ERROR "Wine's headers are missing in ${QV_WINE_SDK}: run scripts/setup.sh")
endif()

# _UCRT: the C library of ucrtbase.dll (C99 vsnprintf). No exceptions, and static
# locals without thread-safe guards, which would need Microsoft's runtime.
set(QV_MSVC_FLAGS "${QV_MSVC_TARGET_FLAGS}-fms-extensions -fms-compatibility -fno-exceptions \
-fno-threadsafe-statics -Wno-nonportable-include-path -D_UCRT \
-include ${CMAKE_CURRENT_LIST_DIR}/wine-builtins.h \
-isystem ${QV_WINE_INCLUDE}/msvcrt -isystem ${QV_WINE_INCLUDE}/windows")
set(CMAKE_C_FLAGS_INIT "${QV_MSVC_FLAGS}")
set(CMAKE_CXX_FLAGS_INIT "${QV_MSVC_FLAGS}")
# Every library is named where it is used; none is linked by default.
set(CMAKE_C_STANDARD_LIBRARIES "" CACHE STRING "")
set(CMAKE_CXX_STANDARD_LIBRARIES "" CACHE STRING "")
set(CMAKE_EXE_LINKER_FLAGS_INIT "-Xlinker /nodefaultlib${QV_MSVC_LINK_FLAGS}")
set(CMAKE_SHARED_LINKER_FLAGS_INIT "-Xlinker /nodefaultlib${QV_MSVC_LINK_FLAGS}")
set(CMAKE_MODULE_LINKER_FLAGS_INIT "-Xlinker /nodefaultlib${QV_MSVC_LINK_FLAGS}")
