#pragma once
// Level pack files written byte by byte, for the tests of the pack reader and the
// level flow.

#include <cstdint>
#include <string>
#include <vector>

namespace test {

// Little-endian bytes of a value.
std::string Le16(std::uint16_t value);
std::string Le32(std::uint32_t value);

// One 1696-byte level record: the world, then every tile, object and marker cell
// holding a value that tells its layer and place (LayerCellValue), unread values 0.
std::string LevelRecordBytes(std::uint16_t world);
// The value LevelRecordBytes writes into cell (row, column) of layer 0 (tiles),
// 1 (objects) or 2 (markers).
std::uint16_t LayerCellValue(int layer, int row, int column);

// A pack: the magic bytes "LK\0\0", 4 unread bytes, the count, then the records.
std::string LevelPackBytes(std::uint32_t count, const std::vector<std::string>& records);
// A pack of `worlds.size()` levels, level i in world worlds[i].
std::string LevelPackOfWorlds(const std::vector<std::uint16_t>& worlds);

}  // namespace test
