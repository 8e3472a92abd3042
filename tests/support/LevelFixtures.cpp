/*
 * Builds level packs as raw bytes, low byte first, out of numbers, then records, then a header
 * with the records behind it.
 */
#include "support/LevelFixtures.h"

namespace test {

std::string Le16(std::uint16_t value) {
    return {static_cast<char>(value & 0xFF), static_cast<char>(value >> 8)};
}

std::string Le32(std::uint32_t value) { return Le16(value & 0xFFFF) + Le16(value >> 16); }

// Every cell of every layer gets a different value, so a mixed-up layer, row or column shows:
// layer 1, row 2, column 3 gives 2043.
std::uint16_t LayerCellValue(int layer, int row, int column) {
    return static_cast<std::uint16_t>(1000 * (layer + 1) + row * 20 + column);
}

std::string LevelRecordBytes(std::uint16_t world) {
    std::string bytes = Le16(world) + Le16(0) + Le16(0);
    for (int layer = 0; layer < 3; ++layer)
        for (int r = 0; r < 14; ++r)
            for (int c = 0; c < 20; ++c) bytes += Le16(LayerCellValue(layer, r, c));
    for (int i = 0; i < 5; ++i) bytes += Le16(0);
    return bytes;
}

// `count` is written as given, so a header can disagree with the records that follow.
std::string LevelPackBytes(std::uint32_t count, const std::vector<std::string>& records) {
    // The length 4 is needed: without it the string would end at the first zero byte.
    std::string bytes = std::string("LK\0\0", 4) + Le32(0) + Le32(count);
    for (const auto& record : records) bytes += record;
    return bytes;
}

std::string LevelPackOfWorlds(const std::vector<std::uint16_t>& worlds) {
    std::vector<std::string> records;
    for (auto world : worlds) records.push_back(LevelRecordBytes(world));
    return LevelPackBytes(static_cast<std::uint32_t>(records.size()), records);
}

}  // namespace test
