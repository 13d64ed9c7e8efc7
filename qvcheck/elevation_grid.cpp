// The elevation grid (see elevation_grid.h). The query answers 0 both where no
// triangle lies and where one lies exactly on the sphere, so whether a pixel lies
// over a surface comes from the triangles themselves: each patch's corners are
// taken to latitude and longitude and the triangle between them is filled on the
// grid. Between its corners a patch's edges are great-circle arcs; over the small
// triangles of pads and terrain the straight line in degrees lies within a fraction
// of a pixel of them.
#include "elevation_grid.h"

#include <algorithm>
#include <cmath>

#include "engine_state.h"
#include "math/geometry.h"
#include "query/elevation.h"

namespace qvcheck {

using namespace dravost;

namespace {

constexpr double pi = 3.14159265358979323846;
constexpr double degree = pi / 180;

double ground_width(const map_region& r) {
    return (r.lon_max - r.lon_min) * std::cos((r.lat_min + r.lat_max) / 2 * degree);
}

// A pixel coordinate as an int within [lo, hi]: far-off corners of a zoomed map
// lie millions of pixels away.
int pixel_within(double v, int lo, int hi) {
    if (!(v > lo)) return lo;
    if (!(v < hi)) return hi;
    return static_cast<int>(v);
}

struct pixel_point {
    double x, y;
};

// The pixel centres inside the triangle (edges included) get a mark in the mask,
// whose rows span [x0, x0 + w) by [y0, y0 + h) of the grid.
void fill_triangle(const pixel_point t[3], std::vector<uint8_t>& mask, int x0, int y0, int w, int h) {
    const double min_x = std::min({t[0].x, t[1].x, t[2].x}), max_x = std::max({t[0].x, t[1].x, t[2].x});
    const double min_y = std::min({t[0].y, t[1].y, t[2].y}), max_y = std::max({t[0].y, t[1].y, t[2].y});
    const int ix0 = pixel_within(std::ceil(min_x - 0.5), x0, x0 + w);
    const int ix1 = pixel_within(std::floor(max_x - 0.5), x0 - 1, x0 + w - 1);
    const int iy0 = pixel_within(std::ceil(min_y - 0.5), y0, y0 + h);
    const int iy1 = pixel_within(std::floor(max_y - 0.5), y0 - 1, y0 + h - 1);
    auto side = [](const pixel_point& a, const pixel_point& b, double px, double py) {
        return (b.x - a.x) * (py - a.y) - (b.y - a.y) * (px - a.x);
    };
    for (int y = iy0; y <= iy1; ++y)
        for (int x = ix0; x <= ix1; ++x) {
            const double px = x + 0.5, py = y + 0.5;
            const double e0 = side(t[0], t[1], px, py), e1 = side(t[1], t[2], px, py), e2 = side(t[2], t[0], px, py);
            const bool inside = (e0 >= 0 && e1 >= 0 && e2 >= 0) || (e0 <= 0 && e1 <= 0 && e2 <= 0);
            if (inside) mask[static_cast<size_t>(y - y0) * static_cast<size_t>(w) + static_cast<size_t>(x - x0)] = 1;
        }
}

// A surface's footprint on the grid (within the pixel box of its bounds), and the
// pixels on its rim: inside, with a neighbour outside.
void mark_surface(const surface_record& s, const patch_table& patches, double radius, elevation_grid& g) {
    const map_region& r = g.region;
    const double sx = g.width / (r.lon_max - r.lon_min), sy = g.height / (r.lat_max - r.lat_min);
    auto to_x = [&](double lon) { return (lon - r.lon_min) * sx; };
    auto to_y = [&](double lat) { return (r.lat_max - lat) * sy; };
    const int x0 = pixel_within(std::floor(to_x(s.minlon / degree)) - 1, 0, g.width);
    const int x1 = pixel_within(std::ceil(to_x(s.maxlon / degree)) + 1, 0, g.width);
    const int y0 = pixel_within(std::floor(to_y(s.maxlat / degree)) - 1, 0, g.height);
    const int y1 = pixel_within(std::ceil(to_y(s.minlat / degree)) + 1, 0, g.height);
    if (x1 <= x0 || y1 <= y0) return;
    const int w = x1 - x0, h = y1 - y0;
    std::vector<uint8_t> mask(static_cast<size_t>(w) * static_cast<size_t>(h), 0);
    for (int32_t i = s.first; i <= s.last; ++i) {
        const patch_record& p = patches[static_cast<size_t>(i)];
        vec3 c[3] = {p.p0, p.p1, p.p2};
        pixel_point t[3];
        for (int k = 0; k < 3; ++k) {
            to_spherical(c[k], radius);
            double lon = c[k].y / degree;
            // Longitudes within half a turn of the first corner's, so that a
            // triangle across +-180 degrees stays one triangle.
            if (k > 0) {
                const double first = c[0].y / degree;
                if (lon - first > 180) lon -= 360;
                else if (first - lon > 180) lon += 360;
            }
            t[k] = pixel_point{to_x(lon), to_y(c[k].x / degree)};
        }
        fill_triangle(t, mask, x0, y0, w, h);
        // Its other half, when it crosses the edge of the longitudes.
        const double turn = 360 * sx;
        for (double shift : {-turn, turn}) {
            pixel_point moved[3] = {{t[0].x + shift, t[0].y}, {t[1].x + shift, t[1].y}, {t[2].x + shift, t[2].y}};
            fill_triangle(moved, mask, x0, y0, w, h);
        }
    }
    auto at = [&](int x, int y) {
        return x >= 0 && y >= 0 && x < w && y < h && mask[static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)];
    };
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            if (!at(x, y)) continue;
            const size_t cell = static_cast<size_t>(y + y0) * static_cast<size_t>(g.width) + static_cast<size_t>(x + x0);
            g.covered[cell] = 1;
            const bool rim_x = (x + x0 > 0 && !at(x - 1, y)) || (x + x0 < g.width - 1 && !at(x + 1, y));
            const bool rim_y = (y + y0 > 0 && !at(x, y - 1)) || (y + y0 < g.height - 1 && !at(x, y + 1));
            if (rim_x || rim_y) g.outline[cell] = 1;
        }
}

}  // namespace

