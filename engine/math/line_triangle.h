// The line/triangle test every elevation query rests on: watertight, so that a line
// through an edge or a corner two triangles share crosses at least one of them, and
// closed, so that edges and corners count as inside. The line is prepared once (a
// permutation and shear that turn it into the z axis); each triangle is then tested
// in two dimensions with edge functions whose signs are exact, so a shared edge
// gives exactly opposite values in its two triangles.
#pragma once
#include "math/geometry.h"

namespace dravost {

// A line through two points, prepared for the triangle test: a corner c, taken
// relative to the origin (a = c - origin), is seen along the line at
// (a[kx] - sx a[kz], a[ky] - sy a[kz]); kz is the axis of the direction's largest
// component.
struct prepared_line {
    vec3 origin;  // the first point
    vec3 dir;     // toward the second
    double sx = 0, sy = 0;
    int axes = -1;  // which of the six orders of (kx, ky, kz); -1 when the two points
                    // are one: the line crosses nothing
};

prepared_line prepare_line(const vec3& p, const vec3& q);

// x1*y2 - y1*x2, with the sign of its exact value: when the two products round to
// the same double, the difference of their exact rounding errors decides.
double edge_function(double x1, double y1, double x2, double y2);

// The test itself is inline: every elevation query runs it for every candidate.
// What follows in line_detail is its working, for cross_triangle only.
namespace line_detail {

// The exact rounding error of the product p = fl(a*b): a*b = p + error, by Dekker's
// product with Veltkamp's splitting (every operation in it is exact).
inline double product_error(double a, double b, double p) {
    constexpr double splitter = 134217729.0;  // 2^27 + 1
    double ca = splitter * a, ahi = ca - (ca - a), alo = a - ahi;
    double cb = splitter * b, bhi = cb - (cb - b), blo = b - bhi;
    return ((ahi * bhi - p) + ahi * blo + alo * bhi) + alo * blo;
}

template <int K> inline double at(const vec3& v) {
    if constexpr (K == 0) return v.x;
    else if constexpr (K == 1) return v.y;
    else return v.z;
}

inline double edge_value(double x1, double y1, double x2, double y2) {
    const double p = x1 * y2, q = y1 * x2;
    // Rounding keeps the order of two products, so different doubles tell the sign.
    if (p != q) return p - q;
    return product_error(x1, y2, p) - product_error(y1, x2, q);
}

// A corner seen along the line: relative to its origin, sheared so that the line is
// the z axis. The same corner always gives the same values.
struct seen_corner {
    double x, y;
};

template <int KX, int KY, int KZ> inline seen_corner see(const prepared_line& l, const vec3& c) {
    const vec3 a = vsub(c, l.origin);
    const double az = at<KZ>(a);
    return seen_corner{at<KX>(a) - l.sx * az, at<KY>(a) - l.sy * az};
}

// The weights of the three corners (each the edge value of the edge opposite it)
// and their sum; false when the line misses the closed triangle or sees it as no
// area (parallel to it, or the triangle a line or a point).
template <int KX, int KY, int KZ>
inline bool weigh(const prepared_line& l, const vec3& c1, const vec3& c2, const vec3& c3, seen_corner s[3], double w[3],
           double& det) {
    s[0] = see<KX, KY, KZ>(l, c1);
    s[1] = see<KX, KY, KZ>(l, c2);
    s[2] = see<KX, KY, KZ>(l, c3);
    // The line crosses the closed triangle when no weight has a sign the others lack.
    w[0] = edge_value(s[2].x, s[2].y, s[1].x, s[1].y);
    w[1] = edge_value(s[0].x, s[0].y, s[2].x, s[2].y);
    w[2] = edge_value(s[1].x, s[1].y, s[0].x, s[0].y);
    if ((w[0] < 0 || w[1] < 0 || w[2] < 0) && (w[0] > 0 || w[1] > 0 || w[2] > 0)) return false;
    det = w[0] + w[1] + w[2];
    return det != 0 && std::isfinite(det);
}

}  // namespace line_detail

// A line's order of axes as a type: the test is compiled for each of the six, and a
// caller that tests many triangles against one line chooses once (with_line_axes).
template <int KX, int KY, int KZ> struct line_axes {};

// Calls work with the line's order of axes, line_axes<KX, KY, KZ>{}, and answers
// what it answers. A line of no direction gets one order all the same: check
// `axes` first where that matters (cross_triangle does).
template <class F> decltype(auto) with_line_axes(const prepared_line& l, F&& work) {
    switch (l.axes) {
    case 0: return work(line_axes<1, 2, 0>{});
    case 1: return work(line_axes<2, 1, 0>{});
    case 2: return work(line_axes<2, 0, 1>{});
    case 3: return work(line_axes<0, 2, 1>{});
    case 4: return work(line_axes<0, 1, 2>{});
    case 5: return work(line_axes<1, 0, 2>{});
    default: return work(line_axes<0, 1, 2>{});
    }
}

// Where a line crosses a triangle: on a hit, the crossing point on the triangle's
// plane, as exact as the triangle's corners however far the line's start lies.
struct crossing {
    bool hit = false;
    vec3 point;
};

// Does the unbounded line cross the closed triangle c1 c2 c3? A line parallel to
// the plane, or a triangle that is a line or a point, is no hit. This form takes
// the line's order of axes (with_line_axes) and must not be given a line of no
// direction.
template <int KX, int KY, int KZ>
inline crossing cross_triangle(line_axes<KX, KY, KZ>, const prepared_line& l, const vec3& c1, const vec3& c2,
                               const vec3& c3) {
    line_detail::seen_corner s[3];
    double w[3], det;
    if (!line_detail::weigh<KX, KY, KZ>(l, c1, c2, c3, s, w, det)) return crossing{};
    // The crossing point from the weights of c2 and c3.
    const double b = w[1] / det, c = w[2] / det;
    return crossing{true, vadd(vadd(c1, vscale(vsub(c2, c1), b)), vscale(vsub(c3, c1), c))};
}

// The same for a line of any order of axes; a line of no direction crosses nothing.
inline crossing cross_triangle(const prepared_line& l, const vec3& c1, const vec3& c2, const vec3& c3) {
    if (l.axes < 0) return crossing{};
    return with_line_axes(l, [&](auto axes) { return cross_triangle(axes, l, c1, c2, c3); });
}

// Does the unbounded line through p and q cross the closed triangle c1 c2 c3? On a
// hit h is the crossing point's distance from the origin less r; otherwise h is 0.
bool triangle_hit(const vec3& c1, const vec3& c2, const vec3& c3, const vec3& p, const vec3& q, double& h,
                  double r);
// The same test, also giving the crossing point.
bool triangle_hit_point(const vec3& c1, const vec3& c2, const vec3& c3, const vec3& p, const vec3& q,
                        double& h, double r, vec3& hit);

}  // namespace dravost
