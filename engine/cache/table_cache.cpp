// The table cache (see table_cache.h): the key made and compared, the header
// checked, the payload read or written through cached_tables.h. The key is checked
// before anything else is read: first the header (magic, version, sizes against the
// file's size), then the key's hash, then what the key says against the engine and
// the files as they are now; only then is the payload read, and it is taken only if
// its hash matches and every index in it checks out.
#include "cache/table_cache.h"

#include <cstring>

#include "cache/cache_file.h"
#include "cache/cached_tables.h"
#include "dravost/paths.h"
#include "engine_sources_id.h"
#include "io_errors.h"

namespace dravost {

const uint64_t engine_sources_id = DRAVOST_SOURCES_ID;

namespace {

// The build's own sizes: a cache written by the 32-bit engine is not read by the
// 64-bit one, nor the other way.
constexpr uint32_t build_tag = uint32_t(sizeof(void*)) << 8 | uint32_t(sizeof(long double));

// The key as bytes: appended field by field, read back the same way.
struct key_text {
    std::string bytes;
    template <class T> void put(const T& v) { bytes.append(reinterpret_cast<const char*>(&v), sizeof v); }
    void put_text(const std::string& s) {
        put(static_cast<uint32_t>(s.size()));
        bytes += s;
    }
};

struct key_parse {
    const std::string& bytes;
    size_t at = 0;
    bool ok = true;
    template <class T> T get() {
        T v{};
        if (!ok || bytes.size() - at < sizeof v) {
            ok = false;
            return v;
        }
        std::memcpy(&v, bytes.data() + at, sizeof v);
        at += sizeof v;
        return v;
    }
    std::string get_text() {
        const auto n = get<uint32_t>();
        if (!ok || bytes.size() - at < n) {
            ok = false;
            return {};
        }
        std::string s = bytes.substr(at, n);
        at += n;
        return s;
    }
};

uint64_t bits_of(double d) {
    uint64_t b;
    std::memcpy(&b, &d, sizeof b);
    return b;
}

std::string make_key(const planet_record& p, const consulted_files& consulted) {
    key_text k;
    k.put(build_tag);
    k.put(engine_sources_id);
    k.put_text(p.name);
    k.put(bits_of(p.radius));
    k.put(static_cast<uint32_t>(consulted.size()));
    for (const consulted_file& f : consulted) {
        k.put_text(f.path);
        k.put(static_cast<uint8_t>(f.found ? 1 : 0));
        k.put(f.size);
        k.put(f.hash);
    }
    return k.bytes;
}

// Whether the key read from a cache holds for this planet and the files as they
// are now: every file found then is there with the same size and hash, every file
// missing then is still missing.
bool key_holds(const std::string& key, const planet_record& p) {
    key_parse k{key};
    if (k.get<uint32_t>() != build_tag || k.get<uint64_t>() != engine_sources_id || k.get_text() != p.name ||
        k.get<uint64_t>() != bits_of(p.radius))
        return false;
    const auto files = k.get<uint32_t>();
    for (uint32_t i = 0; k.ok && i < files; ++i) {
        const std::string path = k.get_text();
        const bool found = k.get<uint8_t>() != 0;
        const auto size = k.get<uint64_t>();
        const auto hash = k.get<uint64_t>();
        if (!k.ok) return false;
        const consulted_file now = look_at_file(path);
        if (now.found != found || now.size != size || now.hash != hash) return false;
    }
    return k.ok && k.at == key.size();
}

bool read_from(std::FILE* f, uint64_t file_bytes, surface_tables& tables, int32_t planet) {
    cache_header h{};
    if (std::fread(&h, sizeof h, 1, f) != 1) return false;
    if (std::memcmp(h.magic, cache_magic, sizeof h.magic) != 0 || h.version != table_layout_version ||
        h.header_bytes != sizeof h)
        return false;
    // The sections fill the file exactly.
    const uint64_t after_header = file_bytes - sizeof h;
    if (after_header < sizeof(uint64_t)) return false;
    const uint64_t sections = after_header - sizeof(uint64_t);
    if (h.key_bytes > sections || h.payload_bytes != sections - h.key_bytes) return false;
    if (h.key_bytes > (uint64_t(1) << 26)) return false;  // no key is near 64 MB
    std::string key(static_cast<size_t>(h.key_bytes), '\0');
    if (!key.empty() && std::fread(&key[0], 1, key.size(), f) != key.size()) return false;
    if (hash_bytes(key.data(), key.size()) != h.key_hash) return false;
    if (!key_holds(key, tables.planets[static_cast<size_t>(planet)])) return false;
    cache_reader r;
    r.file = f;
    r.left = h.payload_bytes;
    if (!get_planet_tables(r, tables, planet)) return false;
    uint64_t payload_hash = 0;
    return std::fread(&payload_hash, sizeof payload_hash, 1, f) == 1 && payload_hash == r.sum.value();
}

}  // namespace

std::string planet_cache_path(const std::string& planet) { return table_cache_path(planet_folder(planet)); }

bool read_table_cache(surface_tables& tables, int32_t planet) {
    const std::string path = planet_cache_path(tables.planets[static_cast<size_t>(planet)].name);
    const int64_t bytes = file_size(path);
    if (bytes < static_cast<int64_t>(sizeof(cache_header))) return false;
    std::FILE* f = open_for_reading(path);
    if (!f) return false;
    const table_marks before = marks_of(tables);
    bool ok = false;
    try {
        ok = read_from(f, static_cast<uint64_t>(bytes), tables, planet);
    } catch (...) {  // no room for the tables read: they are built afresh instead
        ok = false;
    }
    std::fclose(f);
    if (!ok) {
        // Back to what the tables held before: the part read is dropped.
        cut_back_tables(tables, before);
        tables.planets[static_cast<size_t>(planet)].sphere_surfaces = false;
    }
    return ok;
}

bool write_table_cache(const surface_tables& tables, int32_t planet, const table_marks& from,
                       const consulted_files& consulted) {
    try {
        const planet_record& p = tables.planets[static_cast<size_t>(planet)];
        const std::string key = make_key(p, consulted);
        // The payload's size first: the header that states it comes first.
        cache_writer measure;
        put_planet_tables(measure, tables, planet, from);
        cache_header h{};
        std::memcpy(h.magic, cache_magic, sizeof h.magic);
        h.version = table_layout_version;
        h.header_bytes = sizeof h;
        h.key_bytes = key.size();
        h.payload_bytes = measure.count;
        h.key_hash = hash_bytes(key.data(), key.size());
        file_replacement out;
        if (start_replacement(out, planet_cache_path(p.name)) != io_ok) return false;
        try {
            write_part(out, &h, sizeof h);
            write_part(out, key.data(), key.size());
            cache_writer w;
            w.file = &out;
            put_planet_tables(w, tables, planet, from);
            const uint64_t payload_hash = w.sum.value();
            write_part(out, &payload_hash, sizeof payload_hash);
            if (w.count != h.payload_bytes && out.error == io_ok) out.error = io_access_denied;  // cannot happen
        } catch (...) {
            if (out.error == io_ok) out.error = io_disk_full;  // no room for the buffer: the file is dropped
        }
        return finish_replacement(out) == io_ok;
    } catch (...) {
        return false;
    }
}

}  // namespace dravost