bool surfaces_region(const surface_tables& tables, int32_t planet, map_region& region) {
    bool any = false;
    map_region r{90, -90, 180, -180};
    for (const surface_record& s : tables.surfaces) {
        if (s.planet != planet || s.last < s.first) continue;
        any = true;
        r.lat_min = std::min(r.lat_min, s.minlat / degree);
        r.lat_max = std::max(r.lat_max, s.maxlat / degree);
        r.lon_min = std::min(r.lon_min, s.minlon / degree);
        r.lon_max = std::max(r.lon_max, s.maxlon / degree);
    }
    if (!any) return false;
    // Sides in degrees of latitude (a degree of longitude is cos(lat) as long).
    const double lat_mid = (r.lat_min + r.lat_max) / 2;
    const double squeeze = std::max(std::cos(lat_mid * degree), 1e-3);
    double tall = r.lat_max - r.lat_min, wide = (r.lon_max - r.lon_min) * squeeze;
    const double longer = std::max({tall, wide, 1e-9});
    tall = std::max(tall, longer / 4) + longer / 10;
    wide = std::max(wide, longer / 4) + longer / 10;
    const double lon_mid = (r.lon_min + r.lon_max) / 2;
    region.lat_min = std::max(-90.0, lat_mid - tall / 2);
    region.lat_max = std::min(90.0, lat_mid + tall / 2);
    region.lon_min = std::max(-180.0, lon_mid - wide / squeeze / 2);
    region.lon_max = std::min(180.0, lon_mid + wide / squeeze / 2);
    return true;
}

int height_for(const map_region& region, int width) {
    const double ratio = (region.lat_max - region.lat_min) / ground_width(region);
    const double h = std::round(width * ratio);
    return static_cast<int>(std::clamp(h, 1.0, 16384.0));
}

elevation_grid sample_elevations(const surface_tables& tables, const engine_settings& settings, int32_t planet,
                                 const map_region& region, int width, int height, grid_progress progress) {
    elevation_grid g;
    g.width = width;
    g.height = height;
    g.region = region;
    const size_t cells = static_cast<size_t>(width) * static_cast<size_t>(height);
    g.heights.assign(cells, 0);
    g.covered.assign(cells, 0);
    g.outline.assign(cells, 0);
    const double radius = tables.planets[static_cast<size_t>(planet)].radius;
    for (const surface_record& s : tables.surfaces)
        if (s.planet == planet && s.last >= s.first) mark_surface(s, tables.patches, radius, g);
    for (int y = 0; y < height; ++y) {
        const double lat = region.lat_max - (y + 0.5) * (region.lat_max - region.lat_min) / height;
        for (int x = 0; x < width; ++x) {
            const double lon = region.lon_min + (x + 0.5) * (region.lon_max - region.lon_min) / width;
            const double h =
                elevation(tables, settings, planet, query_mode::all_altitudes, 0, lat * degree, lon * degree).height;
            const size_t cell = static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x);
            g.heights[cell] = h;
            // A height the query found marks the pixel even where the footprint,
            // drawn with straight edges, just misses it.
            if (h != 0) g.covered[cell] = 1;
        }
        if (progress.report) progress.report(progress.context, static_cast<double>(y + 1) / height);
    }
    return g;
}

}  // namespace qvcheck
