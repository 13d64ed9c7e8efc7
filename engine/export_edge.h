// The edge of every export: the work runs with the x87 unit at 64-bit precision
// (the caller's control word is restored afterwards) and no exception leaves the
// library; a failed call answers the export's fallback value.
#pragma once
#include "fpu_control.h"

template <class R, class F> R atedge(R fallback, F work) {
    fpuguard fpu;
    try {
        return work();
    } catch (...) {
        return fallback;
    }
}

template <class F> void atedge(F work) {
    fpuguard fpu;
    try {
        work();
    } catch (...) {
    }
}
