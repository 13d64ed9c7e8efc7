// The content hash: the same value whatever pieces the bytes come in, a value fixed
// across targets (the 32-bit and the 64-bit engine read each other's keys only if
// they agree), and a change of any single byte seen.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "cache/content_hash.h"
#include "simfolder.h"

using namespace dravost;

namespace {

std::string sample(size_t n) {
    std::string s(n, '\0');
    uint64_t x = 88172645463325252ull;
    for (char& c : s) {
        x ^= x << 13, x ^= x >> 7, x ^= x << 17;
        c = static_cast<char>(x);
    }
    return s;
}

TEST(ContentHash, KnownValues) {
    // The empty input gives the design's published value; the others pin this
    // implementation on every target.
    EXPECT_EQ(hash_bytes("", 0), 0xEF46DB3751D8E999ull);
    const std::string abc = "abc";
    EXPECT_EQ(hash_bytes(abc.data(), abc.size()), 0x44BC2CF5AD770999ull);
}

TEST(ContentHash, PiecesGiveTheSameValueAsTheWhole) {
    const std::string s = sample(1000);
    for (size_t length : {0u, 1u, 7u, 31u, 32u, 33u, 64u, 100u, 1000u}) {
        const uint64_t whole = hash_bytes(s.data(), length);
        for (size_t piece : {1u, 3u, 8u, 31u, 32u, 33u, 500u}) {
            content_hash h;
            for (size_t at = 0; at < length; at += piece) h.add(s.data() + at, std::min(piece, length - at));
            EXPECT_EQ(h.value(), whole) << length << " bytes in pieces of " << piece;
        }
    }
}

TEST(ContentHash, EveryByteCounts) {
    std::string s = sample(200);
    const uint64_t before = hash_bytes(s.data(), s.size());
    for (size_t at = 0; at < s.size(); ++at) {
        s[at] = static_cast<char>(s[at] ^ 1);
        EXPECT_NE(hash_bytes(s.data(), s.size()), before) << at;
        s[at] = static_cast<char>(s[at] ^ 1);
    }
    EXPECT_NE(hash_bytes(s.data(), s.size() - 1), before);  // and the length
}

TEST(ContentHash, AFileHashesAsItsBytes) {
    simfolder sim;
    const std::string s = sample(200000);  // several read blocks
    sim.write("f.bin", s);
    uint64_t size = 0, hash = 0;
    ASSERT_TRUE(hash_file("f.bin", size, hash));
    EXPECT_EQ(size, s.size());
    EXPECT_EQ(hash, hash_bytes(s.data(), s.size()));
    EXPECT_FALSE(hash_file("nosuch.bin", size, hash));
}

}  // namespace
