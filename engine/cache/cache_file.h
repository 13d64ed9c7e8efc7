// The table cache's file, layout-free: its header, and writing and reading a run of
// bytes, a plain value or a vector of trivially-copyable records, with a running
// hash of everything after the key. Records go to the file as they lie in memory,
// and come back straight into the vector that keeps them (no second copy).
#pragma once
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <type_traits>
#include <vector>

#include "cache/content_hash.h"
#include "file_system.h"

namespace dravost {

constexpr char cache_magic[8] = {'Q', 'V', 'T', 'A', 'B', 'L', 'E', 'S'};

// The file starts with this, then the key (key_bytes), then the payload
// (payload_bytes), then the payload's hash (hash_bytes, 8 bytes), and ends there.
// The hash comes last so that the payload is hashed as it is written, in one pass.
struct cache_header {
    char magic[8];
    uint32_t version;       // table_layout_version of the engine that wrote it
    uint32_t header_bytes;  // sizeof(cache_header)
    uint64_t key_bytes;
    uint64_t payload_bytes;
    uint64_t key_hash;      // hash_bytes of the key
};
static_assert(sizeof(cache_header) == 40, "the header has no padding");

// Writes the payload to a file being replaced, hashing it; or, with none, only
// counts its bytes (the header states the count before the payload is written).
struct cache_writer {
    file_replacement* file = nullptr;
    content_hash sum;
    uint64_t count = 0;
    void put(const void* bytes, size_t n) {
        count += n;
        if (!file) return;
        sum.add(bytes, n);
        write_part(*file, bytes, n);
    }
};

template <class T> void put_value(cache_writer& w, const T& v) {
    static_assert(std::is_trivially_copyable<T>::value, "records are written as their bytes");
    w.put(&v, sizeof v);
}

// A run of records: their count, then their bytes.
template <class T> void put_records(cache_writer& w, const T* records, size_t count) {
    static_assert(std::is_trivially_copyable<T>::value, "records are written as their bytes");
    put_value(w, static_cast<uint64_t>(count));
    w.put(records, count * sizeof(T));
}

// The same, each record changed by `change` on the way (through a buffer of 64 KB
// at most): for indices stored relative to a planet's first ones.
template <class T, class F> void put_changed_records(cache_writer& w, const T* records, size_t count, F change) {
    static_assert(std::is_trivially_copyable<T>::value, "records are written as their bytes");
    put_value(w, static_cast<uint64_t>(count));
    if (!w.file) {
        w.count += count * sizeof(T);
        return;
    }
    const size_t per_block = sizeof(T) < 65536 ? 65536 / sizeof(T) : 1;
    std::vector<T> block;
    block.reserve(count < per_block ? count : per_block);
    for (size_t at = 0; at < count;) {
        const size_t n = count - at < per_block ? count - at : per_block;
        block.assign(records + at, records + at + n);
        for (T& r : block) change(r);
        w.put(block.data(), n * sizeof(T));
        at += n;
    }
}

// Reads the payload: never past its stated end (`left`), hashing what it reads in
// blocks while they are still in the processor's cache.
struct cache_reader {
    std::FILE* file = nullptr;
    uint64_t left = 0;
    content_hash sum;
    bool ok = true;
    bool get(void* to, uint64_t count) {
        if (!ok || count > left) return ok = false;
        auto* p = static_cast<unsigned char*>(to);
        while (count > 0) {
            const size_t n = static_cast<size_t>(count < (uint64_t(1) << 20) ? count : (uint64_t(1) << 20));
            if (std::fread(p, 1, n, file) != n) return ok = false;
            sum.add(p, n);
            p += n;
            count -= n;
            left -= n;
        }
        return true;
    }
};

template <class T> bool get_value(cache_reader& r, T& v) {
    static_assert(std::is_trivially_copyable<T>::value, "records are read as their bytes");
    return r.get(&v, sizeof v);
}

// A run of records appended to the vector; its count is checked against the bytes
// left before any room is made for them. The room is taken at once, then filled a
// block at a time: each block's records are made, read over and hashed while they
// are still in the processor's cache, so the table is written to memory once.
template <class T, class A> bool get_records(cache_reader& r, std::vector<T, A>& v) {
    static_assert(std::is_trivially_copyable<T>::value, "records are read as their bytes");
    uint64_t count = 0;
    if (!get_value(r, count) || count > r.left / sizeof(T)) return r.ok = false;
    const size_t at = v.size();
    if (count > v.max_size() - at) return r.ok = false;
    v.reserve(at + static_cast<size_t>(count));
    const size_t per_block = sizeof(T) < (size_t(1) << 18) ? (size_t(1) << 18) / sizeof(T) : 1;
    for (size_t done = 0; done < count;) {
        const size_t n = static_cast<size_t>(count - done < per_block ? count - done : per_block);
        v.resize(at + done + n);
        if (!r.get(v.data() + at + done, n * sizeof(T))) return false;
        done += n;
    }
    return true;
}

}  // namespace dravost
