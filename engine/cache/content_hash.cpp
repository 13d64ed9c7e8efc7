// The content hash (see content_hash.h): the well-known 64-bit four-lane design
// (multiply by a large odd constant, rotate, multiply again), bytes read little
// endian, so every target gives the same value for the same bytes.
#include "cache/content_hash.h"

#include <cstring>

#include "file_system.h"

namespace dravost {

namespace {

constexpr uint64_t prime1 = 0x9E3779B185EBCA87ULL;
constexpr uint64_t prime2 = 0xC2B2AE3D27D4EB4FULL;
constexpr uint64_t prime3 = 0x165667B19E3779F9ULL;
constexpr uint64_t prime4 = 0x85EBCA77C2B2AE63ULL;
constexpr uint64_t prime5 = 0x27D4EB2F165667C5ULL;

inline uint64_t rotl(uint64_t x, int r) { return (x << r) | (x >> (64 - r)); }

inline uint64_t read64(const unsigned char* p) {
    uint64_t v;
    std::memcpy(&v, p, 8);
    return v;  // every target is little endian
}
inline uint32_t read32(const unsigned char* p) {
    uint32_t v;
    std::memcpy(&v, p, 4);
    return v;
}

inline uint64_t round(uint64_t acc, uint64_t input) {
    acc += input * prime2;
    acc = rotl(acc, 31);
    return acc * prime1;
}

inline uint64_t merge(uint64_t acc, uint64_t lane) {
    acc ^= round(0, lane);
    return acc * prime1 + prime4;
}

// Whole 32-byte blocks; answers how many bytes it took.
size_t blocks(uint64_t lane[4], const unsigned char* p, size_t count) {
    const size_t whole = count / 32 * 32;
    uint64_t a = lane[0], b = lane[1], c = lane[2], d = lane[3];
    for (size_t k = 0; k < whole; k += 32) {
        a = round(a, read64(p + k));
        b = round(b, read64(p + k + 8));
        c = round(c, read64(p + k + 16));
        d = round(d, read64(p + k + 24));
    }
    lane[0] = a, lane[1] = b, lane[2] = c, lane[3] = d;
    return whole;
}

}  // namespace

content_hash::content_hash() : lane{prime1 + prime2, prime2, 0, 0 - prime1}, pending{} {}

void content_hash::add(const void* bytes, size_t count) {
    if (count == 0) return;
    const auto* p = static_cast<const unsigned char*>(bytes);
    total += count;
    if (pending_count > 0) {
        const size_t take = count < 32 - pending_count ? count : 32 - pending_count;
        std::memcpy(pending + pending_count, p, take);
        pending_count += take;
        p += take;
        count -= take;
        if (pending_count < 32) return;
        blocks(lane, pending, 32);
        pending_count = 0;
    }
    const size_t done = blocks(lane, p, count);
    std::memcpy(pending, p + done, count - done);
    pending_count = count - done;
}

uint64_t content_hash::value() const {
    uint64_t h;
    if (total >= 32) {
        h = rotl(lane[0], 1) + rotl(lane[1], 7) + rotl(lane[2], 12) + rotl(lane[3], 18);
        for (uint64_t l : lane) h = merge(h, l);
    } else {
        h = lane[2] + prime5;  // the seed (0) plus the fifth constant
    }
    h += total;
    const unsigned char* p = pending;
    size_t left = pending_count;
    for (; left >= 8; p += 8, left -= 8) h = rotl(h ^ round(0, read64(p)), 27) * prime1 + prime4;
    if (left >= 4) {
        h = rotl(h ^ (uint64_t(read32(p)) * prime1), 23) * prime2 + prime3;
        p += 4;
        left -= 4;
    }
    for (; left > 0; ++p, --left) h = rotl(h ^ (uint64_t(*p) * prime5), 11) * prime1;
    h ^= h >> 33;
    h *= prime2;
    h ^= h >> 29;
    h *= prime3;
    h ^= h >> 32;
    return h;
}

uint64_t hash_bytes(const void* bytes, size_t count) {
    content_hash h;
    h.add(bytes, count);
    return h.value();
}

bool hash_file(const std::string& path, uint64_t& size, uint64_t& hash) {
    std::FILE* f = open_for_reading(path);
    if (!f) return false;
    // A block on the stack, as big as the file functions' own: the load's peak
    // memory stays what it was.
    unsigned char block[65536];
    content_hash h;
    bool ok = true;
    for (;;) {
        const size_t got = std::fread(block, 1, sizeof block, f);
        h.add(block, got);
        if (got < sizeof block) {
            ok = std::ferror(f) == 0;
            break;
        }
    }
    std::fclose(f);
    size = h.total;
    hash = h.value();
    return ok;
}

}  // namespace dravost
