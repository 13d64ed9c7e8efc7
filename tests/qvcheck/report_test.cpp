// The two forms of the report: the text lines authors read and the JSON object
// tools read, with its escaping and its nulls for a surface without patches.
#include <gtest/gtest.h>

#include <sstream>

#include "report_json.h"
#include "report_text.h"

using namespace qvcheck;

namespace {

planet_report small_report() {
    planet_report r;
    r.planet = "Moon";
    r.radius = 1737400;
    r.radius_from = planet_report::radius_source::planet_file;
    r.radius_file = "Config\\Moon.cfg";
    surface_summary pad;
    pad.file = "dravost\\Moon\\pad.cfg";
    pad.patches = 2;
    pad.lat[0] = -0.5;
    pad.lat[1] = 0.25;
    pad.lon[0] = 1;
    pad.lon[1] = 2;
    pad.alt[0] = 3;
    pad.alt[1] = 3.5;
    pad.window[0] = -10;
    pad.window[1] = 500;
    surface_summary empty;
    empty.file = "dravost\\Moon\\empty.cfg";
    r.surfaces = {pad, empty};
    r.problems = {problem{"unknown-key", "dravost\\Moon\\pad.cfg", 2, "unknown key \"base_lon\""},
                  problem{"empty-surface", "dravost\\Moon\\empty.cfg", 0, "no triangle"}};
    return r;
}

// Latitude and longitude print with seven decimals, so -0.5 becomes -0.5000000. Altitude prints
// with two decimals and the window with none. A surface with no patches gets only its count. Each
// problem prints as file:line: message [kind], and a count line ends the report.
TEST(TextReport, ListsSurfacesThenOneLinePerProblem) {
    std::ostringstream out;
    write_text_report(small_report(), out);
    EXPECT_EQ(out.str(),
              "Moon, radius 1737400 m (from Config\\Moon.cfg): 2 surfaces\n"
              "  dravost\\Moon\\pad.cfg: 2 patches, lat -0.5000000 to 0.2500000 deg, lon 1.0000000 to 2.0000000 deg, "
              "alt 3.00 to 3.50 m, window -10 to 500 m\n"
              "  dravost\\Moon\\empty.cfg: 0 patches\n"
              "dravost\\Moon\\pad.cfg:2: unknown key \"base_lon\" [unknown-key]\n"
              "dravost\\Moon\\empty.cfg: no triangle [empty-surface]\n"
              "2 problems found\n");
}

// In JSON, numbers take their shortest form (-0.5, 1, 3.5), each backslash in a path is doubled,
// and quotes inside messages are escaped. The surface without patches gets null for each range,
// and the whole report is one line ending in a newline.
TEST(JsonReport, IsOneObjectWithEscapedTextsAndNullRangesForEmptySurfaces) {
    std::ostringstream out;
    write_json_report(small_report(), out);
    EXPECT_EQ(out.str(),
              "{\"planet\": \"Moon\", \"radius\": 1737400, \"radius_from\": \"Config\\\\Moon.cfg\", \"surfaces\": ["
              "{\"file\": \"dravost\\\\Moon\\\\pad.cfg\", \"patches\": 2, \"lat\": [-0.5, 0.25], \"lon\": [1, 2], "
              "\"alt\": [3, 3.5], \"window\": [-10, 500]}, "
              "{\"file\": \"dravost\\\\Moon\\\\empty.cfg\", \"patches\": 0, \"lat\": null, \"lon\": null, "
              "\"alt\": null, \"window\": null}], \"problems\": ["
              "{\"file\": \"dravost\\\\Moon\\\\pad.cfg\", \"line\": 2, \"kind\": \"unknown-key\", "
              "\"message\": \"unknown key \\\"base_lon\\\"\"}, "
              "{\"file\": \"dravost\\\\Moon\\\\empty.cfg\", \"line\": 0, \"kind\": \"empty-surface\", "
              "\"message\": \"no triangle\"}]}\n");
    EXPECT_EQ(json_string(std::string("tab\there\x01\xe9")), "\"tab\\u0009here\\u0001\\u00e9\"");
}

// Each source of the radius, as the text's first line and the JSON's field say it.
TEST(Reports, SayWhereTheRadiusCameFrom) {
    using source = planet_report::radius_source;
    // Each source gives its own wording: "--radius", "from" with the file, or the table.
    // radius_file is set in every case, yet only the planet_file source prints it.
    const struct {
        source from;
        const char* text;
        const char* json;
    } cases[] = {
        {source::option, "Moon, radius 1737400 m (--radius): 0 surfaces\n", "\"radius_from\": \"--radius\""},
        {source::planet_file, "Moon, radius 1737400 m (from Config\\Moon.cfg): 0 surfaces\n",
         "\"radius_from\": \"Config\\\\Moon.cfg\""},
        {source::table, "Moon, radius 1737400 m (qvcheck's table): 0 surfaces\n", "\"radius_from\": \"table\""},
    };
    for (const auto& c : cases) {
        planet_report r;
        r.planet = "Moon";
        r.radius = 1737400;
        r.radius_from = c.from;
        r.radius_file = "Config\\Moon.cfg";
        std::ostringstream text, json;
        write_text_report(r, text);
        write_json_report(r, json);
        // Only the text's first line is compared, up to and including its newline. The report has
        // no surfaces, so it says "0 surfaces".
        EXPECT_EQ(text.str().substr(0, text.str().find('\n') + 1), c.text);
        EXPECT_NE(json.str().find(c.json), std::string::npos) << json.str();
    }
}

// The Vessels report: a definition without a class and without patches, a problem
// and a note, in both forms.
TEST(Reports, TellVesselsClassesProblemsAndNotes) {
    vessels_report r;
    carried_summary stray;
    stray.file = "dravost\\Vessels\\stray.cfg";
    r.surfaces = {stray};
    r.problems = {problem{"no-class", stray.file, 0, "no class"}};
    r.notes = {problem{"no-vessel-class", stray.file, 1, "no file"}};
    std::ostringstream text, json;
    write_text_report(r, text);
    write_json_report(r, json);
    EXPECT_EQ(text.str(),
              "Vessels, surfaces carried by vessels: 1 surface, 0 classes\n"
              "  dravost\\Vessels\\stray.cfg: no class, 0 patches\n"
              "dravost\\Vessels\\stray.cfg: no class [no-class]\n"
              "dravost\\Vessels\\stray.cfg:1: note: no file [no-vessel-class]\n"
              "1 problem found (1 note)\n");
    EXPECT_EQ(json.str(),
              "{\"folder\": \"Vessels\", \"classes\": [], \"surfaces\": [{\"file\": \"dravost\\\\Vessels\\\\stray.cfg\", "
              "\"class\": null, \"patches\": 0, \"x\": null, \"y\": null, \"z\": null, \"window\": null}], "
              "\"problems\": [{\"file\": \"dravost\\\\Vessels\\\\stray.cfg\", \"line\": 0, \"kind\": \"no-class\", "
              "\"message\": \"no class\"}], \"notes\": [{\"file\": \"dravost\\\\Vessels\\\\stray.cfg\", \"line\": 1, "
              "\"kind\": \"no-vessel-class\", \"message\": \"no file\"}]}\n");
}

}  // namespace
