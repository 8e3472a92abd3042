// The level's block grid: lookups outside the playfield, the auto-tile rule with its
// border and diagonal blocks, re-tiling after a change, and the two point lists.

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "gamedata/Level.h"
#include "gamedata/World.h"

namespace {

// Checks how the block grid is read, tiled and searched for points, by filling the global grids by
// hand and comparing what World and the two rebuild functions make of them. Blocks go into Level;
// UpdateAllBlockTypes or SetBlock then works out the tile numbers in BlockType, so a test that
// fills Level directly must update before it reads a tile. RebuildBonusBoxPoints searches Level
// and RebuildLevelEndPoints searches MarkerGrid, each replacing a global list. The playfield is
// columns 1 to 20 and rows 1 to 14 of Level, but MarkerGrid counts from 0, and a cell is 40 pixels
// wide and high.
struct Block {
    int column, row;
    std::uint16_t code;
};

// GoogleTest builds this fixture anew for each test, so each has a World of its own, but the grids
// are globals and need clearing. The two point lists are not cleared here: a test must rebuild a
// list before it reads it.
class LevelGridTest : public ::testing::Test {
protected:
    void SetUp() override {
        Level = TileGrid{};
        MarkerGrid = LayerGrid{};
        ObjectGrid = LayerGrid{};
    }
    // Clears the grids again so that no blocks or markers are left for whatever test runs next in
    // the same process.
    void TearDown() override { SetUp(); }

    // Writes the codes without re-tiling. Calls add up and a later block replaces an earlier one
    // in the same cell, which is how a test cuts a gap into a floor it has just laid.
    static void Place(const std::vector<Block>& blocks) {
        for (const Block& b : blocks) Level.At(b.column, b.row) = b.code;
    }

