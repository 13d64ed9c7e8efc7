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
constexpr uint16_t x87_precision_24 = 0x0000;
constexpr uint16_t x87_rounding_mask = 0x0C00;

// Scope guard: 64-bit precision, round to nearest; the caller's word is restored.
struct fpuguard {
    uint16_t saved;
    fpuguard() : saved(read_x87_control()) {
        write_x87_control(static_cast<uint16_t>((saved & ~(x87_precision_mask | x87_rounding_mask)) |
                                                x87_precision_64));
    }
    ~fpuguard() { write_x87_control(saved); }
    fpuguard(const fpuguard&) = delete;
    fpuguard& operator=(const fpuguard&) = delete;
};
