# Build for the simulator's x64 build: 64-bit Windows with Microsoft's C++ binary
# interface (x64 decorated names, one calling convention with `this` in RCX,
# Microsoft's function tables and run-time type records with image-relative
# offsets), with Wine's libwine-dev:amd64 (unpacked into build/wine-sdk64).
set(CMAKE_SYSTEM_PROCESSOR AMD64)
set(QV_MSVC_TARGET x86_64-pc-windows-msvc)
set(QV_WINE_SDK_FOLDER wine-sdk64)
set(QV_WINE_LIB_SUBDIR x86_64-linux-gnu/wine/x86_64-windows)
set(QV_MSVC_TARGET_FLAGS "")
# No /safeseh: x64 unwinds from tables, not from registered handlers.
set(QV_MSVC_LINK_FLAGS "")
include(${CMAKE_CURRENT_LIST_DIR}/clang-msvc-common.cmake)
