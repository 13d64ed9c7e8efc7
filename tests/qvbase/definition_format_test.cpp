// The definition file format's table drives the loader, qvcheck and qvbase: each
// entry's key, written by the table's own writer, loads with the effect its kind,
// role and place say; qvcheck knows every key, checks its value by kind and
// singles out late placement by role; every line qvbase writes is a key of the
// table in the table's form; and the fuzz dictionary names every key.
#include <gtest/gtest.h>

#include <filesystem>

#include "base_file.h"
#include "base_surface.h"
#include "definition_checks.h"
#include "dravost/definition_format.h"
#include "dravost/settings_text.h"
#include "load/surface_definition.h"
#include "nearest_key.h"
#include "simfolder.h"

using namespace dravost;

namespace {

constexpr double radius = 1737400;

struct loaded {
    patch_table patches;
    std::vector<load_problem_kind> problems;
};

void collect(void* context, const load_problem& p) { static_cast<loaded*>(context)->problems.push_back(p.kind); }

// Loads a definition text (its lines joined with CR LF) from a file of the scratch folder.
loaded load(const simfolder& sim, const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& l : lines) text += l + "\r\n";
    sim.write("t.cfg", text);
    loaded out;
    load_surface_file(0, radius, "t.cfg", out.patches, load_sink{collect, &out});
    return out;
}

bool same_patches(const patch_table& a, const patch_table& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        const patch_record &p = a[i], &q = b[i];
        const vec3 pc[3] = {p.p0, p.p1, p.p2}, qc[3] = {q.p0, q.p1, q.p2};
        for (int k = 0; k < 3; ++k)
            if (pc[k].x != qc[k].x || pc[k].y != qc[k].y || pc[k].z != qc[k].z) return false;
        if (p.psa != q.psa || p.pea != q.pea) return false;
    }
    return true;
}

// The line of an entry written with its kind's value: a number, three numbers or a
// mesh name, each picked by `variant` (0 the base value; 1..3 one part changed).
std::string written(const definition_key_entry& e, int variant) {
    switch (e.kind) {
        case value_kind::number: return definition_line(e.key, 7.25 + variant);
        case value_kind::vector:
            return definition_line(e.key, 1.5 + (variant == 1), 2.5 + (variant == 2), 3.5 + (variant == 3));
        case value_kind::text: return definition_line(e.key, variant == 0 ? std::string("m0") : "m1");
        case value_kind::none: break;
    }
    return definition_line(e.key);
}

// Lines that use an entry's key where it counts: a placement key before a block, a
// corner or "!pend" inside a hand-made triangle, the others alone.
std::vector<std::string> using_key(const definition_key_entry& e, const std::string& line) {
    const std::string block(definition_line(definition_key::block));
    switch (e.role) {
        case key_role::placement:
        case key_role::whole_surface: return {line, block};
        case key_role::makes_triangles: return {line};
        case key_role::opens_triangle:
        case key_role::sets_corner:
        case key_role::closes_triangle: break;
    }
    std::vector<std::string> lines = {definition_line(definition_key::triangle_start),
                                      definition_line(definition_key::corner0, 0, 0, 1),
                                      definition_line(definition_key::corner1, 4, 0, 1),
                                      definition_line(definition_key::corner2, 0, 4, 1),
                                      definition_line(definition_key::triangle_end)};
    for (std::string& l : lines)
        if (parse_text(l)[0].key == e.name) l = line;
    return lines;
}

TEST(DefinitionFormat, TheTableNamesEachKeyOnceAndFindsItExactly) {
    for (const definition_key_entry& e : definition_keys) {
        EXPECT_EQ(find_definition_key(e.name), &e) << e.name;
        EXPECT_EQ(&definition_key_info(e.key), &e) << e.name;
        EXPECT_NE(std::string(e.meaning), "") << e.name;
        // Keys compare exactly: the other letter case is no key.
        std::string other(e.name);
        for (char& c : other) c = static_cast<char>(c >= 'a' && c <= 'z' ? c - 32 : (c >= 'A' && c <= 'Z' ? c + 32 : c));
        if (other != e.name) {
            EXPECT_EQ(find_definition_key(other), nullptr) << other;
        }
    }
    EXPECT_EQ(find_definition_key(""), nullptr);
    EXPECT_EQ(find_definition_key(std::string("p0\0", 3)), nullptr);
}