    World world;
};

// --- GetBlock --------------------------------------------------------------------------

struct LookupCase {
    const char* name;
    int column, row;
    unsigned expected;
};

void PrintTo(const LookupCase& c, std::ostream* os) { *os << c.name; }

class GetBlockTest : public LevelGridTest, public ::testing::WithParamInterface<LookupCase> {};

// The border cells are never filled here, so their 1 has to come from the range check and not from
// a stored code. The two opposite corners, holding 4 and 0, show that the check does not cut off
// the outermost playfield cells.
TEST_P(GetBlockTest, BorderAndOutsideAreSolid) {
    Place({{1, 1, 4}, {20, 14, 0}, {5, 5, 3}});
    const LookupCase& c = GetParam();
    EXPECT_EQ(world.GetBlock(c.column, c.row), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cells, GetBlockTest,
                         ::testing::Values(LookupCase{"LeftBorder", 0, 5, 1}, LookupCase{"RightBorder", 21, 5, 1},
                                           LookupCase{"TopBorder", 5, 0, 1}, LookupCase{"BottomBorder", 5, 15, 1},
                                           LookupCase{"NegativeColumn", -3, 7, 1},
                                           LookupCase{"FarOutside", 1000, -1000, 1},
                                           LookupCase{"PastTheGridColumns", 22, 3, 1},
                                           LookupCase{"PastTheGridRows", 3, 16, 1},
                                           LookupCase{"TopLeftCellAsStored", 1, 1, 4},
                                           LookupCase{"BottomRightCellEmpty", 20, 14, 0},
                                           LookupCase{"DiagonalAsStored", 5, 5, 3}),
                         [](const auto& info) { return std::string(info.param.name); });

// --- Auto-tiling -------------------------------------------------------------------------

// A block in the middle of the field with each set of plain-block neighbours.
struct NeighbourCase {
    bool up, down, left, right;
    // The tile number is no sum of bits: none is 0, then up 1, right 2, down 3 and left 4, the six
    // pairs are 5 to 10, the four triples 11 to 14, and all four 15. Up with right is 5, not 1 +
    // 2.
    int expected;
};

// Gives a fixed four-place form, such as "U--R" for blocks above and to the right.
void PrintTo(const NeighbourCase& c, std::ostream* os) {
    *os << (c.up ? "U" : "-") << (c.down ? "D" : "-") << (c.left ? "L" : "-") << (c.right ? "R" : "-");
}

class NeighbourhoodTest : public LevelGridTest, public ::testing::WithParamInterface<NeighbourCase> {};

// The cell (10, 7) is far enough from the edges for all four neighbours to lie in the playfield.
// Rows grow downwards, so "up" is row 6.
TEST_P(NeighbourhoodTest, PlainNeighboursPickTheTile) {
    const NeighbourCase& c = GetParam();
    Place({{10, 7, 1}});
    if (c.up) Place({{10, 6, 1}});
    if (c.down) Place({{10, 8, 1}});
    if (c.left) Place({{9, 7, 1}});
    if (c.right) Place({{11, 7, 1}});
    world.UpdateAllBlockTypes();
    EXPECT_EQ(world.BlockType.At(10, 7), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    AllSixteen, NeighbourhoodTest,
    ::testing::Values(NeighbourCase{false, false, false, false, 0}, NeighbourCase{true, false, false, false, 1},
                      NeighbourCase{false, false, false, true, 2}, NeighbourCase{false, true, false, false, 3},
                      NeighbourCase{false, false, true, false, 4}, NeighbourCase{true, false, false, true, 5},
                      NeighbourCase{false, true, false, true, 6}, NeighbourCase{false, true, true, false, 7},
                      NeighbourCase{true, false, true, false, 8}, NeighbourCase{false, false, true, true, 9},
                      NeighbourCase{true, true, false, false, 10}, NeighbourCase{true, false, true, true, 11},
                      NeighbourCase{true, true, false, true, 12}, NeighbourCase{false, true, true, true, 13},
                      NeighbourCase{true, true, true, false, 14}, NeighbourCase{true, true, true, true, 15}),
    [](const auto& info) {
        // GoogleTest takes only letters, digits and underscores in a test name and refuses an
        // empty one, so the dashes of PrintTo are left out and the case without neighbours needs a
        // word.
        const NeighbourCase& c = info.param;
        std::string name = std::string(c.up ? "U" : "") + (c.down ? "D" : "") + (c.left ? "L" : "") + (c.right ? "R" : "");
        return name.empty() ? std::string("Alone") : name;
    });

// The border never counts, and a diagonal block counts only along its two solid edges.
struct TileCase {
    const char* name;
    std::vector<Block> blocks;
    // The cell whose tile is checked; it need not hold a block, as tiles are worked out for empty
    // cells too.
    int column, row;
    int expected;
};

void PrintTo(const TileCase& c, std::ostream* os) { *os << c.name; }

class AutoTileTest : public LevelGridTest, public ::testing::WithParamInterface<TileCase> {};

// All blocks are in place before the one update, so their order in a case does not matter unless
// two share a cell.
TEST_P(AutoTileTest, GivesTheTileOfTheNeighbourhood) {
    const TileCase& c = GetParam();
    Place(c.blocks);
    world.UpdateAllBlockTypes();
    EXPECT_EQ(world.BlockType.At(c.column, c.row), c.expected);
}

// Seen by code, 2 is solid along its top and right edges, 3 along bottom and left, 4 along top and
// left, 5 along bottom and right. A neighbour counts when the edge it turns to the cell is solid:
// code 2 below (10, 7) shows its top, giving tile 3, but above it shows its open bottom, giving 0.
// GetBlock reads the border as solid, yet tiling must not: otherwise the lone block at (5, 1)
// would get tile 1 instead of 0.
INSTANTIATE_TEST_SUITE_P(
    EdgesAndDiagonals, AutoTileTest,
    ::testing::Values(
        TileCase{"TopRowHasNoUp", {{5, 1, 1}}, 5, 1, 0}, TileCase{"BottomRowHasNoDown", {{5, 14, 1}}, 5, 14, 0},
        TileCase{"FirstColumnHasNoLeft", {{1, 7, 1}}, 1, 7, 0},
        TileCase{"LastColumnHasNoRight", {{20, 7, 1}}, 20, 7, 0},
        TileCase{"CornerSeesOnlyItsInnerNeighbours", {{1, 1, 1}, {2, 1, 1}, {1, 2, 1}}, 1, 1, 6},
        TileCase{"EmptyCellAmongBlocksStillGetsATile", {{9, 7, 1}, {11, 7, 1}, {10, 6, 1}, {10, 8, 1}}, 10, 7, 15},
        TileCase{"DiagonalCellGetsATileToo", {{10, 7, 3}, {11, 7, 1}}, 10, 7, 2},
        // Above: only a diagonal solid along its bottom edge (3, 5) counts.
        TileCase{"LowerLeftHalfAboveCounts", {{10, 6, 3}, {10, 7, 1}}, 10, 7, 1},
        TileCase{"LowerRightHalfAboveCounts", {{10, 6, 5}, {10, 7, 1}}, 10, 7, 1},
        TileCase{"UpperRightHalfAboveDoesNot", {{10, 6, 2}, {10, 7, 1}}, 10, 7, 0},
        TileCase{"UpperLeftHalfAboveDoesNot", {{10, 6, 4}, {10, 7, 1}}, 10, 7, 0},
        // Below: only one solid along its top edge (2, 4).
        TileCase{"UpperRightHalfBelowCounts", {{10, 8, 2}, {10, 7, 1}}, 10, 7, 3},
        TileCase{"UpperLeftHalfBelowCounts", {{10, 8, 4}, {10, 7, 1}}, 10, 7, 3},
        TileCase{"LowerLeftHalfBelowDoesNot", {{10, 8, 3}, {10, 7, 1}}, 10, 7, 0},
        TileCase{"LowerRightHalfBelowDoesNot", {{10, 8, 5}, {10, 7, 1}}, 10, 7, 0},
        // Left: solid along its right edge (2, 5).
        TileCase{"UpperRightHalfLeftCounts", {{9, 7, 2}, {10, 7, 1}}, 10, 7, 4},
        TileCase{"LowerRightHalfLeftCounts", {{9, 7, 5}, {10, 7, 1}}, 10, 7, 4},
        TileCase{"LowerLeftHalfLeftDoesNot", {{9, 7, 3}, {10, 7, 1}}, 10, 7, 0},
        TileCase{"UpperLeftHalfLeftDoesNot", {{9, 7, 4}, {10, 7, 1}}, 10, 7, 0},
        // Right: solid along its left edge (3, 4).
        TileCase{"LowerLeftHalfRightCounts", {{11, 7, 3}, {10, 7, 1}}, 10, 7, 2},
        TileCase{"UpperLeftHalfRightCounts", {{11, 7, 4}, {10, 7, 1}}, 10, 7, 2},
        TileCase{"UpperRightHalfRightDoesNot", {{11, 7, 2}, {10, 7, 1}}, 10, 7, 0},
        TileCase{"LowerRightHalfRightDoesNot", {{11, 7, 5}, {10, 7, 1}}, 10, 7, 0},
        TileCase{"UnknownCodeIsNotSolid", {{11, 7, 9}, {10, 7, 1}}, 10, 7, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// The inner cells have blocks on both sides, tile 9. Column 1 has one only to its right, tile 2,
// and column 20 only to its left, tile 4, as neither the side borders nor the one below count.
TEST_F(LevelGridTest, FloorAlongTheBottomRowRunsFromRightOnlyToLeftOnly) {
    for (int c = 1; c <= 20; ++c) Place({{c, 14, 1}});
    world.UpdateAllBlockTypes();
    std::vector<int> tiles;
    for (int c = 1; c <= 20; ++c) tiles.push_back(world.BlockType.At(c, 14));
    std::vector<int> expected(20, 9);
    expected.front() = 2;
    expected.back() = 4;
    EXPECT_EQ(tiles, expected);
}

TEST_F(LevelGridTest, SetBlockRetilesTheCellAndItsFourNeighbours) {
    // Two blocks with a one-cell hole between them, so that filling the hole changes the tiles on
    // both sides.
    Place({{10, 7, 1}, {12, 7, 1}});
    world.UpdateAllBlockTypes();
    ASSERT_EQ(world.BlockType.At(10, 7), 0);

    world.SetBlock(11, 7, 1);
    EXPECT_EQ(Level.At(11, 7), 1);
    EXPECT_EQ(world.BlockType.At(11, 7), 9);  // L and R
    EXPECT_EQ(world.BlockType.At(10, 7), 2);  // gained R
    EXPECT_EQ(world.BlockType.At(12, 7), 4);  // gained L
    EXPECT_EQ(world.BlockType.At(11, 6), 3);  // the empty cell above now has a block below
    EXPECT_EQ(world.BlockType.At(11, 8), 1);  // and the one below a block above

    // Removing a block must re-tile the same five cells as setting one, or the neighbours would
    // keep edges towards a block that is gone.
    world.SetBlock(11, 7, 0);
    EXPECT_EQ(world.BlockType.At(10, 7), 0);
    EXPECT_EQ(world.BlockType.At(12, 7), 0);
    EXPECT_EQ(world.BlockType.At(11, 7), 9);  // empty now, still between two blocks
    EXPECT_EQ(world.BlockType.At(11, 6), 0);
    EXPECT_EQ(world.BlockType.At(11, 8), 0);
}

// The first four cells lie one step beyond the left, top, right and bottom edges, and the last two
// are negative or far off. Whole grids are compared, so a stray write to any stored cell shows up,
// not just one to the cell asked for.
TEST_F(LevelGridTest, SetBlockOutsideThePlayfieldChangesNothing) {
    Place({{1, 1, 1}, {20, 14, 1}});
    world.UpdateAllBlockTypes();
    const TileGrid level = Level;
    const BlockTypeGrid tiles = world.BlockType;
    for (const Block& b : std::vector<Block>{{0, 1, 1}, {1, 0, 1}, {21, 14, 1}, {20, 15, 1}, {-1, 3, 1}, {30, 30, 1}})
        world.SetBlock(b.column, b.row, b.code);
    EXPECT_EQ(Level, level);
    EXPECT_EQ(world.BlockType, tiles);
}

// --- Point lists ---------------------------------------------------------------------------

std::vector<GridPoint> BottomRowPoints() {
    std::vector<GridPoint> points;
    for (int c = 1; c <= 20; ++c) points.push_back({c * 40 - 20, 560});
    // The middle of each cell's bottom edge in pixels: column 1 gives 40 - 20 = 20, column 20
    // gives 780, and row 14 ends at 14 * 40 = 560.
    return points;
}

// The cells of row 14 get box points without a floor because the row beneath the field reads as a
// plain block. End points come only from markers, and there are none.
TEST_F(LevelGridTest, EmptyLevelGivesABoxPointOverEveryBottomCellAndNoEndPoint) {
    RebuildLevelEndPoints();
    RebuildBonusBoxPoints();
    EXPECT_TRUE(LevelEndPoints.empty());
    EXPECT_EQ(BonusBoxPoints, BottomRowPoints());
}

// The marker cell (c, r) counts from 0, so its point is (c * 40 + 20, (r + 1) * 40): (3, 2) gives
// (140, 120). The markers are set out of order on purpose, as the list has to run along each row
// from the left and then down.
TEST_F(LevelGridTest, EndPointsAreTheMarkedCellsBottomMiddlesInReadingOrder) {
    MarkerGrid.At(3, 2) = 1;
    MarkerGrid.At(19, 13) = 1;
    MarkerGrid.At(0, 0) = 1;
    MarkerGrid.At(5, 5) = 2;  // only 1 marks a point
    MarkerGrid.At(8, 2) = 1;
    RebuildLevelEndPoints();
    EXPECT_EQ(LevelEndPoints, (std::vector<GridPoint>{{20, 40}, {140, 120}, {340, 120}, {780, 560}}));

    // Rebuilt, not appended to.
    MarkerGrid = LayerGrid{};
    RebuildLevelEndPoints();
    EXPECT_TRUE(LevelEndPoints.empty());
}

TEST_F(LevelGridTest, BoxPointsStandOnPlainBlocksOnly) {
    // A floor with a gap at column 4 and a slope at column 7, a block high up, and a
    // diagonal block in the middle.
    for (int c = 1; c <= 20; ++c) Place({{c, 14, 1}});
    // The slope's column must give no point at all: code 3 is not a plain block to stand on, and
    // its own cell is not empty, so the row below the field cannot serve it either. The diagonal
    // block at (12, 9) likewise gets no point on top.
    Place({{4, 14, 0}, {7, 14, 3}, {10, 5, 1}, {12, 9, 2}});
    RebuildBonusBoxPoints();

    // A point lies at the bottom of the empty cell above the block: column 10 gives 10 * 40 - 20 =
    // 380, and row 4 ends at 4 * 40 = 160. The list runs from the top row down, so this one comes
    // before the floor's points at 13 * 40 = 520.
    std::vector<GridPoint> expected{{380, 160}};  // on the block at (10, 5)
    for (int c = 1; c <= 20; ++c)
        if (c != 4 && c != 7) expected.push_back({c * 40 - 20, 520});  // on the floor
    expected.push_back({140, 560});  // in the gap: the row below the field reads as a block
    EXPECT_EQ(BonusBoxPoints, expected);
}

// No cell in the field is empty, and the row above the field must not give points on top of row 1
// either.
TEST_F(LevelGridTest, FullLevelHasNoBoxPoint) {
    for (int c = 1; c <= 20; ++c)
        for (int r = 1; r <= 14; ++r) Place({{c, r, 1}});
    // A leftover point that the rebuild has to drop even though it finds nothing to put in its
    // place.
    BonusBoxPoints = {{1, 2}};
    RebuildBonusBoxPoints();
    EXPECT_TRUE(BonusBoxPoints.empty());
}

}  // namespace
