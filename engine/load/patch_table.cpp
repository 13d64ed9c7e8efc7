// The patch table (see surface_records.h): corners, triangles and windows in
// tables of their own, so that the vertices a mesh's triangles share are kept once
// and a window is kept once for the run of patches that has it.
#include <atomic>
#include <cstring>
#include <utility>

#include "load/surface_records.h"

namespace dravost {

// Looks only at the last window, so a pair equal to an earlier window that is not the last is
// pushed again as a new entry. The returned value is that window's index in windows_.
uint32_t patch_table::window_of(double psa, double pea) {
    // Windows change rarely within a file: the last one is nearly always the one.
    if (!windows_.empty()) {
        const patch_window& last = windows_.back();
        // The comparison is of bits, not values: 0.0 and -0.0 count as different windows, and a
        // NaN matches a NaN with the same bits.
        if (std::memcmp(&last.psa, &psa, sizeof psa) == 0 && std::memcmp(&last.pea, &pea, sizeof pea) == 0)
            return static_cast<uint32_t>(windows_.size() - 1);
    }
    windows_.push_back(patch_window{psa, pea});
    return static_cast<uint32_t>(windows_.size() - 1);
}

// Each record gets three fresh corners, none shared, added without a spherical value.
void patch_table::push_back(const patch_record& p) {
    const uint32_t first = add_corner(p.p0);
    add_corner(p.p1);
    add_corner(p.p2);
    push_triangle(first, first + 1, first + 2, p.psa, p.pea);
}

uint32_t patch_table::add_corner(const vec3& at) {
    corners_.push_back(at);
    return static_cast<uint32_t>(corners_.size() - 1);
}

// The spherical values cover one unbroken run of corners, from spherical_first_ to the end. A
// corner added earlier without one breaks the run, and later values are then dropped until
// drop_spherical starts a new run at the current end.
uint32_t patch_table::add_corner(const vec3& at, const vec3& spherical) {
    if (spherical_first_ + spherical_.size() == corners_.size()) {
        // Reserves to match the room corners_ already has, so both tables grow at the same points.
        if (spherical_.capacity() < corners_.capacity() - spherical_first_)
            spherical_.reserve(corners_.capacity() - spherical_first_);
        spherical_.push_back(spherical);
    }
    return add_corner(at);
}

void patch_table::push_triangle(uint32_t c0, uint32_t c1, uint32_t c2, double psa, double pea, const rough_box* box) {
    // Rough boxes are kept for an unbroken run of patches: one pushed without ends it.
    if (rough_first_ + rough_.size() == triangles_.size()) {
        if (!box) {
            // The run ends, and the next one starts after this triangle, which is about to take
            // index triangles_.size().
            drop_rough_boxes(triangles_.size() + 1);
        } else {
            if (rough_.capacity() < triangles_.capacity() - rough_first_)
                rough_.reserve(triangles_.capacity() - rough_first_);
            rough_.push_back(*box);
        }
    }
    triangles_.push_back(triangle_record{{c0, c1, c2}, window_of(psa, pea)});
}

// Swapping with an empty vector frees its memory, which clear() would keep.
void patch_table::drop_rough_boxes(size_t next_first) {
    decltype(rough_)().swap(rough_);
    rough_first_ = next_first;
}

void patch_table::drop_rough_boxes() { drop_rough_boxes(triangles_.size()); }

void patch_table::reserve(size_t patches, size_t corners) {
    triangles_.reserve(patches);
    corners_.reserve(corners);
    // Only an unbroken run gets room. The comparison with rough_first_ keeps the subtraction from
    // wrapping below zero.
    if (rough_first_ + rough_.size() == triangles_.size() && patches > rough_first_)
        rough_.reserve(patches - rough_first_);
    if (spherical_first_ + spherical_.size() == corners_.size() && corners > spherical_first_)
        spherical_.reserve(corners - spherical_first_);
}

// The atomic counter starts at 1 and gives each call a different value, even when calls come from
// several threads at once.
uint64_t patch_table::fresh_identity() {
    static std::atomic<uint64_t> next{1};
    return next++;
}

void patch_table::renew_identity() { identity_ = fresh_identity(); }

// identity_ is not copied, so the copy does not carry the source's identity.
patch_table::patch_table(const patch_table& other)
    : corners_(other.corners_),
      triangles_(other.triangles_),
      windows_(other.windows_),
      spherical_(other.spherical_),
      spherical_first_(other.spherical_first_),
      rough_(other.rough_),
      rough_first_(other.rough_first_) {}

patch_table& patch_table::operator=(const patch_table& other) {
    if (this == &other) return *this;
    corners_ = other.corners_;
    triangles_ = other.triangles_;
    windows_ = other.windows_;
    spherical_ = other.spherical_;
    spherical_first_ = other.spherical_first_;
    rough_ = other.rough_;
    rough_first_ = other.rough_first_;
    // The table is given a new identity, since its contents have changed.
    renew_identity();
    return *this;
}

patch_table::patch_table(patch_table&& other) noexcept
    : corners_(std::move(other.corners_)),
      triangles_(std::move(other.triangles_)),
      windows_(std::move(other.windows_)),
      spherical_(std::move(other.spherical_)),
      spherical_first_(other.spherical_first_),
      rough_(std::move(other.rough_)),
      rough_first_(other.rough_first_),
      identity_(other.identity_) {
    // The moved-from table gets a new identity, so it does not share one with the table that took
    // its contents.
    other.identity_ = fresh_identity();
}

patch_table& patch_table::operator=(patch_table&& other) noexcept {
    if (this == &other) return *this;
    corners_ = std::move(other.corners_);
    triangles_ = std::move(other.triangles_);
    windows_ = std::move(other.windows_);
    spherical_ = std::move(other.spherical_);
    spherical_first_ = other.spherical_first_;
    rough_ = std::move(other.rough_);
    rough_first_ = other.rough_first_;
    identity_ = other.identity_;
    other.identity_ = fresh_identity();
    return *this;
}

// Shrinks to the first `patches` triangles and `corners` corners; it never grows them. Example:
// spherical_first_ 10 with 5 values and corners 12 gives 2 values kept, for corners 10 and 11.
void patch_table::truncate(size_t patches, size_t corners) {
    renew_identity();
    if (patches < triangles_.size()) triangles_.resize(patches);
    if (corners < corners_.size()) corners_.resize(corners);
    // When the run began past the cut, it restarts at the new end.
    if (corners < spherical_first_)
        drop_spherical();
    else if (corners - spherical_first_ < spherical_.size())
        spherical_.resize(corners - spherical_first_);
    // drop_rough_boxes runs after the resize, so the new run starts at the kept count.
    if (patches < rough_first_)
        drop_rough_boxes(triangles_.size());
    else if (patches - rough_first_ < rough_.size())
        rough_.resize(patches - rough_first_);
}

// Unlike truncate(0, 0), this also empties the windows and releases every table's memory.
void patch_table::clear() {
    renew_identity();
    decltype(corners_)().swap(corners_);
    decltype(triangles_)().swap(triangles_);
    std::vector<patch_window>().swap(windows_);
    decltype(spherical_)().swap(spherical_);
    spherical_first_ = 0;
    decltype(rough_)().swap(rough_);
    rough_first_ = 0;
}

// Later corners with spherical values start a fresh run here.
void patch_table::drop_spherical() {
    decltype(spherical_)().swap(spherical_);
    spherical_first_ = corners_.size();
}

// Counts capacity, not size, so reserved room that has not been filled is included.
size_t patch_table::bytes() const {
    return corners_.capacity() * sizeof(vec3) + triangles_.capacity() * sizeof(triangle_record) +
           windows_.capacity() * sizeof(patch_window) + spherical_.capacity() * sizeof(vec3) +
           rough_.capacity() * sizeof(rough_box);
}

}  // namespace dravost
