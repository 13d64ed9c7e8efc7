// The elevation map as a picture: heights in colour, pixels over no surface grey,
// each surface's outline in black, its name beside it, and below the map a legend
// of the colours in metres.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "elevation_grid.h"

namespace qvcheck {

// An RGBA picture, row by row from the top.
struct rgba_image {
    int width = 0, height = 0;
    std::vector<uint8_t> pixels;
};

// A name written on the map, centred above a place (degrees).
struct map_label {
    std::string text;
    double lat = 0, lon = 0;
};

// The colour of a height between the least and the greatest height shown.
void height_colour(double height, double least, double greatest, uint8_t rgb[3]);

// Ticks for a legend from least to greatest: round values (1, 2 or 5 times a power
// of ten apart) inside the range, or the one value when the range is empty.
std::vector<double> legend_ticks(double least, double greatest);

// A height as the legend and the labels write it: to the decimals of the step,
// without zeros at the end.
std::string tick_text(double v, double step);

extern const uint8_t no_surface_grey[3];

// How many rows the legend below a map of this width takes.
int legend_rows(int width);

// What the colours of a planet's map stand for.
extern const char* const planet_heights_note;

// The map of the grid with the labels, and the legend below it under the title,
// ended by the note on what the colours stand for.
rgba_image draw_map(const elevation_grid& grid, const std::vector<map_label>& labels, const std::string& title,
                    const std::string& heights_note = planet_heights_note);

}  // namespace qvcheck
