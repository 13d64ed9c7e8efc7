// The watertight line/triangle test (see line_triangle.h), after Woop, Benthin and
// Wald, "Watertight Ray/Triangle Intersection" (JCGT 2013). Doubles throughout, no
// fused operations: both targets give the same bits.
#include "line_triangle.h"

#include <cmath>

namespace dravost {

namespace {

double component(const vec3& v, int k) { return k == 0 ? v.x : (k == 1 ? v.y : v.z); }

}  // namespace

double edge_function(double x1, double y1, double x2, double y2) { return line_detail::edge_value(x1, y1, x2, y2); }

prepared_line prepare_line(const vec3& p, const vec3& q) {
    prepared_line l;
    l.origin = p;
    l.dir = vsub(q, p);
    const double ax = std::fabs(l.dir.x), ay = std::fabs(l.dir.y), az = std::fabs(l.dir.z);
    const int kz = ax > ay ? (ax > az ? 0 : 2) : (ay > az ? 1 : 2);
    int kx = (kz + 1) % 3, ky = (kx + 1) % 3;
    const double dz = component(l.dir, kz);
    const bool swapped = dz < 0;
    if (swapped) std::swap(kx, ky);  // keeps the triangles' winding
    if (!(dz != 0 && std::isfinite(dz))) return l;
    l.sx = component(l.dir, kx) / dz;
    l.sy = component(l.dir, ky) / dz;
    l.axes = 2 * kz + (swapped ? 1 : 0);
    return l;
}

}  // namespace dravost
