// The little-endian fields of the game's binary files: every read stops at the end of
// its data rather than reading past it.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "gamedata/ByteStream.h"

namespace {

TEST(ByteStreamTest, ReadsLittleEndianFieldsInOrder) {
    const std::vector<std::uint8_t> data = {0x80, 0x34, 0x12, 0x78, 0x56, 0x34, 0x12, 0xFF, 0xFF, 0xFF, 0xFF};
    ByteReader in(data);
    EXPECT_EQ(in.SignedByte(), -128);
    EXPECT_EQ(in.Uint16(), 0x1234);
    EXPECT_EQ(in.Uint32(), 0x12345678u);
    EXPECT_EQ(in.Int32(), -1);
    EXPECT_EQ(in.Remaining(), 0u);
    EXPECT_EQ(in.Byte(), std::nullopt);
}

// A field that does not fit in what is left is not read, and takes nothing with it.
TEST(ByteStreamTest, AFieldPastTheEndIsNotRead) {
    const std::vector<std::uint8_t> data = {1, 2, 3};
    ByteReader in(data);
    EXPECT_EQ(in.Uint32(), std::nullopt);
    EXPECT_EQ(in.Remaining(), 3u);
    EXPECT_EQ(in.Uint16(), 0x0201);
    EXPECT_EQ(in.Uint16(), std::nullopt);
    EXPECT_EQ(in.Int32(), std::nullopt);
    EXPECT_EQ(in.Byte(), 3);
}

TEST(ByteStreamTest, NamesKeepAtMostTheirBufferAndNeverRunPastTheEnd) {
    const std::string bytes = std::string(1, '\x05') + "ABCDE" + std::string(1, '\x09') + "XY";
    const std::vector<std::uint8_t> data(bytes.begin(), bytes.end());
    ByteReader in(data);
    EXPECT_EQ(in.Name(3), "ABC");  // the rest of the name is skipped
    EXPECT_EQ(in.Name(100), std::nullopt);  // 9 bytes announced, 2 there
    EXPECT_EQ(in.Remaining(), 2u);
}

TEST(ByteStreamTest, WriterCutsNamesAndWritesLittleEndian) {
    ByteWriter out;
    out.Name("ABCDE", 3);
    out.Int32(-2);
    out.Byte(0x1FF);
    EXPECT_EQ(out.bytes, (std::vector<std::uint8_t>{3, 'A', 'B', 'C', 0xFE, 0xFF, 0xFF, 0xFF, 0xFF}));
}

}  // namespace
