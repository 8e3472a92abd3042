#pragma once
// A small, complete scenery for one world, every picture in colours of its own so that
// a test can tell on screen which picture (and which part of it) was drawn where.

#include <cstdint>
#include <string>
#include <vector>

namespace test {

// The far background, 1024 x 512: red and green give the column, blue tells the rows
// that are drawn (0 to 319) from those that never are.
std::uint32_t FarColour(int x, int y);
// The near background, 800 x 560: clear above row 320, this colour from there down.
inline constexpr std::uint32_t kNearColour = 0xFF206040;
inline constexpr int kNearTop = 320;
// Tile i of the block strip.
std::uint32_t TileColour(int index);
// The diagonal blocks, by cell code 2 to 5.
std::uint32_t DiagColour(int code);

// Writes Data/Game/Worlds/<folder>/... and the four Bubble records of
// Data/Config/Level.ini. The bubble strip is 32 pixels wide with two 32 x 32 frames,
// all of `bubbleColour` (clear unless given, so that bubbles do not show).
void WriteWorldScenery(int folder, std::uint32_t bubbleColour = 0);

// A level record of `world` whose tile layer is given as 14 rows of 20 digits (the cell
// codes); objects and markers empty.
std::string LevelRecordOfTiles(std::uint16_t world, const std::vector<std::string>& rows);

}  // namespace test
