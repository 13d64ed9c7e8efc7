// A text file read in large blocks and handed out line by line, each line a view
// into the block (no string per line): for mesh files of millions of lines. Lines
// end as in every text of the system: LF or CR LF ends a line, a lone CR is
// dropped, a byte 26 ends the text, the last line needs no line end.
#pragma once
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace dravost {

class line_reader {
  public:
    // Opens the file at a system path (backslashes); false when it cannot be opened.
    bool open(const std::string& path);
    ~line_reader();
    // The next line; false at the end of the text or on a read error.
    bool next(std::string_view& line);
    // Bytes of the file not yet handed out (a bound on the lines still to come).
    uint64_t remaining() const;
    // True when reading the file failed before its end.
    bool failed() const { return failed_; }
    // How many lines were handed out: the 1-based number of the last one.
    uint64_t line_number() const { return lines_; }

  private:
    bool fill();
    std::FILE* file_ = nullptr;
    std::vector<char> block_;
    size_t begin_ = 0, end_ = 0;  // the unread bytes of the block
    uint64_t unread_in_file_ = 0;
    bool at_end_ = false;         // the file is read to its end (or to a byte 26)
    bool failed_ = false;
    uint64_t lines_ = 0;
    std::string scratch_;         // a line with lone CRs taken out
};

}  // namespace dravost
