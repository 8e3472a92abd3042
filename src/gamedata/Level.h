#pragma once
// The grids of the current level and what the world derives from them.
//
// A level is played on 20 columns by 14 rows of 40-pixel cells, the top 800x560 pixels
// of the screen. Its layers come in two shapes, told apart by their types:
// - TileGrid, the block grid `Level`: 22 x 16 cells with a one-cell border around the
//   playfield, so the playfield's columns run 1 to 20 and its rows 1 to 14. The border
//   stays 0 in the grid; GetBlock reports it as solid.
// - LayerGrid, the object and marker layers: 20 x 14 cells, no border, columns 0 to 19
//   and rows 0 to 13. Cell (c, r) lies on Level cell (c + 1, r + 1).
// Both are stored column by column; the level records of the packs hold their layers
// row by row (LevelRecord), and the PackManager turns one into the other.

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "gamedata/LevelRecord.h"

// The side of a cell, in pixels.
inline constexpr int kCellSize = 40;

// Cell codes of Level.
inline constexpr std::uint16_t kEmptyCell = 0;
inline constexpr std::uint16_t kBlockCell = 1;
// The four diagonal blocks, each solid along two of its edges.
inline constexpr std::uint16_t kDiagLrDown = 2;  // upper-right half: top and right edges
inline constexpr std::uint16_t kDiagLrUp = 3;    // lower-left half: bottom and left edges
inline constexpr std::uint16_t kDiagRlDown = 4;  // upper-left half: top and left edges
inline constexpr std::uint16_t kDiagRlUp = 5;    // lower-right half: bottom and right edges

// A grid in the layout of Level: column by column, the border included.
template <class Cell>
struct BorderedGrid {
    static constexpr int kColumns = kLevelColumns + 2;
    static constexpr int kRows = kLevelRows + 2;

    std::array<Cell, static_cast<std::size_t>(kColumns * kRows)> cells{};

    // Column 0 to 21, row 0 to 15.
    Cell& At(int column, int row) { return cells[Index(column, row)]; }
    const Cell& At(int column, int row) const { return cells[Index(column, row)]; }

    static constexpr std::size_t Index(int column, int row) {
        return static_cast<std::size_t>(column * kRows + row);
    }
    static constexpr bool InPlayfield(int column, int row) {
        return column >= 1 && column <= kLevelColumns && row >= 1 && row <= kLevelRows;
    }

    bool operator==(const BorderedGrid&) const = default;
};

using TileGrid = BorderedGrid<std::uint16_t>;
// The auto-tile index 0 to 15 of every cell (the World's BlockType).
using BlockTypeGrid = BorderedGrid<std::int32_t>;

// A grid in the layout of the object and marker layers: column by column, no border.
struct LayerGrid {
    static constexpr int kColumns = kLevelColumns;
    static constexpr int kRows = kLevelRows;

    std::array<std::uint16_t, static_cast<std::size_t>(kColumns * kRows)> cells{};

    // Column 0 to 19, row 0 to 13.
    std::uint16_t& At(int column, int row) { return cells[Index(column, row)]; }
    const std::uint16_t& At(int column, int row) const { return cells[Index(column, row)]; }

    static constexpr std::size_t Index(int column, int row) {
        return static_cast<std::size_t>(column * kRows + row);
    }

    bool operator==(const LayerGrid&) const = default;
};

// Back-buffer pixels.
struct GridPoint {
    int x = 0;
    int y = 0;
    bool operator==(const GridPoint&) const = default;
};

// The current level's layers, overwritten at every level set-up.
extern TileGrid Level;
extern LayerGrid ObjectGrid;
extern LayerGrid MarkerGrid;  // 1 marks a level-end bonus point

// Rebuilt at every level start: where a cleared level drops its level-end bonuses, and
// where bonus boxes may come down.
extern std::vector<GridPoint> LevelEndPoints;
extern std::vector<GridPoint> BonusBoxPoints;

