// What the fuzz targets share: a scratch simulator folder made the working directory
// once per process, writing and removing its files, cutting one input into several
// files, and the check that turns a broken invariant into a finding.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// Makes an empty folder in /dev/shm (else the system's temporary folder) the working directory;
// it is removed when the process ends normally. Answers its path.
std::string enter_scratch_folder();

// Writes the bytes to a path relative to the working directory ('/' separated),
// making its folders; removes a file or a whole folder.
void put_file(const std::string& relpath, const std::string& bytes);
void remove_path(const std::string& relpath);

// The separator that cuts one input into several files (a line of five '=').
extern const char* const file_separator;
// The input cut at the separator into at most `parts` pieces, the last taking the
// rest; fewer pieces when the input holds fewer separators.
std::vector<std::string> split_input(const uint8_t* data, size_t size, size_t parts);

// Prints what broke and aborts: libFuzzer reports the input as a finding.
[[noreturn]] void invariant_failed(const char* what, const char* file, int line);
#define FUZZ_CHECK(cond, what) ((cond) ? (void)0 : invariant_failed((what), __FILE__, __LINE__))

// Prints numbers in full precision to standard error, to explain a finding.
void print_values(const char* what, const double* values, size_t count);
// True when every coordinate is a finite number.
bool finite_all(const double* values, size_t count);
// True when every value is finite and at most 1e100 in magnitude: the inputs a vessel
// can have. Far beyond any planet or vessel; past it a caller's own numbers overflow
// in any arithmetic made with them (a COG elevation of 1.8e308 moved by anything).
bool plausible_all(const double* values, size_t count);

// A small planet folder "dravost/Vesta" (a pad, a raised deck and a sloping triangle),
// a Vessels folder whose class "K" carries a deck and a ramp, and a settings file
// with the defaults, for the targets that drive the exports.
void write_fixed_planet();
