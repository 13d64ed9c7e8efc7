// The Embree reference (see embree_reference.h): a plain parse of the mesh text,
// float corners on the planet, a robust scene, one ray per query.
#include "embree_reference.h"

#include <embree3/rtcore.h>

#include <atomic>
#include <charconv>
#include <cstring>
#include <cmath>
#include <fstream>
#include <iterator>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

namespace {

// One build thread: the engine loads and answers on the simulator's one thread, so
// both are measured per core (and the machine's other work disturbs less).
constexpr const char* device_config = "threads=1";

// How far above the sphere a query's ray starts: above any surface of the worlds.
constexpr double ray_top = 1000;

// The program's one device, its allocations counted by a monitor.
struct embree_state {
    RTCDevice device = nullptr;
    std::atomic<int64_t> now{0}, peak{0};
    ~embree_state() {
        if (device) rtcReleaseDevice(device);
    }
};
embree_state embree;

bool count_bytes(void* user, ssize_t bytes, bool /*post*/) {
    auto& s = *static_cast<embree_state*>(user);
    const int64_t held = s.now += static_cast<int64_t>(bytes);
    int64_t top = s.peak.load();
    while (held > top && !s.peak.compare_exchange_weak(top, held)) {
    }
    return true;
}

RTCDevice device() {
    if (!embree.device) {
        embree.device = rtcNewDevice(device_config);
        if (embree.device) rtcSetDeviceMemoryMonitorFunction(embree.device, count_bytes, &embree);
    }
    return embree.device;
}

// A line at a time over the file's text.
struct text_lines {
    const char* at;
    const char* end;
    bool next(std::string_view& line) {
        if (at >= end) return false;
        const char* stop = static_cast<const char*>(std::memchr(at, '\n', static_cast<size_t>(end - at)));
        if (!stop) stop = end;
        line = std::string_view(at, static_cast<size_t>(stop - at));
        at = stop + 1;
        return true;
    }
};

const char* skip_blanks(const char* p, const char* end) {
    while (p < end && (*p == ' ' || *p == '\t' || *p == '\r')) ++p;
    return p;
}

// Reads `count` numbers from the front of a line; false when it holds fewer.
template <class T> bool read_numbers(std::string_view line, T* out, int count) {
    const char* p = line.data();
    const char* end = p + line.size();
    for (int k = 0; k < count; ++k) {
        p = skip_blanks(p, end);
        auto [stop, error] = std::from_chars(p, end, out[k]);
        if (error != std::errc()) return false;
        p = stop;
    }
    return true;
}

}  // namespace

struct embree_world {
    double radius = 0;
    std::vector<float> vertices;        // x, y, z planet-centred, and one float of padding at the end
    std::vector<uint32_t> triangles;    // three vertex indices each, into all the groups' vertices
    RTCScene scene = nullptr;
};

void embree_world_deleter::operator()(embree_world* w) const {
    if (w && w->scene) rtcReleaseScene(w->scene);
    delete w;
}

embree_memory embree_held() { return {embree.now.load(), embree.peak.load()}; }
void embree_reset_peak() { embree.peak = embree.now.load(); }

