/*
 * Holds the current level's grids and works out from them where a walker's ground lies, what
 * blocks its way sideways, which block tile a cell shows and where bonuses appear. The walkers'
 * probes read cells through BlockAt, so they meet solid block outside the playfield, while the
 * tile choice reads the grid directly to leave the border out. Both ground searches take their
 * slope heights from ProbeCellGround. The point lists are derived from MarkerGrid and Level as
 * they stand, so the grids must be filled before the rebuild functions run.
 */
#include "gamedata/Level.h"

#include "engine/GameObject.h"

TileGrid Level;
LayerGrid ObjectGrid;
LayerGrid MarkerGrid;
std::vector<GridPoint> LevelEndPoints;
std::vector<GridPoint> BonusBoxPoints;

namespace {

// Which edges of a cell are solid, by cell code. A diagonal block is solid along the
// two edges its triangle fills; every other code is open all round.
struct SolidEdges {
    bool top, bottom, left, right;
};

constexpr SolidEdges kSolidEdges[] = {
    {false, false, false, false},  // 0 empty
    {true, true, true, true},      // 1 block
    {true, false, false, true},    // 2 lr_down
    {false, true, true, false},    // 3 lr_up
    {true, false, true, false},    // 4 rl_down
    {false, true, false, true},    // 5 rl_up
};

// Codes beyond the table count as open on all four edges.
SolidEdges EdgesOf(unsigned code) {
    return code < std::size(kSolidEdges) ? kSolidEdges[code] : SolidEdges{false, false, false, false};
}

// The tile of the world's block strip for each set of solid neighbours: U above, D
// below, L left, R right.
struct AutoTile {
    bool up, down, left, right;
    int index;
};

constexpr AutoTile kAutoTiles[16] = {
    {false, false, false, false, 0},
    {true, false, false, false, 1},
    {false, false, false, true, 2},
    {false, true, false, false, 3},
    {false, false, true, false, 4},
    {true, false, false, true, 5},
    {false, true, false, true, 6},
    {false, true, true, false, 7},
    {true, false, true, false, 8},
    {false, false, true, true, 9},
    {true, true, false, false, 10},
    {true, false, true, true, 11},
    {true, true, false, true, 12},
    {false, true, true, true, 13},
    {true, true, true, false, 14},
    {true, true, true, true, 15},
};

// Each direction has its own bit, so solid neighbours above and to the right give 1 + 8 = 9.
constexpr int FlagBits(bool up, bool down, bool left, bool right) {
    return (up ? 1 : 0) | (down ? 2 : 0) | (left ? 4 : 0) | (right ? 8 : 0);
}

// The table as a lookup by flag bits; every set of flags has exactly one row.
constexpr std::array<int, 16> MakeAutoTileLookup() {
    std::array<int, 16> lookup{};
    // The -1 marks a slot that no row has filled, which the check below looks for.
    for (int& index : lookup) index = -1;
    for (const AutoTile& tile : kAutoTiles) lookup[FlagBits(tile.up, tile.down, tile.left, tile.right)] = tile.index;
    return lookup;
}

constexpr std::array<int, 16> kAutoTileLookup = MakeAutoTileLookup();

// There are sixteen rows for sixteen slots, so a set of flags listed twice must leave another slot
// at -1. This one test therefore catches both missing and repeated rows.
constexpr bool EveryFlagSetHasATile() {
    for (int index : kAutoTileLookup)
        if (index < 0) return false;
    return true;
}
static_assert(EveryFlagSetHasATile(), "the auto-tile table covers each of the 16 neighbourhoods once");

}  // namespace

unsigned BlockAt(const TileGrid& level, int column, int row) {
    // Tested before the grid is indexed, so a probe may ask for a neighbour such as row 0 or row
    // 15. The zeros stored in the border are not returned from here.
    if (!TileGrid::InPlayfield(column, row)) return kBlockCell;
    return level.At(column, row);
}

unsigned GameObject::GetBlock(int column, int row) const { return BlockAt(Level, column, row); }

// Column 1 starts at pixel 0, hence the 40 added before dividing by the cell size (0.025 is 1/40):
// x = 85 gives 125 / 40, column 3.
int GridColumnAt(double x) { return static_cast<int>((x + 40.0) * 0.025); }
// Feet at 80 stand on the bottom edge of row 2. Without the 1 taken off, 120 / 40 would give row
// 3, the floor's row; with it, 119 / 40 gives 2.
int FeetRowAt(double footY) { return static_cast<int>((footY - 1.0 + 40.0) * 0.025); }
int BodyRowAt(double footY) { return static_cast<int>((footY - 35.0 + 40.0) * 0.025); }