TEST(DefinitionFormat, EveryKeyLoadsWithTheEffectOfItsKindRoleAndPlace) {
    simfolder sim;
    sim.write("meshes\\m0.msh", "GROUPS 1\r\nGEOM 3 1\r\n0 0 0\r\n2 0 0\r\n0 2 0\r\n0 1 2\r\n");
    sim.write("meshes\\m1.msh", "GROUPS 1\r\nGEOM 3 1\r\n0 0 0\r\n3 0 0\r\n0 3 0\r\n0 1 2\r\n");
    const std::string block(definition_line(definition_key::block));
    const patch_table plain = load(sim, {block}).patches;
    for (const definition_key_entry& e : definition_keys) {
        // These files are a planet's: the keys of the Vessels folder alone are ignored
        // there (the carried surfaces' tests load them).
        if (e.folders == key_folders::vessels_only) continue;
        const std::string name(e.name);
        const loaded base = load(sim, using_key(e, written(e, 0)));
        EXPECT_FALSE(base.patches.empty()) << name;
        EXPECT_TRUE(base.problems.empty()) << name;
        // The kind: every part of the value counts; a key without one ignores it.
        if (e.kind == value_kind::none) {
            EXPECT_TRUE(same_patches(load(sim, using_key(e, name + " = 5")).patches, base.patches)) << name;
        } else {
            for (int v = 1; v <= (e.kind == value_kind::vector ? 3 : 1); ++v)
                EXPECT_FALSE(same_patches(load(sim, using_key(e, written(e, v))).patches, base.patches))
                    << written(e, v);
        }
        // The place: away from an open triangle a key that counts only there is
        // ignored and told as a stray; the others are not.
        const loaded alone = load(sim, {written(e, 0)});
        const bool stray = alone.problems == std::vector<load_problem_kind>{load_problem_kind::stray_corner};
        EXPECT_EQ(stray, e.place == key_place::in_open_triangle) << name;
        // The role: a placement key after the last block changes nothing; one that
        // makes triangles drops a hand-made triangle left open.
        if (e.role == key_role::placement) {
            EXPECT_TRUE(same_patches(load(sim, {block, written(e, 0)}).patches, plain)) << name;
        }
        if (e.role == key_role::makes_triangles) {
            const loaded inside = load(sim, {definition_line(definition_key::triangle_start), written(e, 0),
                                             definition_line(definition_key::triangle_end)});
            EXPECT_EQ(inside.patches.size(), alone.patches.size()) << name;
        }
    }
    // The two modes: "!planet" places differently, "!surface" takes it back.
    const std::string planet(definition_line(definition_key::planet_mode));
    const std::string surface(definition_line(definition_key::surface_mode));
    EXPECT_FALSE(same_patches(load(sim, {planet, block}).patches, plain));
    EXPECT_TRUE(same_patches(load(sim, {planet, surface, block}).patches, plain));
}

TEST(DefinitionFormat, WrittenLinesReadBackToTheirValues) {
    for (const definition_key_entry& e : definition_keys) {
        const parsed_lines lines = parse_text(written(e, 0) + "\r\n");
        ASSERT_EQ(lines.size(), 1u) << e.name;
        const parsed_line& l = lines[0];
        EXPECT_EQ(l.key, e.name);
        switch (e.kind) {
            case value_kind::number: EXPECT_EQ(l.fval, 7.25) << e.name; break;
            case value_kind::vector:
                EXPECT_EQ(l.vec.x, 1.5) << e.name;
                EXPECT_EQ(l.vec.y, 2.5) << e.name;
                EXPECT_EQ(l.vec.z, 3.5) << e.name;
                break;
            case value_kind::text: EXPECT_EQ(l.value, "m0") << e.name; break;
            case value_kind::none: EXPECT_EQ(l.value, "") << e.name; break;
        }
        // A value of another kind than the key's is not written.
        if (e.kind != value_kind::number) {
            EXPECT_EQ(definition_line(e.key, 1.0), "") << e.name;
        }
        if (e.kind != value_kind::none) {
            EXPECT_EQ(definition_line(e.key), "") << e.name;
        }
    }
    // Fixed point to the key's decimals, no trailing zeros, no "-0".
    EXPECT_EQ(definition_line(definition_key::base_lon, -33.437500000049), "base-lon = -33.4375");
    EXPECT_EQ(definition_line(definition_key::psa, -0.0000001), "psa = 0");
    EXPECT_EQ(definition_line(definition_key::pos, 1e7, -0.1234567, 2), "POS = 10000000, -0.123457, 2");
}

