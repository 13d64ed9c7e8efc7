// A folder made read-only for as long as the record lives, so that nothing in it can
// be replaced: on Linux by its permissions, or, for root (whom permissions do not
// stop), by the immutable attribute; on Windows, where a folder's read-only mark
// stops nothing, by marking each file in it read-only. `made` is false where this
// machine cannot do it.
#pragma once
#include <filesystem>
#include <vector>

struct read_only_folder {
    std::filesystem::path folder;
    bool made = false;
    explicit read_only_folder(const std::filesystem::path& path);
    ~read_only_folder();
    read_only_folder(const read_only_folder&) = delete;
    read_only_folder& operator=(const read_only_folder&) = delete;

  private:
    bool immutable = false;
    std::vector<std::filesystem::path> marked;  // Windows: the files marked read-only
};
