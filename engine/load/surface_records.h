// The records the loader makes and the elevation query reads: one per planet, one
// per surface (a definition file) and one per patch (a placed triangle). Records
// refer to each other by index; the tables only grow by appending.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "large_tables.h"
#include "math/geometry.h"

namespace dravost {

// One planet, added by the first setfor that names it.
struct planet_record {
    std::string name;  // as the simulator names it; compared exactly
    double radius = 0; // mean radius of the call that first named it
    bool sphere_surfaces = false;  // some of its surfaces stand on the mean sphere ("!sphere")
};

// Bounds of a surface that has no patch yet: no location lies inside them.
constexpr double empty_bound = 2147483647.0;

// One surface: its bounds folded in from its patches, and its patch range.
struct surface_record {
    double minlat = empty_bound, minlon = empty_bound, minalt = empty_bound;
    double maxlat = -empty_bound, maxlon = -empty_bound, maxalt = -empty_bound;
    // The greatest of its patches' least box altitudes and the least of their
    // greatest: every patch's box holds the altitudes between them. (Kept before
    // the integers, so that the record has no padding inside: the cache writes it
    // whole.)
    double alt_floor = -empty_bound, alt_ceiling = empty_bound;
    int32_t first = 0;  // index of its first patch
    int32_t last = -1;  // index of its last patch; first - 1 when it has none
    int32_t planet = 0; // index in the planet table
    // Heights above the planet's mean sphere ("!sphere"), not above the ground under
    // each vessel.
    bool on_sphere = false;
};

// One placed triangle as a whole: its corners and vessel-altitude window. A
// triangle carried by a vessel keeps its corners in the vessel's frame.
struct patch_record {
    vec3 p0, p1, p2;  // planet-centred corners, metres (a carried one's: vessel frame)
    double psa = 0, pea = 0;
};

// The latitude/longitude/altitude box of a fixed patch: every location whose radial
// line crosses the triangle lies inside it. It is not kept: it follows from the
// corners and the planet's radius alone (patches.h box_of_patch), and the query's
// index answers nearly every question about it without it.
struct patch_box {
    double minlat = 0, minlon = 0, minalt = 0;
    double maxlat = 0, maxlon = 0, maxalt = 0;
};

// The latitude and longitude bounds of a fixed patch's box as loading found them:
// within rough_box_doubt of the exact box's.
struct rough_box {
    double minlat, maxlat, minlon, maxlon;
};

// A patch as the table keeps it: its corners by index in the corner table (a mesh's
// triangles share their vertices) and its window by index in the window table.
struct triangle_record {
    uint32_t corner[3];
    uint32_t window;
};
static_assert(sizeof(triangle_record) == 16, "four triangles to a cache line");

struct patch_window {
    double psa = 0, pea = 0;
};

// The patch table. A million patches are tens of megabytes, kept in storage meant
// for big tables. Patch i is triangles[i]; it only grows by appending.
class patch_table {
  public:
    patch_table() = default;
    // A copy is a table of its own: the two may go on to append different patches
    // at the same indices, so it takes an identity of its own.
    patch_table(const patch_table& other);
    patch_table& operator=(const patch_table& other);
    patch_table(patch_table&& other) noexcept;
    patch_table& operator=(patch_table&& other) noexcept;
    ~patch_table() = default;

    size_t size() const { return triangles_.size(); }
    bool empty() const { return triangles_.empty(); }
    // Patch i as a whole (its corners and window copied out).
    patch_record operator[](size_t i) const {
        const triangle_record& t = triangles_[i];
        const patch_window& w = windows_[t.window];
        return patch_record{corners_[t.corner[0]], corners_[t.corner[1]], corners_[t.corner[2]], w.psa, w.pea};
    }
    const triangle_record& triangle(size_t i) const { return triangles_[i]; }
    const vec3& corner(uint32_t k) const { return corners_[k]; }
    const patch_window& window(uint32_t k) const { return windows_[k]; }
    const triangle_record* triangles() const { return triangles_.data(); }
    const vec3* corners() const { return corners_.data(); }
    const patch_window* windows() const { return windows_.data(); }
    size_t corner_count() const { return corners_.size(); }
    size_t capacity() const { return triangles_.capacity(); }
    size_t corner_capacity() const { return corners_.capacity(); }
    size_t window_count() const { return windows_.size(); }

    // A patch of corners of its own.
    void push_back(const patch_record& p);
    // Corners that patches share (a mesh group's vertices); answers the first one's
    // index. Their latitude, longitude and altitude may be kept beside them until
    // the query's index is built (`spherical`), so that it need not work them out
    // again.
    uint32_t add_corner(const vec3& at);
    uint32_t add_corner(const vec3& at, const vec3& spherical);
    // A patch of corners added already, with the rough latitude and longitude
    // bounds of its box (a fixed patch's): kept while the table is being loaded, so
    // that the index need not work the box out again.
    void push_triangle(uint32_t c0, uint32_t c1, uint32_t c2, double psa, double pea,
                       const rough_box* box = nullptr);
    // Room for that many more patches and corners in all.
    void reserve(size_t patches, size_t corners);
    // Back to `patches` patches and `corners` corners (a file that adds nothing).
    void truncate(size_t patches, size_t corners);
    void clear();
    // The latitude, longitude and altitude of corners added with them since the
    // index was last built (as long as every corner since then was), as placing
    // them gave them; dropped once the index is built.
    bool has_spherical(uint32_t k) const { return k >= spherical_first_ && k - spherical_first_ < spherical_.size(); }
    const vec3& spherical(uint32_t k) const { return spherical_[k - spherical_first_]; }
    // The rough box patch i was pushed with, while it is kept; null when not.
    const rough_box* rough(size_t i) const {
        return i >= rough_first_ && i - rough_first_ < rough_.size() ? &rough_[i - rough_first_] : nullptr;
    }
    // Drops the corners' latitudes, longitudes and altitudes (those of a mesh group
    // are needed while its triangles are read), or the patches' rough boxes (needed
    // until the index is planned).
    void drop_spherical();
    void drop_rough_boxes();
    // Bytes held, for the benchmarks' and tests' accounting.
    size_t bytes() const;
    // A number no other table's patches have had: it changes whenever patches may
    // lose their corners (the table emptied or cut back), so that what was worked
    // out from a patch of this number still holds for the patch of that index.
    uint64_t identity() const { return identity_; }
    void renew_identity();

  private:
    friend struct patch_table_access;  // the table cache (cache/cached_tables.cpp) reads and writes them whole
    uint32_t window_of(double psa, double pea);
    // No rough boxes kept from here on; the next run starts at patch `next_first`.
    void drop_rough_boxes(size_t next_first);
    std::vector<vec3, large_table_allocator<vec3>> corners_;
    std::vector<triangle_record, large_table_allocator<triangle_record>> triangles_;
    std::vector<patch_window> windows_;
    std::vector<vec3, large_table_allocator<vec3>> spherical_;
    size_t spherical_first_ = 0;  // the corner spherical_[0] belongs to
    std::vector<rough_box, large_table_allocator<rough_box>> rough_;
    size_t rough_first_ = 0;  // the patch rough_[0] belongs to
    uint64_t identity_ = fresh_identity();
    static uint64_t fresh_identity();
};

}  // namespace dravost
