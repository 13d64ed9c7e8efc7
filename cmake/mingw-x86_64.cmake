# Cross-build for 64-bit Windows with mingw-w64 (Debian's g++-mingw-w64-x86-64):
# the engine, the control panel, the tools and everything built against the
# stand-in, for the simulator's x64 build. Its long double is the x87 80-bit
# format, as on i686, so the engine computes the same bits.
set(CMAKE_SYSTEM_PROCESSOR AMD64)
set(QV_MINGW_TRIPLE x86_64-w64-mingw32)
include(${CMAKE_CURRENT_LIST_DIR}/mingw-common.cmake)
