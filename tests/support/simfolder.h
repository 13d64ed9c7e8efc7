// A scratch simulator main folder for one test: made empty under the system's
// temporary folder, made the working directory, removed again at the end.
#pragma once
#include <filesystem>
#include <string>

struct simfolder {
    std::filesystem::path root;
    std::filesystem::path previous;
    simfolder();
    ~simfolder();
    simfolder(const simfolder&) = delete;
    simfolder& operator=(const simfolder&) = delete;
    // Writes a file at a path relative to the folder (backslashes or slashes),
    // making its folders; the bytes are written as given.
    void write(const std::string& relpath, const std::string& bytes) const;
    // Copies a tree from tests/fixtures/<name> into the folder.
    void copyfixture(const std::string& name) const;
};

// The whole content of a file, or "" when it cannot be read.
std::string slurp(const std::filesystem::path& p);
