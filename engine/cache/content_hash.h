// A fast 64-bit hash of bytes, for telling whether a file the table cache was built
// from has changed and whether the cache itself is whole: four independent
// multiply-rotate lanes over 32-byte blocks (several GB/s), fed in any pieces with
// the same result as in one. Not meant to resist a forger, only change and damage.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

namespace dravost {

struct content_hash {
    uint64_t lane[4];
    uint64_t total = 0;          // bytes fed so far
    unsigned char pending[32];   // the bytes of an unfinished block
    size_t pending_count = 0;
    content_hash();
    void add(const void* bytes, size_t count);
    uint64_t value() const;
};

uint64_t hash_bytes(const void* bytes, size_t count);

// A file's size and hash, read in blocks; false when it cannot be opened or read.
bool hash_file(const std::string& path, uint64_t& size, uint64_t& hash);

}  // namespace dravost
