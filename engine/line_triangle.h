// The line/triangle test every elevation query rests on: watertight, so that a line
// through an edge or a corner two triangles share crosses at least one of them, and
// closed, so that edges and corners count as inside. The line is prepared once (a
// permutation and shear that turn it into the z axis); each triangle is then tested
// in two dimensions with edge functions whose signs are exact, so a shared edge
// gives exactly opposite values in its two triangles.
#pragma once
#include "geometry.h"

namespace dravost {

// A line through two points, prepared for the triangle test: a corner c is seen
// along it at ((c - origin) . across_x, (c - origin) . across_y), the two vectors
// picking the axes across the direction's largest component and shearing by it.
struct prepared_line {
    vec3 origin;    // the first point
    vec3 dir;       // toward the second
    vec3 across_x;  // the x axis of the view along the line: e_kx - sx e_kz
    vec3 across_y;  // its y axis: e_ky - sy e_kz
    bool usable = false;  // false when the two points are one: it crosses nothing
};

prepared_line prepare_line(const vec3& p, const vec3& q);

// Does the unbounded line cross the closed triangle c1 c2 c3? On a hit, the crossing
// point (on the triangle's plane); a line parallel to the plane, or a triangle that
// is a line or a point, is no hit.
bool line_crosses_triangle(const prepared_line& line, const vec3& c1, const vec3& c2, const vec3& c3, vec3& hit);

// x1*y2 - y1*x2, with the sign of its exact value: when the two products round to
// the same double, the difference of their exact rounding errors decides.
double edge_function(double x1, double y1, double x2, double y2);

}  // namespace dravost
