// Drawing the map (see map_picture.h). Text is drawn with stb's easy font, whose
// glyphs are made of small rectangles: each is filled, scaled up for a large map.
#include "map_picture.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include <stb_easy_font.h>

namespace qvcheck {

namespace {

const uint8_t outline_black[3] = {0, 0, 0};
const uint8_t legend_paper[3] = {255, 255, 255};

// Blue (low) through cyan, green and yellow to red (high).
const double ramp[5][3] = {{48, 96, 200}, {40, 180, 200}, {60, 180, 80}, {230, 210, 60}, {210, 50, 40}};

void put(rgba_image& img, int x, int y, const uint8_t rgb[3]) {
    if (x < 0 || y < 0 || x >= img.width || y >= img.height) return;
    uint8_t* p = &img.pixels[(static_cast<size_t>(y) * static_cast<size_t>(img.width) + static_cast<size_t>(x)) * 4];
    p[0] = rgb[0];
    p[1] = rgb[1];
    p[2] = rgb[2];
    p[3] = 255;
}

void fill_rect(rgba_image& img, int x0, int y0, int x1, int y1, const uint8_t rgb[3]) {
    for (int y = std::max(0, y0); y < std::min(img.height, y1); ++y)
        for (int x = std::max(0, x0); x < std::min(img.width, x1); ++x) put(img, x, y, rgb);
}

// The text's width in pixels at a scale.
int text_width(const std::string& text, int scale) {
    std::string copy = text;
    return stb_easy_font_width(copy.data()) * scale;
}

// Printable ASCII only: the font has glyphs for nothing else.
std::string printable(const std::string& text) {
    std::string out = text;
    for (char& c : out)
        if (c < 32 || c > 126) c = '?';
    return out;
}

void draw_text(rgba_image& img, int x, int y, const std::string& text, int scale, const uint8_t rgb[3]) {
    std::string copy = printable(text);
    // At most 16 rectangles of 64 bytes per glyph.
    std::vector<char> buffer(copy.size() * 1024 + 64);
    const int quads = stb_easy_font_print(0, 0, copy.data(), nullptr, buffer.data(), static_cast<int>(buffer.size()));
    for (int q = 0; q < quads; ++q) {
        // Four vertices of 16 bytes: x and y floats first.
        float vx[4], vy[4];
        for (int k = 0; k < 4; ++k) {
            const char* v = buffer.data() + (q * 4 + k) * 16;
            std::copy(v, v + sizeof(float), reinterpret_cast<char*>(&vx[k]));
            std::copy(v + sizeof(float), v + 2 * sizeof(float), reinterpret_cast<char*>(&vy[k]));
        }
        const float x0 = *std::min_element(vx, vx + 4), x1 = *std::max_element(vx, vx + 4);
        const float y0 = *std::min_element(vy, vy + 4), y1 = *std::max_element(vy, vy + 4);
        fill_rect(img, x + static_cast<int>(std::lround(x0 * static_cast<float>(scale))),
                  y + static_cast<int>(std::lround(y0 * static_cast<float>(scale))),
                  x + static_cast<int>(std::lround(x1 * static_cast<float>(scale))),
                  y + static_cast<int>(std::lround(y1 * static_cast<float>(scale))), rgb);
    }
}

}  // namespace

std::string tick_text(double v, double step) {
    int decimals = 0;
    while (decimals < 6 && std::fabs(step * std::pow(10.0, decimals) - std::round(step * std::pow(10.0, decimals))) > 1e-6)
        ++decimals;
    char buf[48];
    std::snprintf(buf, sizeof buf, "%.*f", decimals, v == 0 ? 0.0 : v);
    // No zeros after the point that say nothing ("3.00" is "3").
    std::string text = buf;
    if (text.find('.') != std::string::npos) {
        while (text.back() == '0') text.pop_back();
        if (text.back() == '.') text.pop_back();
    }
    return text == "-0" ? "0" : text;
}

const uint8_t no_surface_grey[3] = {150, 150, 150};

void height_colour(double height, double least, double greatest, uint8_t rgb[3]) {
    double t = greatest > least ? (height - least) / (greatest - least) : 0.5;
    t = std::clamp(t, 0.0, 1.0) * 4;
    const int k = std::min(3, static_cast<int>(t));
    const double f = t - k;
    for (int c = 0; c < 3; ++c) rgb[c] = static_cast<uint8_t>(std::lround(ramp[k][c] + (ramp[k + 1][c] - ramp[k][c]) * f));
}

std::vector<double> legend_ticks(double least, double greatest) {
    if (!(greatest > least)) return {least};
    const double raw = (greatest - least) / 4;
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    double step = power;
    for (double m : {1.0, 2.0, 5.0, 10.0})
        if (m * power >= raw) {
            step = m * power;
            break;
        }
    std::vector<double> ticks;
    for (double v = std::ceil(least / step - 1e-9) * step; v <= greatest + step * 1e-9; v += step) ticks.push_back(v);
    return ticks;
}

// The legend's text is drawn twice as large on maps 600 pixels wide or more.
static int legend_scale(int width) { return width >= 600 ? 2 : 1; }

int legend_rows(int width) {
    const int scale = legend_scale(width);
    const int line = 12 * scale;
    return 8 * scale + line + 6 * scale + 4 * scale + line + line + 4 * scale;
}

namespace {

// The range of heights a map's colours span: the least and the greatest covered
// height; `any` is false (and both 0) when no pixel has a surface.
struct height_range {
    double least = 0, greatest = 0;
    bool any = false;
};

height_range covered_heights(const elevation_grid& g) {
    height_range h;
    for (size_t i = 0; i < g.heights.size(); ++i) {
        if (!g.covered[i]) continue;
        h.least = h.any ? std::min(h.least, g.heights[i]) : g.heights[i];
        h.greatest = h.any ? std::max(h.greatest, g.heights[i]) : g.heights[i];
        h.any = true;
    }
    return h;
}

// The map's own rows: outlines black, covered pixels by their height, the rest grey.
void draw_heights(rgba_image& img, const elevation_grid& g, const height_range& h) {
    for (int y = 0; y < g.height; ++y)
        for (int x = 0; x < g.width; ++x) {
            const size_t i = static_cast<size_t>(y) * static_cast<size_t>(g.width) + static_cast<size_t>(x);
            uint8_t rgb[3] = {no_surface_grey[0], no_surface_grey[1], no_surface_grey[2]};
            if (g.outline[i]) std::copy(outline_black, outline_black + 3, rgb);
            else if (g.covered[i]) height_colour(g.heights[i], h.least, h.greatest, rgb);
            put(img, x, y, rgb);
        }
}

// Each label centred above its place (just inside the top when there is no room
// above); a label that would not fit inside the map is left out.
void draw_labels(rgba_image& img, const elevation_grid& g, const std::vector<map_label>& labels, int scale) {
    const int line = 12 * scale;
    const map_region& r = g.region;
    for (const map_label& l : labels) {
        const int cx = static_cast<int>(std::lround((l.lon - r.lon_min) / (r.lon_max - r.lon_min) * g.width));
        const int cy = static_cast<int>(std::lround((r.lat_max - l.lat) / (r.lat_max - r.lat_min) * g.height));
        const int w = text_width(l.text, scale);
        int y = cy - line;
        if (y < 2) y = cy + 2 * scale;
        if (cx - w / 2 < 0 || cx + w / 2 >= g.width || y + line > g.height) continue;
        draw_text(img, cx - w / 2, y, l.text, scale, outline_black);
    }
}

// The colour bar's ends in pixels.
struct colour_bar {
    int x0, x1;
};

// The ticks under the colour bar: both ends of the scale, and the round values
// between them that leave room for their text; the last says "m".
void draw_ticks(rgba_image& img, const colour_bar& bar, int y, const height_range& h, int scale) {
    const std::vector<double> round = legend_ticks(h.least, h.greatest);
    const double step = round.size() > 1 ? round[1] - round[0] : 0.01;
    auto at_x = [&](double v) {
        const double t = h.greatest > h.least ? (v - h.least) / (h.greatest - h.least) : 0.5;
        return bar.x0 + static_cast<int>(std::lround(t * (bar.x1 - bar.x0 - 1)));
    };
    std::vector<double> ticks{h.least};
    const int room = 48 * scale;
    for (double v : round)
        if (at_x(v) - at_x(h.least) >= room && at_x(h.greatest) - at_x(v) >= room) ticks.push_back(v);
    if (h.greatest > h.least) ticks.push_back(h.greatest);
    for (double v : ticks) {
        const int x = at_x(v);
        fill_rect(img, x, y, x + std::max(1, scale / 2 + 1), y + 4 * scale, outline_black);
        const bool end = v == h.least || v == h.greatest;
        const std::string text = tick_text(v, end ? 0.01 : step) + (v == ticks.back() ? " m" : "");
        const int w = text_width(text, scale);
        const int tx = std::clamp(x - w / 2, 0, std::max(0, img.width - w));
        draw_text(img, tx, y + 5 * scale, text, scale, outline_black);
    }
}

// The legend below the map's rows: the title, the colour bar from least to
// greatest, its ticks in metres (when any pixel has a surface) and a note.
void draw_legend(rgba_image& img, int map_rows, const height_range& h, const std::string& title,
                 const std::string& heights_note, int scale) {
    const int line = 12 * scale;
    fill_rect(img, 0, map_rows, img.width, img.height, legend_paper);
    int y = map_rows + 4 * scale;
    draw_text(img, 8, y, title, scale, outline_black);
    y += line + 2 * scale;
    const colour_bar bar{8 * scale, std::max(8 * scale + 1, img.width - 8 * scale)};
    const int bar_h = 6 * scale;
    for (int x = bar.x0; x < bar.x1; ++x) {
        uint8_t rgb[3];
        height_colour(h.least + (h.greatest - h.least) * (x - bar.x0) / std::max(1, bar.x1 - bar.x0 - 1), h.least,
                      h.greatest, rgb);
        fill_rect(img, x, y, x + 1, y + bar_h, rgb);
    }
    y += bar_h;
    if (h.any) draw_ticks(img, bar, y, h, scale);
    y += 5 * scale + line;
    const std::string note = h.any ? heights_note : "no surface in this region";
    draw_text(img, 8, y, note, scale, outline_black);
}

}  // namespace

const char* const planet_heights_note = "height of the highest surface above the mean sphere, metres; grey: no surface";

rgba_image draw_map(const elevation_grid& g, const std::vector<map_label>& labels, const std::string& title,
                    const std::string& heights_note) {
    const int scale = legend_scale(g.width);
    rgba_image img;
    img.width = g.width;
    img.height = g.height + legend_rows(g.width);
    img.pixels.assign(static_cast<size_t>(img.width) * static_cast<size_t>(img.height) * 4, 0);
    const height_range h = covered_heights(g);
    draw_heights(img, g, h);
    draw_labels(img, g, labels, scale);
    draw_legend(img, g.height, h, title, heights_note, scale);
    return img;
}

}  // namespace qvcheck
