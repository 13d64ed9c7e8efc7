// Export macros of the simulator layer: what the stand-in simulator's library
// exports and a plug-in imports, and how a plug-in exports its module entries.
#pragma once

#if defined(_WIN32)
#if defined(QVHOST_BUILD)
#define HOSTAPI __declspec(dllexport)
#else
#define HOSTAPI __declspec(dllimport)
#endif
#define DLLCLBK extern "C" __declspec(dllexport)
#else
#define HOSTAPI __attribute__((visibility("default")))
#define DLLCLBK extern "C" __attribute__((visibility("default")))
#endif
