// A planet's files of qvbase written and removed (see planet_files.h).
#include "planet_files.h"

#include <vector>

#include "dravost/paths.h"
#include "dravost/text_ops.h"
#include "file_system.h"
#include "io_errors.h"
#include "manifest_edit.h"

namespace {

// What one run does to the files, said as it is done or as it would be.
struct file_actions {
    // When true, actions are counted and printed as they would be, but no folder is made and no
    // file is written or removed.
    bool dry_run;
    std::ostream& out;
    // Refers to the caller's string, which receives the reason of the first action that fails.
    std::string& error;
    // Files whose current bytes already equal the new text; they are left untouched and reported
    // only as a count.
    int unchanged = 0;
    int changed = 0;  // files written or removed (or, in a dry run, that would be)

    // A file already holding exactly these bytes is counted unchanged and not printed; any other
    // is printed (with what appended) and counted before the write is tried, so a dry run prints
    // the same lines as a real run.
    bool write(const std::string& path, const std::string& text, const std::string& what = "") {
        std::string current;
        if (is_file(path) && read_whole_file(path, current) == 0 && current == text) {
            ++unchanged;
            return true;
        }
        out << "  " << (dry_run ? "would write " : "wrote ") << path << what << "\n";
        ++changed;
        if (dry_run) return true;
        // The folders on the path, everything before the last backslash, are made first; a path
        // without a backslash gets no folders made.
        const size_t cut = path.rfind('\\');
        if (cut != std::string::npos) make_folders(path.substr(0, cut));
        // replace_file gives a nonzero error code on failure, which io_error_message turns into
        // text for error.
        if (const int e = replace_file(path, text)) {
            error = "cannot write " + path + ": " + io_error_message(e);
            return false;
        }
        return true;
    }

    // Printed and counted before the removal is tried; in a dry run it returns true without
    // touching the file.
    bool remove(const std::string& path) {
        out << "  " << (dry_run ? "would remove " : "removed ") << path << "\n";
        ++changed;
        if (dry_run || remove_file(path)) return true;
        error = "cannot remove " + path;
        return false;
    }

    // Removes the files of a folder that match the mask and are not kept.
    bool remove_unkept(const std::string& folder, const std::string& mask, const std::vector<std::string>& kept) {
        // Subfolders are passed over, and each file name is compared with the kept names in any
        // letter case.
        for (const folder_entry& e : list_folder(folder + "\\" + mask)) {
            if (e.folder) continue;
            bool keep = false;
            for (const std::string& k : kept) keep = keep || dravost::lower_ascii(k) == dravost::lower_ascii(e.name);
            // Stops at the first file that cannot be removed, so later matches stay in place.
            if (!keep && !remove(folder + "\\" + e.name)) return false;
        }
        return true;
    }
};

// A file that does not exist gives empty text.
std::string read_or_empty(const std::string& path) {
    std::string text;
    if (is_file(path)) read_whole_file(path, text);
    return text;
}

// For example, 1 gives "1 line" and 3 gives "3 lines".
std::string lines_text(int n) { return std::to_string(n) + (n == 1 ? " line" : " lines"); }

}  // namespace

// Bases without a surface (dropped, without a location, or without a radius) are passed over; for
// each other base its meshes are written before its definition file, and the names written are
// collected for the manifest and for the clean-up after it.
bool write_planet_files(const planet_plan& plan, bool dry_run, std::ostream& out, std::string& error) {
    file_actions act{dry_run, out, error};
    std::vector<std::string> surfaces, definition_files, mesh_files;
    for (const base_plan& b : plan.bases) {
        if (b.surface.empty()) continue;
        for (const mesh_output& m : b.conversion.meshes) {
            if (!act.write(dravost::mesh_path(m.name), m.text)) return false;
            mesh_files.push_back(m.name + MESH_FILE_ENDING);
        }
        const std::string path = dravost::definition_path(plan.folder, b.surface);
        if (!act.write(path, b.conversion.definition, " (" + std::to_string(b.conversion.triangles) + " triangles)"))
            return false;
        surfaces.push_back(b.surface);
        definition_files.push_back(dravost::definition_file_name(b.surface));
    }
    // The manifest: the lines already there, then qvbase's.
    const std::string manifest = dravost::manifest_path(plan.folder);
    // The manifest comes after every definition file and mesh, so a failure before it leaves the
    // manifest as it was.
    const std::string current = read_or_empty(manifest);
    const std::string next = manifest_with(current, surfaces);
    // A missing manifest is made only when there are surfaces to list; an existing one always goes
    // through write, which leaves it alone when next equals its text.
    if (next != current || is_file(manifest)) {
        // For example, 2 surfaces and a manifest with 5 other lines print ": 2 lines of qvbase
        // after the 5 lines already there".
        const std::string what = ": " + lines_text(static_cast<int>(surfaces.size())) + " of qvbase after the " +
                                 lines_text(count_manifest_lines(current).others) + " already there";
        if (!act.write(manifest, next, what)) return false;
    }
    // What an earlier run wrote and this one did not.
    if (!act.remove_unkept(plan.folder, std::string(qvbase_prefix) + "*" DEFINITION_FILE_ENDING, definition_files) ||
        !act.remove_unkept(MESH_FOLDER, mesh_prefix_of(plan.config.name) + "*" MESH_FILE_ENDING, mesh_files))
        return false;
    // Unchanged files are reported as one count rather than a line each.
    if (act.unchanged > 0) out << "  " << act.unchanged << (act.unchanged == 1 ? " file" : " files") << " unchanged\n";
    return true;
}

// Works only from the planet's engine folder, found in any letter case, without reading its bases
// or plan.
bool remove_planet_files(const std::string& planet, bool dry_run, std::ostream& out, std::string& error) {
    file_actions act{dry_run, out, error};
    const std::string folder = engine_planet_folder(planet);
    const std::string manifest = dravost::manifest_path(folder);
    const std::string current = read_or_empty(manifest);
    const manifest_lines lines = count_manifest_lines(current);
    // A manifest holding only qvbase's lines is removed whole, with the table cache; one that also
    // has other lines is rewritten without qvbase's; one with none of qvbase's lines is left
    // alone.
    if (lines.ours > 0 && lines.others == 0) {
        if (!act.remove(manifest)) return false;
        // The engine's cache of the tables built from the manifest's files goes with
        // it (the engine would not use it again), so the folder can go too.
        const std::string cache = dravost::table_cache_path(folder);
        if (is_file(cache) && !act.remove(cache)) return false;
    } else if (lines.ours > 0 && !act.write(manifest, manifest_with(current, {}),
                                            ": took out " + lines_text(lines.ours) + " of qvbase, " +
                                                lines_text(lines.others) + " stay")) {
        return false;
    }
    // With nothing kept, every definition file with qvbase's prefix in the folder and every mesh
    // with the planet's mesh prefix goes.
    if (!act.remove_unkept(folder, std::string(qvbase_prefix) + "*" DEFINITION_FILE_ENDING, {}) ||
        !act.remove_unkept(MESH_FOLDER, mesh_prefix_of(planet) + "*" MESH_FILE_ENDING, {}))
        return false;
    // changed counts writes and removals alike, dry run or not, so this prints only when there was
    // nothing to do.
    if (act.changed == 0) out << "  nothing of qvbase here\n";
    // Skipped in a dry run, where nothing was removed; the message is printed only when
    // remove_empty_folder reports success.
    if (!dry_run && remove_empty_folder(folder)) out << "  removed the empty folder " << folder << "\n";
    return true;
}
