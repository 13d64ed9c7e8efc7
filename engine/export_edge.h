// The edge of every export: the work runs with the x87 unit at 64-bit precision
// (the caller's control word is restored afterwards) and no exception leaves the
// library; a failed call answers the export's fallback value.
#pragma once
#include "dravost/fpu_control.h"

namespace dravost {

template <class R, class F> R at_edge(R fallback, F work) {
    fpu_guard fpu;
    try {
        return work();
    } catch (...) {
        return fallback;
    }
}

template <class F> void at_edge(F work) {
    fpu_guard fpu;
    try {
        work();
    } catch (...) {
    }
}

}  // namespace dravost
