# Build for the simulator itself: 32-bit Windows with Microsoft's C++ binary
# interface (decorated names, __thiscall members, Microsoft's function tables and
# run-time type records), with Wine's libwine-dev:i386 (unpacked into
# build/wine-sdk). Doubles in SSE registers, as in every other build.
set(CMAKE_SYSTEM_PROCESSOR x86)
set(QV_MSVC_TARGET i686-pc-windows-msvc)
set(QV_WINE_SDK_FOLDER wine-sdk)
set(QV_WINE_LIB_SUBDIR i386-linux-gnu/wine/i386-windows)
set(QV_MSVC_TARGET_FLAGS "-msse2 ")
# Safe exception handler tables are a 32-bit matter; there are no handlers here.
set(QV_MSVC_LINK_FLAGS " -Xlinker /safeseh:no")
include(${CMAKE_CURRENT_LIST_DIR}/clang-msvc-common.cmake)
