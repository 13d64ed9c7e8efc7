// The engine's small numeric library: the point record vectyp and its operations,
// rotations, rounding to the accuracy step, the planet-centred to spherical
// conversion and the line/triangle test every elevation query rests on.
// Free functions without state; none allocates.
#pragma once
#include "records.h"

// A point or vector inside the engine. The fourth double is carried along by copies
// and read by nothing. In spherical form x is latitude, y longitude, z altitude.
struct vectyp {
    double x = 0, y = 0, z = 0;
    double w = 0;
};

// pi with the x87's 64-bit mantissa (the value fldpi loads).
constexpr long double qv_pi = 3.14159265358979323846264338327950288L;

double max2(double a, double b);
double min2(double a, double b);
double max3(double a, double b, double c);
double min3(double a, double b, double c);
double deg2rad(double d);

double vlen(const vectyp& v);
vectyp vnorm(const vectyp& v);
vectyp mkvec(double x, double y, double z);
vectyp vfrom3(const v3typ& t);
v3typ vto3(const vectyp& v);
void vsplit(const vectyp& v, double& x, double& y, double& z);
bool vequal(const vectyp& a, const vectyp& b);
vectyp vcross(const vectyp& a, const vectyp& b);
double vdot(const vectyp& a, const vectyp& b);
vectyp vscale(const vectyp& v, double s);
vectyp vadd(const vectyp& a, const vectyp& b);
vectyp vsub(const vectyp& a, const vectyp& b);

// Right-handed turns about the y and z axes, in place.
void roty(vectyp& v, double a);
void rotz(vectyp& v, double a);

// One value rounded to whole multiples of a step, given as its reciprocal k:
// round(c * k) with ties to even, divided by k. A k that is 0 or not finite, or a
// scaled value outside the 64-bit integer range, leaves c as it is.
double roundstep(double c, double k);
// The reciprocal of a step, as roundstep takes it.
double steprecip(double step);
// Each coordinate rounded to the step (the acceps setting).
void vround(vectyp& v, double step);

// Planet-centred point to (latitude, longitude, altitude above r), in place.
void tosph(vectyp& v, double r);

// Does the unbounded line through p and q cross triangle c1 c2 c3? On a hit h is
// the hit point's distance from the origin less r; otherwise h is 0.
bool trihit(const vectyp& c1, const vectyp& c2, const vectyp& c3, const vectyp& p, const vectyp& q,
            double& h, double r);
// The same test, also giving the hit point.
bool trihitpoint(const vectyp& c1, const vectyp& c2, const vectyp& c3, const vectyp& p,
                 const vectyp& q, double& h, double r, vectyp& hit);

// x87 transcendental functions in extended precision. They give the same bits on
// both targets, where the C libraries' functions may differ in the last place.
long double x87_sin(long double x);
long double x87_cos(long double x);
long double x87_atan(long double x);
long double x87_ln(long double x);
long double x87_exp(long double x);