bool ProbeCellGround(unsigned code, int row, double dx, int& top, int& groundType) {
    switch (code) {
        case kEmptyCell:
            // A top of 0 serves as no ground: FindWalkerGround searches only for feet below 0, so
            // 0 can't pass its test.
            top = 0;
            groundType = 0;
            return true;
        case kBlockCell:
            top = row * kCellSize - kCellSize;
            groundType = 0;
            return true;
        case kDiagRlUp:
            // The surface climbs as x grows: in row 5, which spans y 160 to 200, it is at 200 for
            // dx 0 and at 160 for dx 40. The next case runs the other way, from 160 down to 200.
            top = static_cast<int>(row * kCellSize - dx);
            groundType = 1;
            return true;
        case kDiagLrUp:
            top = static_cast<int>(dx + row * kCellSize - kCellSize);
            groundType = 2;
            return true;
        default:
            return false;
    }
}

int FindWalkerGround(const TileGrid& level, int column, double x, double footY, int firstRow, int& groundType,
                     bool slopes) {
    if (footY <= 0.0 || footY >= kLowestFeet) return kNoGround;
    // A walker blind to slopes takes them for open air.
    auto cell = [&](int r) {
        const unsigned code = BlockAt(level, column, r);
        return !slopes && (code == kDiagRlUp || code == kDiagLrUp) ? kEmptyCell : code;
    };
    // Kept from one cell to the next, because ProbeCellGround leaves it unchanged for a hanging
    // diagonal.
    int candidate = 0;
    const double dx = x - (column * kCellSize - kCellSize);
    // p is a screen y plus 40, less the one pixel that puts the start just above the feet. For
    // feet at 100 it starts at 139, row 3; a block in row 5 is read at p = 200 and gives 160. The
    // last p, 578, is still in row 14, so the solid border below the playfield is not taken for
    // ground.
    for (int p = static_cast<int>(footY) + 39; p <= kLastGroundProbe; ++p) {
        const int r = p / kCellSize;
        if (r >= firstRow) ProbeCellGround(cell(r), r, dx, candidate, groundType);
        // Ground level with the feet counts, so a standing walker finds its own floor again. The
        // empty cell above rules out the inside of a wall, and also a block in row 1, whose upper
        // neighbour is the solid border.
        if (candidate >= footY && cell(r - 1) == kEmptyCell) return candidate;
    }
    return kNoGround;
}

namespace {

// The sweeps end at these pixels.
constexpr int kSweepRightEnd = 799;
constexpr int kSweepLeftEnd = 1;

}  // namespace

// Steps one pixel at a time, and at each step tests for a slope before a wall.
SideObstacle FindSideObstacle(const TileGrid& level, int probe, double footY, bool onGround, bool right) {
    const int r = FeetRowAt(footY);
    const int cellTop = r * kCellSize - kCellSize;
    if (right) {
        // In the air a wall is met at the row of the feet themselves.
        const int r2 = onGround ? r : static_cast<int>((footY + 40.0) * 0.025);
        for (;; ++probe) {
            const int c = (probe + 40) / kCellSize;
            // The x returned is where the surface height equals footY. In column 5, row 4 (y 120
            // to 160), feet at 150 give 200 - 30 = 170, and there dx is 10 and the surface 160 -
            // 10 = 150.
            if (BlockAt(level, c, r) == kDiagRlUp)
                return {SideObstacle::Kind::Slope, static_cast<int>(c * kCellSize - (footY - cellTop))};
            if (BlockAt(level, c, r2) == kBlockCell && BlockAt(level, c - 1, r2) == kEmptyCell &&
                (BlockAt(level, c, r2 - 1) == kBlockCell || BlockAt(level, c, r2 + 1) == kBlockCell))
                return {SideObstacle::Kind::Wall, c * kCellSize - kCellSize};
            // Tested after the cells, so at least one position is examined wherever the sweep
            // starts. A sweep starting short of the end stops at pixel 798, still in column 20, so
            // the solid border beside it is not reported as a wall.
            if (probe + 1 >= kSweepRightEnd) return {};
        }
    }
    for (;; --probe) {
        // With 41 instead of 40 a column is entered one pixel later than by its own pixels. Column
        // 3 covers 80 to 119; the leftward sweep meets it at probe 118 and reports its face at
        // 120.
        const int c = (probe + 41) / kCellSize;
        if (BlockAt(level, c, r) == kDiagLrUp)
            return {SideObstacle::Kind::Slope, static_cast<int>(footY - cellTop + (c * kCellSize - kCellSize)) + 1};
        if (BlockAt(level, c, r) == kBlockCell && BlockAt(level, c + 1, r) == kEmptyCell &&
            (BlockAt(level, c, r - 1) == kBlockCell || BlockAt(level, c, r + 1) == kBlockCell))
            return {SideObstacle::Kind::Wall, c * kCellSize};
        if (probe - 1 < kSweepLeftEnd) return {};
    }
}

