// The file name ending of a shared library on this platform (QV_LIBRARY_SUFFIX:
// ".dll" on Windows, ".so" on Linux): the system's paths name the engine and the
// plug-in without it. The build defines it for every user of qv_platform, from
// CMake's own ending of the platform's shared libraries (platform/CMakeLists.txt).
#pragma once

#ifndef QV_LIBRARY_SUFFIX
#error "QV_LIBRARY_SUFFIX comes from the build: link qv_platform"
#endif