embree_world_ptr embree_load(const std::filesystem::path& mesh, double radius, double lat_deg, double lon_deg) {
    std::string text;
    {
        std::ifstream in(mesh, std::ios::binary);
        if (!in) return nullptr;
        in.seekg(0, std::ios::end);
        text.resize(static_cast<size_t>(in.tellg()));
        in.seekg(0);
        in.read(text.data(), static_cast<std::streamsize>(text.size()));
    }
    embree_world_ptr w(new embree_world);
    w->radius = radius;

    // Mesh order is x, up, y; the surface frame's x points south, y east, z up. The
    // frame stands on the sphere at the surface's centre: tilted about y to its
    // latitude, turned about z to its longitude.
    const double pi = std::acos(-1.0), lat = lat_deg * pi / 180, lon = lon_deg * pi / 180;
    const double tilt = pi / 2 - lat, tc = std::cos(tilt), ts = std::sin(tilt), lc = std::cos(lon),
                 ls = std::sin(lon);
    text_lines lines{text.data(), text.data() + text.size()};
    std::string_view line;
    while (lines.next(line)) {
        if (line.substr(0, 4) != "GEOM") continue;
        int64_t counts[2] = {0, 0};
        if (!read_numbers(line.substr(4), counts, 2)) break;
        const auto first = static_cast<uint32_t>(w->vertices.size() / 3);
        w->vertices.reserve(w->vertices.size() + static_cast<size_t>(3 * counts[0] + 1));
        w->triangles.reserve(w->triangles.size() + static_cast<size_t>(3 * counts[1]));
        for (int64_t k = 0; k < counts[0] && lines.next(line); ++k) {
            double v[3];
            if (!read_numbers(line, v, 3)) v[0] = v[1] = v[2] = 0;
            const double x = v[0], y = v[2], z = v[1] + radius;
            const double tx = x * tc + z * ts, tz = -x * ts + z * tc;
            w->vertices.push_back(static_cast<float>(tx * lc - y * ls));
            w->vertices.push_back(static_cast<float>(tx * ls + y * lc));
            w->vertices.push_back(static_cast<float>(tz));
        }
        const auto group_vertices = static_cast<uint32_t>(w->vertices.size() / 3) - first;
        for (int64_t k = 0; k < counts[1] && lines.next(line); ++k) {
            uint32_t t[3];
            if (!read_numbers(line, t, 3) || t[0] >= group_vertices || t[1] >= group_vertices || t[2] >= group_vertices)
                continue;
            for (uint32_t i : t) w->triangles.push_back(first + i);
        }
    }
    // The scene reads a vertex as 16 bytes: one float of padding after the last.
    w->vertices.push_back(0);
    std::string().swap(text);

    RTCDevice dev = device();
    if (!dev) return nullptr;
    w->scene = rtcNewScene(dev);
    rtcSetSceneFlags(w->scene, RTC_SCENE_FLAG_ROBUST);
    RTCGeometry geometry = rtcNewGeometry(dev, RTC_GEOMETRY_TYPE_TRIANGLE);
    rtcSetSharedGeometryBuffer(geometry, RTC_BUFFER_TYPE_VERTEX, 0, RTC_FORMAT_FLOAT3, w->vertices.data(), 0,
                               3 * sizeof(float), (w->vertices.size() - 1) / 3);
    rtcSetSharedGeometryBuffer(geometry, RTC_BUFFER_TYPE_INDEX, 0, RTC_FORMAT_UINT3, w->triangles.data(), 0,
                               3 * sizeof(uint32_t), w->triangles.size() / 3);
    rtcCommitGeometry(geometry);
    rtcAttachGeometry(w->scene, geometry);
    rtcReleaseGeometry(geometry);
    rtcCommitScene(w->scene);
    if (rtcGetDeviceError(dev) != RTC_ERROR_NONE) return nullptr;
    return w;
}

size_t embree_arrays_bytes(const embree_world& w) {
    return w.vertices.capacity() * sizeof(float) + w.triangles.capacity() * sizeof(uint32_t);
}

int64_t embree_triangles(const embree_world& w) { return static_cast<int64_t>(w.triangles.size() / 3); }

double embree_height(const embree_world& w, double lat, double lon) {
    const double cl = std::cos(lat), up[3] = {cl * std::cos(lon), cl * std::sin(lon), std::sin(lat)};
    const double start = w.radius + ray_top;
    RTCRayHit rh{};
    rh.ray.org_x = static_cast<float>(start * up[0]);
    rh.ray.org_y = static_cast<float>(start * up[1]);
    rh.ray.org_z = static_cast<float>(start * up[2]);
    rh.ray.dir_x = static_cast<float>(-up[0]);
    rh.ray.dir_y = static_cast<float>(-up[1]);
    rh.ray.dir_z = static_cast<float>(-up[2]);
    rh.ray.tnear = 0;
    rh.ray.tfar = std::numeric_limits<float>::infinity();
    rh.ray.mask = ~0u;
    rh.hit.geomID = RTC_INVALID_GEOMETRY_ID;
    RTCIntersectContext context;
    rtcInitIntersectContext(&context);
    rtcIntersect1(w.scene, &context, &rh);
    if (rh.hit.geomID == RTC_INVALID_GEOMETRY_ID) return std::numeric_limits<double>::quiet_NaN();
    return ray_top - static_cast<double>(rh.ray.tfar);
}