FloorUnderFeet FindFloorUnderFeet(const TileGrid& level, int column, int row, double x, bool slopes) {
    const double dx = x - (column * kCellSize - kCellSize);
    // A rising slope wins over a falling one, the body's own cell over the one below.
    struct Place {
        unsigned slope;
        int row;
    };
    for (const Place place : {Place{kDiagRlUp, row}, Place{kDiagRlUp, row + 1}, Place{kDiagLrUp, row},
                              Place{kDiagLrUp, row + 1}}) {
        if (!slopes || BlockAt(level, column, place.row) != place.slope) continue;
        FloorUnderFeet floor{FloorUnderFeet::Kind::Slope};
        // The place's code is one of the two slopes, for which the probe fills in both the height
        // and the ground type.
        ProbeCellGround(place.slope, place.row, dx, floor.y, floor.groundType);
        return floor;
    }
    // The top of the cell in row + 1 is row * 40. For a body in row 14 the cell below is border,
    // which reads as block, so the floor is the playfield's bottom edge at 560.
    if (BlockAt(level, column, row + 1) == kBlockCell) return {FloorUnderFeet::Kind::Block, row * kCellSize, 0};
    return {};
}

// When there is no floor, footY, groundY and groundType all keep their former values, so the
// caller can't tell from them that the floor has ended.
void FollowFloorUnderFeet(const TileGrid& level, int column, int row, double x, double& footY, int& groundY,
                          int& groundType, bool slopes) {
    const FloorUnderFeet floor = FindFloorUnderFeet(level, column, row, x, slopes);
    if (floor.kind == FloorUnderFeet::Kind::Slope) {
        // A slope moves the feet both up and down, so they stay on its surface whichever way the
        // walker goes.
        footY = groundY = floor.y;
        groundType = floor.groundType;
    } else if (floor.kind == FloorUnderFeet::Kind::Block) {
        groundY = floor.y;
        // Larger y is lower on the screen, so a block only ever lowers the feet: feet at 158 over
        // a top at 160 go to 160, while feet at 163 stay.
        if (groundY > footY) footY = groundY;
        groundType = 0;
    }
}

int AutoTileIndex(const TileGrid& level, int column, int row) {
    // The row and column tests keep the border out, and the neighbour's facing edge is what
    // counts. With a block above and a code 3 diagonal on the left, only the upper edge is solid,
    // since that diagonal's right edge is open, and the index is 1.
    const bool up = row > 1 && EdgesOf(level.At(column, row - 1)).bottom;
    const bool down = row < kLevelRows && EdgesOf(level.At(column, row + 1)).top;
    const bool left = column > 1 && EdgesOf(level.At(column - 1, row)).right;
    const bool right = column < kLevelColumns && EdgesOf(level.At(column + 1, row)).left;
    return kAutoTileLookup[FlagBits(up, down, left, right)];
}

// MarkerGrid counts from 0, so the cell's middle is half a cell to the right: marker (3, 2) gives
// x 140, y 120.
void RebuildLevelEndPoints() {
    LevelEndPoints.clear();
    for (int r = 0; r < kLevelRows; ++r)
        for (int c = 0; c < kLevelColumns; ++c)
            if (MarkerGrid.At(c, r) == 1)
                LevelEndPoints.push_back({c * kCellSize + kCellSize / 2, r * kCellSize + kCellSize});
}

// Level counts from 1, so half a cell is taken off instead: its cell (4, 3), the same place as
// marker (3, 2), also gives 140, 120.
void RebuildBonusBoxPoints() {
    BonusBoxPoints.clear();
    // Only a plain block below makes a landing; the row under the playfield reads as one.
    for (int r = 1; r <= kLevelRows; ++r)
        for (int c = 1; c <= kLevelColumns; ++c)
            if (BlockAt(Level, c, r) == kEmptyCell && BlockAt(Level, c, r + 1) == kBlockCell)
                BonusBoxPoints.push_back({c * kCellSize - kCellSize / 2, r * kCellSize});
}
