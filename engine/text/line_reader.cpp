// Block-wise line reading (see line_reader.h).
#include "text/line_reader.h"

#include <algorithm>
#include <cstring>

#include "file_system.h"

namespace dravost {

namespace {
constexpr size_t block_size = 1 << 18;
}

bool line_reader::open(const std::string& path) {
    file_ = open_for_reading(path);
    if (!file_) return false;
    if (std::fseek(file_, 0, SEEK_END) == 0) {
        long size = std::ftell(file_);
        unread_in_file_ = size > 0 ? static_cast<uint64_t>(size) : 0;
        std::fseek(file_, 0, SEEK_SET);
    }
    // A block of 256 KiB, or the whole file when it is smaller: a small file costs no
    // more memory than its bytes.
    block_.resize(static_cast<size_t>(std::min<uint64_t>(block_size, unread_in_file_ + 1)));
    return true;
}

line_reader::~line_reader() {
    if (file_) std::fclose(file_);
}

uint64_t line_reader::remaining() const { return (end_ - begin_) + unread_in_file_; }

// Moves the unread bytes to the block's start and reads more after them; a line
// longer than the block makes the block grow. False when nothing more comes.
bool line_reader::fill() {
    if (at_end_ || !file_) return false;
    const size_t kept = end_ - begin_;
    if (begin_ > 0) std::memmove(block_.data(), block_.data() + begin_, kept);
    begin_ = 0;
    end_ = kept;
    if (end_ == block_.size()) block_.resize(block_.size() * 2);
    const size_t got = std::fread(block_.data() + end_, 1, block_.size() - end_, file_);
    unread_in_file_ = got < unread_in_file_ ? unread_in_file_ - got : 0;
    if (got == 0) {
        at_end_ = true;
        if (std::ferror(file_)) {  // a read error ends the text
            failed_ = true;
            end_ = begin_;
        }
        return false;
    }
    // A byte 26 ends the text: what follows it is never handed out.
    if (const void* eot = std::memchr(block_.data() + end_, 26, got)) {
        end_ = static_cast<size_t>(static_cast<const char*>(eot) - block_.data());
        at_end_ = true;
        unread_in_file_ = 0;
        return true;
    }
    end_ += got;
    return true;
}

bool line_reader::next(std::string_view& line) {
    for (;;) {
        const char* start = block_.data() + begin_;
        const void* lf = std::memchr(start, '\n', end_ - begin_);
        if (!lf && fill()) continue;
        if (!lf && begin_ == end_) return false;  // the text has ended
        // The line runs to its LF, or to the end of the text.
        const size_t length = lf ? static_cast<size_t>(static_cast<const char*>(lf) - start) : end_ - begin_;
        begin_ += lf ? length + 1 : length;
        ++lines_;
        line = std::string_view(start, length);
        // Every CR in a line goes: the one before its LF and the lone ones.
        if (std::memchr(start, '\r', length)) {
            scratch_.clear();
            for (char c : line)
                if (c != '\r') scratch_ += c;
            line = scratch_;
        }
        return true;
    }
}

}  // namespace dravost
