// The platform under the simulator's interface: the Windows types it is written in,
// how its functions reach a module and how a module exports its entries.
// On Windows the types come from <windows.h>, as in the simulator's own build, so
// that GetClassName there is GetClassNameA; on Linux the stand-in supplies them.
#pragma once

#if defined(_WIN32)
#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>
#else
#include <stdint.h>
#endif

// What the host exports to its modules: the simulator from its executable, the
// stand-in from its library (built with QVHOST_BUILD), imported by a module.
#if defined(QVHOST_BUILD)
#if defined(_WIN32)
#define HOSTAPI __declspec(dllexport)
#else
#define HOSTAPI __attribute__((visibility("default")))
#endif
#elif defined(_WIN32)
#define HOSTAPI __declspec(dllimport)
#else
#define HOSTAPI
#endif

// A module's entries: C names, exported, the default (cdecl) convention.
#if defined(_WIN32)
#define DLLCLBK extern "C" __declspec(dllexport)
#else
#define DLLCLBK extern "C" __attribute__((visibility("default")))
#endif

#if !defined(_WIN32)
// The Windows names the interface uses, with their Windows meaning; DWORD keeps its
// spelling (unsigned long), which is 8 bytes here.
struct HINSTANCE__;
typedef HINSTANCE__* HINSTANCE;
struct HDC__;
typedef HDC__* HDC;
typedef unsigned long DWORD;
typedef int BOOL;
typedef unsigned int UINT;
typedef uintptr_t WPARAM;
typedef intptr_t LPARAM;
#define MAKEWPARAM(low, high) \
    (static_cast<WPARAM>((static_cast<uint32_t>(low) & 0xFFFFu) | ((static_cast<uint32_t>(high) & 0xFFFFu) << 16)))

// Text output into a device context (gdi32's TextOutA); the stand-in records it.
HOSTAPI BOOL TextOutA(HDC hdc, int x, int y, const char* text, int len);
#define TextOut TextOutA
// As windows.h does, so that the vessel's class-name call has one name everywhere.
#define GetClassName GetClassNameA
#endif
