// The file name ending of a shared library on this platform: the system's paths
// name the engine and the plug-in without it.
#pragma once

#if defined(_WIN32)
#define QV_LIBRARY_SUFFIX ".dll"
#else
#define QV_LIBRARY_SUFFIX ".so"
#endif
