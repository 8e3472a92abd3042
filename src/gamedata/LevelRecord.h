#pragma once
// One level of a level pack, kept exactly as the pack file holds it: 848 16-bit values
// (1696 bytes). The layers are 14 rows of 20 cells, row after row, top row first; the
// level grids are built from them when a level is set up.

#include <array>
#include <cstddef>
#include <cstdint>

// The playfield: columns and rows of a layer.
inline constexpr int kLevelColumns = 20;
inline constexpr int kLevelRows = 14;

struct LevelRecord {
    static constexpr std::size_t kValueCount = 848;
    static constexpr std::size_t kByteSize = kValueCount * 2;
    // Where each part starts, in 16-bit values from the start of the record.
    static constexpr std::size_t kWorld = 0;
    static constexpr std::size_t kTileLayer = 3;
    static constexpr std::size_t kObjectLayer = 283;
    static constexpr std::size_t kMarkerLayer = 563;

    std::array<std::uint16_t, kValueCount> values{};

    unsigned World() const { return values[kWorld]; }
    // Cell (row, column) of the layer that starts at `layer`.
    std::uint16_t Value(std::size_t layer, int row, int column) const { return values[Cell(layer, row, column)]; }
    std::uint16_t Tile(int row, int column) const { return Value(kTileLayer, row, column); }
    std::uint16_t Object(int row, int column) const { return Value(kObjectLayer, row, column); }
    std::uint16_t Marker(int row, int column) const { return Value(kMarkerLayer, row, column); }

    static constexpr std::size_t Cell(std::size_t layer, int row, int column) {
        return layer + static_cast<std::size_t>(row) * kLevelColumns + static_cast<std::size_t>(column);
    }
};

// The pack file: a 12-byte header ("LK", two zero bytes, 4 unread bytes, the level
// count) and the records one after the other, all little-endian.
inline constexpr std::uint32_t kLevelPackMagic = 0x4B4C;
