// The watertight line/triangle test (see line_triangle.h), after Woop, Benthin and
// Wald, "Watertight Ray/Triangle Intersection" (JCGT 2013). Doubles throughout, no
// fused operations: both targets give the same bits.
#include "math/line_triangle.h"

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

bool triangle_hit_point(const vec3& c1, const vec3& c2, const vec3& c3, const vec3& p, const vec3& q,
                        double& h, double r, vec3& hit) {
    h = 0;
    const crossing x = cross_triangle(prepare_line(p, q), c1, c2, c3);
    if (!x.hit) return false;
    hit = x.point;
    h = vlen(hit) - r;
    return true;
}

bool triangle_hit(const vec3& c1, const vec3& c2, const vec3& c3, const vec3& p, const vec3& q, double& h,
                  double r) {
    vec3 hit;
    return triangle_hit_point(c1, c2, c3, p, q, h, r, hit);
}

}  // namespace dravost
