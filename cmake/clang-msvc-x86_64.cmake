# Build for the simulator's x64 build: 64-bit Windows with Microsoft's C++ binary
# interface (x64 decorated names, one calling convention with `this` in RCX,
# Microsoft's function tables and run-time type records with image-relative
# offsets), from Debian's clang and lld-link. Wine's x86_64 Windows and C runtime
# headers and import libraries (Debian's libwine-dev:amd64, unpacked by
# scripts/setup.sh into build/wine-sdk64) stand in for the Windows SDK. As for
# 32-bit, nothing of Microsoft's runtime is linked.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR AMD64)

set(CMAKE_C_COMPILER clang)
set(CMAKE_CXX_COMPILER clang++)
set(CMAKE_C_COMPILER_TARGET x86_64-pc-windows-msvc)
set(CMAKE_CXX_COMPILER_TARGET x86_64-pc-windows-msvc)
set(CMAKE_LINKER lld-link)
set(CMAKE_RC_COMPILER llvm-rc)
set(CMAKE_AR llvm-ar)
# No Windows SDK libraries to link a test program with: check by compiling only.
set(CMAKE_TRY_COMPILE_TARGET_TYPE STATIC_LIBRARY)

get_filename_component(QV_WINE_SDK_DEFAULT "${CMAKE_CURRENT_LIST_DIR}/../build/wine-sdk64" ABSOLUTE)
set(QV_WINE_SDK "${QV_WINE_SDK_DEFAULT}" CACHE PATH "Unpacked libwine-dev:amd64 (scripts/setup.sh)")
set(QV_WINE_INCLUDE "${QV_WINE_SDK}/usr/include/wine/wine")
set(QV_WINE_LIBS "${QV_WINE_SDK}/usr/lib/x86_64-linux-gnu/wine/x86_64-windows")
if(NOT EXISTS "${QV_WINE_INCLUDE}/windows/windows.h")
  message(FATAL_ERROR "Wine's headers are missing in ${QV_WINE_SDK}: run scripts/setup.sh")
endif()

# _UCRT: the C library of ucrtbase.dll (C99 vsnprintf). No exceptions, and static
# locals without thread-safe guards, which would need Microsoft's runtime.
set(QV_MSVC_FLAGS "-fms-extensions -fms-compatibility -fno-exceptions -fno-threadsafe-statics \
-Wno-nonportable-include-path -D_UCRT -include ${CMAKE_CURRENT_LIST_DIR}/wine-builtins.h \
-isystem ${QV_WINE_INCLUDE}/msvcrt -isystem ${QV_WINE_INCLUDE}/windows")
set(CMAKE_C_FLAGS_INIT "${QV_MSVC_FLAGS}")
set(CMAKE_CXX_FLAGS_INIT "${QV_MSVC_FLAGS}")
# Every library is named where it is used; none is linked by default. (No /safeseh:
# x64 unwinds from tables, not from registered handlers.)
set(CMAKE_C_STANDARD_LIBRARIES "" CACHE STRING "")
set(CMAKE_CXX_STANDARD_LIBRARIES "" CACHE STRING "")
set(CMAKE_EXE_LINKER_FLAGS_INIT "-Xlinker /nodefaultlib")
set(CMAKE_SHARED_LINKER_FLAGS_INIT "-Xlinker /nodefaultlib")
set(CMAKE_MODULE_LINKER_FLAGS_INIT "-Xlinker /nodefaultlib")