TEST(DefinitionFormat, QvcheckKnowsEveryKeyAndSinglesOutLatePlacementByRole) {
    const std::string block(definition_line(definition_key::block));
    for (const definition_key_entry& e : definition_keys) {
        const std::string name(e.name);
        qvcheck::problem_list out;
        qvcheck::check_definition_lines("t.cfg", parse_text(block + "\n" + written(e, 0) + "\n"), out);
        const bool late = e.role == key_role::placement;
        ASSERT_EQ(out.size(), late ? 1u : 0u) << name << (out.empty() ? "" : ": " + out[0].message);
        if (late) {
            EXPECT_EQ(out[0].kind, std::string("late-placement")) << name;
        }
        // A value the kind does not take is told: text for a number, any for none.
        const std::string wrong = name + " = ten";
        out.clear();
        qvcheck::check_definition_lines("t.cfg", parse_text(wrong + "\n"), out);
        const std::string want = e.kind == value_kind::none ? "ignored-value"
                                 : e.kind == value_kind::text ? ""
                                                              : "not-a-number";
        ASSERT_EQ(out.size(), want.empty() ? 0u : 1u) << wrong;
        if (!want.empty()) {
            EXPECT_EQ(out[0].kind, want) << wrong;
        }
        // A typo of the key is told, with the key it was meant to be and what it does.
        const std::string typo = "_" + name;
        out.clear();
        qvcheck::check_definition_lines("t.cfg", parse_text(typo + " = 1\n"), out);
        ASSERT_EQ(out.size(), 1u) << typo;
        EXPECT_EQ(out[0].kind, std::string("unknown-key"));
        EXPECT_EQ(qvcheck::nearest_key(typo), name);
        EXPECT_NE(out[0].message.find(e.meaning), std::string::npos) << out[0].message;
    }
}

// The fuzz targets' dictionary names every key, so the fuzzer builds lines of each.
TEST(DefinitionFormat, TheFuzzDictionaryHoldsEveryKey) {
    const std::string dict = slurp(std::filesystem::path(QV_EXAMPLES) / ".." / "fuzz" / "quarvel.dict");
    ASSERT_NE(dict, "");
    for (const definition_key_entry& e : definition_keys)
        EXPECT_NE(dict.find("=\"" + std::string(e.name) + "\"\n"), std::string::npos) << e.name;
}

TEST(DefinitionFormat, EveryLineQvbaseWritesIsAKeyInTheTablesForm) {
    const base_file base = read_base_file(
        "BASE-V2.0\r\nName = Format\r\nLocation = -33.4375 41.125\r\nBEGIN_OBJECTLIST\r\n"
        "BLOCK\r\n  POS -60.62 0 -35\r\n  ROT 30\r\n  SCALE 40 15 30\r\nEND\r\n"
        "MESH\r\n  FILE pad\r\n  POS 5 0 5\r\nEND\r\nEND_OBJECTLIST\r\n");
    const mesh_source meshes = [](const std::string&, std::string& text, std::string& path) {
        text = "MSHX1\nGROUPS 1\nGEOM 3 1\n-5 1 -2 0 1 0\n5 1 -2 0 1 0\n5 1 2 0 1 0\n0 1 2\n";
        path = "Meshes\\pad.msh";
        return true;
    };
    const base_conversion c = convert_base(base, radius, "Config\\Moon\\Base\\format.cfg", "qvbase_format_", meshes);
    std::vector<std::string> keys;
    for (const std::string& line : split_lines(c.definition)) {
        if (line.empty() || line[0] == ';') continue;
        const parsed_lines parsed = parse_text(line);
        ASSERT_EQ(parsed.size(), 1u) << line;
        const parsed_line& l = parsed[0];
        const definition_key_entry* e = find_definition_key(l.key);
        ASSERT_NE(e, nullptr) << line;
        keys.push_back(l.key);
        // The line is what the table writes for the value read back from it.
        std::string again;
        switch (e->kind) {
            case value_kind::number: again = definition_line(e->key, l.fval); break;
            case value_kind::vector: again = definition_line(e->key, l.vec.x, l.vec.y, l.vec.z); break;
            case value_kind::text: again = definition_line(e->key, l.value); break;
            case value_kind::none: again = definition_line(e->key); break;
        }
        EXPECT_EQ(again, line);
    }
    const std::vector<std::string> want = {"base-lon", "base-lat", "POS",   "ROT", "psa", "pea", "!pstr", "p0",
                                           "p1",       "p2",       "!pend"};
    ASSERT_GE(keys.size(), want.size() + 5);
    EXPECT_EQ(std::vector<std::string>(keys.begin(), keys.begin() + 11), want);
    EXPECT_EQ(std::vector<std::string>(keys.end() - 5, keys.end()),
              (std::vector<std::string>{"POS", "ROT", "psa", "pea", "mesh"}));
}

}  // namespace
