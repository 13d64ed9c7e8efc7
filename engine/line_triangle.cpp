// The watertight line/triangle test (see line_triangle.h), after Woop, Benthin and
// Wald, "Watertight Ray/Triangle Intersection" (JCGT 2013). Doubles throughout, no
// fused operations: both targets give the same bits.
#include "line_triangle.h"

#include <cmath>

namespace dravost {

namespace {

double component(const vec3& v, int k) { return k == 0 ? v.x : (k == 1 ? v.y : v.z); }

vec3 axis(int k, double value) { return mkvec(k == 0 ? value : 0, k == 1 ? value : 0, k == 2 ? value : 0); }

// The exact rounding error of the product p = fl(a*b): a*b = p + error, by Dekker's
// product with Veltkamp's splitting (every operation in it is exact).
double product_error(double a, double b, double p) {
    constexpr double splitter = 134217729.0;  // 2^27 + 1
    double ca = splitter * a, ahi = ca - (ca - a), alo = a - ahi;
    double cb = splitter * b, bhi = cb - (cb - b), blo = b - bhi;
    return ((ahi * bhi - p) + ahi * blo + alo * bhi) + alo * blo;
}

// A corner in the line's frame: relative to its origin, sheared so that the line is
// the z axis, seen along it. The same corner always gives the same two values (the
// dot products add exact zeros and ones to a[kx] - sx a[kz]: the same bits).
inline void project(const prepared_line& l, const vec3& c, double& x, double& y) {
    const vec3 a = vsub(c, l.origin);
    x = vdot(a, l.across_x);
    y = vdot(a, l.across_y);
}

}  // namespace

inline double edge_value(double x1, double y1, double x2, double y2) {
    const double p = x1 * y2, q = y1 * x2;
    // Rounding keeps the order of two products, so different doubles tell the sign.
    if (p != q) return p - q;
    return product_error(x1, y2, p) - product_error(y1, x2, q);
}

double edge_function(double x1, double y1, double x2, double y2) { return edge_value(x1, y1, x2, y2); }

prepared_line prepare_line(const vec3& p, const vec3& q) {
    prepared_line l;
    l.origin = p;
    l.dir = vsub(q, p);
    const double ax = std::fabs(l.dir.x), ay = std::fabs(l.dir.y), az = std::fabs(l.dir.z);
    const int kz = ax > ay ? (ax > az ? 0 : 2) : (ay > az ? 1 : 2);
    int kx = (kz + 1) % 3, ky = (kx + 1) % 3;
    const double dz = component(l.dir, kz);
    if (dz < 0) std::swap(kx, ky);  // keeps the triangles' winding
    l.usable = dz != 0 && std::isfinite(dz);
    if (!l.usable) return l;
    const double sx = component(l.dir, kx) / dz, sy = component(l.dir, ky) / dz;
    l.across_x = vadd(axis(kx, 1), axis(kz, -sx));
    l.across_y = vadd(axis(ky, 1), axis(kz, -sy));
    return l;
}

bool line_crosses_triangle(const prepared_line& l, const vec3& c1, const vec3& c2, const vec3& c3, vec3& hit) {
    if (!l.usable) return false;
    double ax, ay, bx, by, cx, cy;
    project(l, c1, ax, ay);
    project(l, c2, bx, by);
    project(l, c3, cx, cy);
    // Each value belongs to the corner opposite its edge; the line crosses the closed
    // triangle when none of them has a sign the others lack.
    const double u = edge_value(cx, cy, bx, by);
    const double v = edge_value(ax, ay, cx, cy);
    const double w = edge_value(bx, by, ax, ay);
    if ((u < 0 || v < 0 || w < 0) && (u > 0 || v > 0 || w > 0)) return false;
    const double det = u + v + w;
    if (det == 0 || !std::isfinite(det)) return false;  // parallel, or no area as seen
    // The crossing point from the weights of c2 and c3, on the triangle's plane.
    const double b = v / det, c = w / det;
    hit = vadd(vadd(c1, vscale(vsub(c2, c1), b)), vscale(vsub(c3, c1), c));
    return true;
}

}  // namespace dravost