// The code of cell (column, row) of `level`: a playfield cell as stored, 1 (a solid
// block) for the border and anywhere outside.
unsigned BlockAt(const TileGrid& level, int column, int row);

// The cells of a point as the walkers (the hero and the monsters) reckon them: the
// grid column of x, the row of the pixel just above the feet and the row of the body,
// 35 px above the feet. Truncated toward zero, so a little above the screen is row 0.
int GridColumnAt(double x);
int FeetRowAt(double footY);
int BodyRowAt(double footY);

// The walkers' ground probe finds nothing for feet at or above the top of the screen or
// this low, looks no lower than kLastGroundProbe, and reports no ground as kNoGround.
inline constexpr double kLowestFeet = 539.0;
inline constexpr int kLastGroundProbe = 578;
inline constexpr int kNoGround = 1539;
// A walker whose feet fell below 2 x its Height + kWrapDepth comes back in at the top
// with its feet at kWrapFootY.
inline constexpr double kWrapDepth = 570.0;
inline constexpr double kWrapFootY = -10.0;
// A walker's centre stays within these x.
inline constexpr double kWalkerLeftX = 21.0;
inline constexpr double kWalkerRightX = 779.0;

// What a ground probe finds in a cell of grid row `row`, `dx` pixels right of the
// cell's left edge: a block its top (ground type 0), a slope its surface there (1 for
// the rising slope 5, 2 for the falling slope 3), an empty cell no ground (0, type 0).
// The hanging diagonals give nothing and leave both as they were (false).
bool ProbeCellGround(unsigned code, int row, double dx, int& top, int& groundType);

// The ground line a walker at x with its feet at footY finds below it in grid column
// `column` of `level`: the first ground (as ProbeCellGround gives it) at or below the
// feet that has an empty cell above it, rows above `firstRow` passed over; kNoGround
// when there is none, and for feet at or above the top of the screen or at kLowestFeet
// and below. groundType follows every cell the probe reads. Without `slopes` the slope
// cells read as empty.
int FindWalkerGround(const TileGrid& level, int column, double x, double footY, int firstRow, int& groundType,
                     bool slopes = true);

// What the pixel sweep of a walker moving sideways from pixel x `probe` meets first,
// with its feet at footY: a slope rising towards it at foot height (5 to the right, 3
// to the left) and the x where its surface meets the feet; or the face of a wall (a
// block reached from an empty cell, with a block above or below it: a lone block is
// no wall) and the x of that face. The row of the wall test is that of the pixel just
// above the feet, or of the feet themselves for one in the air moving right. Nothing
// up to the screen's edge gives None.
struct SideObstacle {
    enum class Kind { None, Slope, Wall };
    Kind kind = Kind::None;
    int x = 0;
};
SideObstacle FindSideObstacle(const TileGrid& level, int probe, double footY, bool onGround, bool right);

// The floor under the feet of someone on the ground at x whose body is in cell (column,
// row) of `level`: a slope in that cell or the one below, whose surface the feet follow,
// else a block below, whose top they stand on. Without `slopes` only the block counts.
struct FloorUnderFeet {
    enum class Kind { None, Slope, Block };
    Kind kind = Kind::None;
    int y = 0;
    int groundType = 0;
};
FloorUnderFeet FindFloorUnderFeet(const TileGrid& level, int column, int row, double x, bool slopes = true);
// Their feet follow that floor: onto a slope's surface, or down onto a block's top below
// them; the ground found and its type are kept with them.
void FollowFloorUnderFeet(const TileGrid& level, int column, int row, double x, double& footY, int& groundY,
                          int& groundType, bool slopes = true);

// The auto-tile index of playfield cell (column, row) of `level`: which of its four
// neighbours inside the playfield are solid along the shared edge. The border never
// counts, so the playfield's outer edges always show as exposed.
int AutoTileIndex(const TileGrid& level, int column, int row);

// The level-end points from MarkerGrid, and the bonus-box points from Level: each the
// middle of the bottom edge of its cell, in reading order.
void RebuildLevelEndPoints();
void RebuildBonusBoxPoints();
