// Drawing export arguments from a fuzz input (see fuzz_values.h).
#include "fuzz_values.h"

#include <cmath>
#include <cstring>
#include <iterator>
#include <limits>
#include <vector>

namespace {

// Reads exactly sizeof(T) bytes. When the input runs short, resize pads the missing tail with zero
// bytes, so an exhausted provider yields zero. memcpy builds the value without alignment or
// aliasing concerns.
template <class T> T raw(FuzzedDataProvider& in) {
    std::vector<uint8_t> bytes = in.ConsumeBytes<uint8_t>(sizeof(T));
    bytes.resize(sizeof(T));
    T v;
    std::memcpy(&v, bytes.data(), sizeof(T));
    return v;
}

}  // namespace

// An odd pick fills all qvnamelen bytes from the input. An even pick takes only 8 raw bytes,
// zero-padded, then writes a listed name and its terminator over their start. For example, pick 6
// gives index (6>>1)%6 = 3, which is "Moon".
void draw_name(FuzzedDataProvider& in, char* field) {
    // "K" is the class the fixed Vessels folder makes a carrier.
    static const char* const names[] = {"Vesta", "X", "", "Moon", "vesta", "K"};
    const uint8_t pick = in.ConsumeIntegral<uint8_t>();
    std::vector<uint8_t> bytes = in.ConsumeBytes<uint8_t>(pick & 1 ? qvnamelen : 8);
    bytes.resize(qvnamelen);
    std::memcpy(field, bytes.data(), qvnamelen);
    if (pick & 1) return;
    const char* name = names[(pick >> 1) % (sizeof names / sizeof names[0])];
    std::memcpy(field, name, std::strlen(name) + 1);
}

// Each draw consumes one pick byte. An odd pick then takes 8 raw bytes. An even pick indexes the
// 19 listed values, for example pick 4 gives index 2, which is 1.
double draw_double(FuzzedDataProvider& in) {
    static const double values[] = {0, -0.0, 1, -1, 2, 3, 10, 31, 100, 1e4, 263000, 1e6, 1e300, -1e300,
                                    std::numeric_limits<double>::max(), std::numeric_limits<double>::denorm_min(),
                                    std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
                                    std::numeric_limits<double>::quiet_NaN()};
    const uint8_t pick = in.ConsumeIntegral<uint8_t>();
    if (pick & 1) return raw<double>(in);
    return values[(pick >> 1) % (sizeof values / sizeof values[0])];
}

double draw_angle(FuzzedDataProvider& in) {
    static const double values[] = {0, 1e-5, -1e-5, 5e-5, 1e-4, -1e-4, 1.5707963267948966, 3.141592653589793};
    const uint8_t pick = in.ConsumeIntegral<uint8_t>();
    // Falling through to draw_double consumes a second pick byte, so any double, NaN included, can
    // reach an angle.
    if (pick & 1) return draw_double(in);
    return values[(pick >> 1) % (sizeof values / sizeof values[0])];
}

vhandletyp draw_handle(FuzzedDataProvider& in) {
    // A few handles often, so that registrations meet; on a 64-bit build two of them
    // share their low 32 bits with 1 and 2, and must still name other vessels.
    static const vhandletyp handles[] = {1,
                                         2,
                                         0x80000001u,
                                         0,
                                         static_cast<vhandletyp>(static_cast<uint64_t>(1) << 32 | 1),
                                         static_cast<vhandletyp>(static_cast<uint64_t>(3) << 32 | 2)};
    const uint8_t pick = in.ConsumeIntegral<uint8_t>();
    if (pick & 1) return raw<vhandletyp>(in);
    // For example, pick 8 gives index 4, the handle (1<<32)|1.
    return handles[(pick >> 1) % std::size(handles)];
}

// The coordinates are drawn in x, y, z order, so each consumes its own pick byte and value bytes.
v3typ draw_point(FuzzedDataProvider& in) {
    v3typ p;
    p.x = draw_double(in);
    p.y = draw_double(in);
    p.z = draw_double(in);
    return p;
}
