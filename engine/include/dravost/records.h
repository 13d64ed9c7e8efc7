// The records that cross the boundary between the plug-in (or another add-on) and
// the engine, laid out byte for byte as both sides expect: the 32-bit layout on
// 32-bit targets, the 64-bit one (a pointer-sized vessel handle) on 64-bit
// targets. Both layouts are written down and checked at compile time below.
#pragma once
#include <stddef.h>
#include <stdint.h>

// Calling convention and visibility of everything the engine exports.
#if defined(_WIN32)
#define DRAVOST_CALL __stdcall
#define DRAVOST_API extern "C"
#else
#define DRAVOST_CALL
#define DRAVOST_API extern "C" __attribute__((visibility("default")))
#endif

// A point or vector as it crosses a library boundary: three doubles, the layout of
// the simulator's VECTOR3.
struct v3typ {
    double x, y, z;
};

// A vessel's handle as the simulator gives it: its object pointer, compared for
// equality only. Pointer-sized, so that on a 64-bit simulator two vessels whose
// addresses share their low 32 bits stay two vessels.
typedef uintptr_t vhandletyp;

// Length of every name field: a zero-terminated 8-bit text, or 256 bytes of name.
constexpr int qvnamelen = 256;

// Argument of setfor: one vessel as the plug-in describes it.
struct setfortyp {
    char pname[qvnamelen];  // the planet the vessel's surface reference designates
    char cname[qvnamelen];  // the vessel's class name, empty when it has none
    double cogelev;         // centre-of-gravity elevation
    double vsize;           // vessel size
    double pradius;         // planet mean radius
};

// Result of setfor: the class's three touchdown points in the vessel frame.
struct tdsettyp {
    v3typ td[3];
};

// Argument of maincall.
struct maincalltyp {
    char pname[qvnamelen];
    char cname[qvnamelen];
#if UINTPTR_MAX == 0xFFFFFFFFu
    vhandletyp vhandle;  // the simulator's object handle; only compared for equality
    uint32_t padding;    // not written by the plug-in, not read by the engine
#else
    vhandletyp vhandle;  // the whole 64-bit handle fills the 32-bit layout's handle and padding
#endif
    double lon;        // radians
    double lat;        // radians
    double alt;        // metres
    v3typ pcentre;     // the planet centre in the vessel frame
    double heading;    // radians; not read by the engine
    v3typ tdglobal[3]; // class points in the global frame less the vessel position; not read
};

// Result of maincall.
struct mainrestyp {
    v3typ td[3];         // corrected touchdown points, vessel frame
    double restalt;      // raw surface elevation plus the COG elevation in use
    double reserved1[2]; // always zero
    double newsize;      // size to give the vessel together with td
    double cogelev;      // COG elevation the engine used
    int32_t status;      // 0 unknown planet or class, 1 nothing new, 2 new points
    int32_t tests;       // ray/triangle tests made by this call
    int32_t patches;     // patch count over all loaded planets
    int32_t reserved2;   // always zero
};

static_assert(sizeof(v3typ) == 24 && alignof(v3typ) == 8 && offsetof(v3typ, y) == 8 && offsetof(v3typ, z) == 16,
              "v3typ is three doubles");
static_assert(sizeof(vhandletyp) == sizeof(void*), "a vessel handle is as wide as the simulator's object pointers");
// Doubles are 8-aligned in both Windows ABIs, so the records' strides and offsets
// agree between the engine (mingw) and the plug-in (Microsoft's ABI).
static_assert(alignof(setfortyp) == 8 && alignof(tdsettyp) == 8 && alignof(maincalltyp) == 8 &&
                  alignof(mainrestyp) == 8,
              "records aligned as doubles");
static_assert(sizeof(setfortyp) == 536, "setfortyp layout");
static_assert(offsetof(setfortyp, pname) == 0 && offsetof(setfortyp, cname) == 256, "setfortyp names");
static_assert(offsetof(setfortyp, cogelev) == 512 && offsetof(setfortyp, vsize) == 520 &&
                  offsetof(setfortyp, pradius) == 528,
              "setfortyp numbers");
static_assert(sizeof(tdsettyp) == 72 && offsetof(tdsettyp, td) == 0, "tdsettyp layout");
static_assert(sizeof(maincalltyp) == 648, "maincalltyp layout");
#if UINTPTR_MAX == 0xFFFFFFFFu
static_assert(sizeof(vhandletyp) == 4 && offsetof(maincalltyp, vhandle) == 512 &&
                  offsetof(maincalltyp, padding) == 516,
              "maincalltyp: a 32-bit handle and a padding word");
#else
static_assert(sizeof(vhandletyp) == 8 && offsetof(maincalltyp, vhandle) == 512,
              "maincalltyp: a 64-bit handle in the 32-bit layout's handle and padding");
#endif
static_assert(offsetof(maincalltyp, lon) == 520 && offsetof(maincalltyp, lat) == 528 &&
                  offsetof(maincalltyp, alt) == 536 && offsetof(maincalltyp, pcentre) == 544 &&
                  offsetof(maincalltyp, heading) == 568 && offsetof(maincalltyp, tdglobal) == 576,
              "maincalltyp fields");
static_assert(sizeof(mainrestyp) == 128, "mainrestyp layout");
static_assert(offsetof(mainrestyp, td) == 0 && offsetof(mainrestyp, restalt) == 72 &&
                  offsetof(mainrestyp, reserved1) == 80 && offsetof(mainrestyp, newsize) == 96 &&
                  offsetof(mainrestyp, cogelev) == 104 && offsetof(mainrestyp, status) == 112 &&
                  offsetof(mainrestyp, tests) == 116 && offsetof(mainrestyp, patches) == 120 &&
                  offsetof(mainrestyp, reserved2) == 124,
              "mainrestyp fields");
