// The x87 control word belongs to the host process, which may run it at 53-bit or
// 24-bit precision (3-D drivers commonly do). Everything the engine computes in
// extended precision needs 64-bit precision and round-to-nearest, so every export
// switches to that on entry and gives the caller its control word back on return.
#pragma once
#include <cstdint>

inline uint16_t read_x87_control() {
    uint16_t cw;
    __asm__ __volatile__("fnstcw %0" : "=m"(cw));
    return cw;
}

inline void write_x87_control(uint16_t cw) {
    __asm__ __volatile__("fldcw %0" : : "m"(cw));
}

// Precision-control bits (8-9) and rounding-control bits (10-11) of the control word.
constexpr uint16_t x87_precision_mask = 0x0300;
constexpr uint16_t x87_precision_64 = 0x0300;
constexpr uint16_t x87_precision_53 = 0x0200;
constexpr uint16_t x87_rounding_mask = 0x0C00;

// The control word with 64-bit precision and round-to-nearest, other bits kept.
inline uint16_t x87_extended_nearest(uint16_t cw) {
    return static_cast<uint16_t>((cw & ~(x87_precision_mask | x87_rounding_mask)) | x87_precision_64);
}

// Scope guard: 64-bit precision, round to nearest; the caller's word is restored.
// A caller that runs so already has its word left alone (loading the control word
// costs more than the rest of a quick call).
struct fpu_guard {
    uint16_t saved;
    bool changed;
    fpu_guard() : saved(read_x87_control()), changed(x87_extended_nearest(saved) != saved) {
        if (changed) write_x87_control(x87_extended_nearest(saved));
    }
    ~fpu_guard() {
        if (changed) write_x87_control(saved);
    }
    fpu_guard(const fpu_guard&) = delete;
    fpu_guard& operator=(const fpu_guard&) = delete;
};
