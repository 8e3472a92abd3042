/*
 * Answers questions about a level record with two separate models of movement. Walking monsters
 * are followed cell by cell: a breadth-first search starts from one cell and adds walks, falls,
 * climbs and hops until no new cell turns up. Things dropped in from above are followed in pixels,
 * step by step, until their feet meet a floor. Both give cells as (row, column) counted from 0,
 * though the drop works inside on a grid counted from 1.
 */
#include "support/LevelCheck.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <deque>

#include <sstream>

#include "LevelSource.h"
#include "gamedata/Level.h"
#include "support/GameFixtures.h"

namespace test {
namespace {

constexpr int kRows = kLevelRows;
constexpr int kColumns = kLevelColumns;

// Where a walker falling into `column` below `row` lands: the first spot down the
// column, else (out at the bottom, back in at the top) the first from the top.
bool Land(const LevelRecord& level, int row, int column, Cell& landing) {
    for (int r = row + 1; r < kRows; ++r) {
        if (IsSpot(level, r, column)) {
            landing = {r, column};
            return true;
        }
    }
    // The second pass starts at the top row and covers the whole column, so a walker can also land
    // above where it fell, or back on its own row.
    for (int r = 0; r < kRows; ++r) {
        if (IsSpot(level, r, column)) {
            landing = {r, column};
            return true;
        }
    }
    return false;
}

// Where walking one cell sideways from a spot leads; false when a wall or a slope face
// is in the way.
enum class Step { Stop, Arrive, Fall };

// The order of the tests matters: leaving a slope upwards is tried before the level step, and
// falling comes last. From tile 5 at (10, 4) a step right arrives at (9, 5) if that is a spot;
// otherwise (10, 5) is tried. On Fall, `to` is the open cell beside the ledge, and the caller
// still has to find the landing below it.
Step Walk(const LevelRecord& level, Cell from, int dc, Cell& to) {
    const auto [r, c] = from;
    const int c2 = c + dc;
    if (c2 < 0 || c2 >= kColumns) return Step::Stop;
    const int here = TileAt(level, r, c);
    // Up and out of a slope that rises this way.
    if ((here == 5 && dc > 0) || (here == 3 && dc < 0)) {
        if (IsSpot(level, r - 1, c2)) {
            to = {r - 1, c2};
            return Step::Arrive;
        }
    }
    if (IsSpot(level, r, c2)) {
        to = {r, c2};
        return Step::Arrive;
    }
    if (!IsOpenTile(TileAt(level, r, c2))) return Step::Stop;
    // Down onto a slope below, or off the ledge.
    if (IsSlopeTile(TileAt(level, r + 1, c2))) {
        to = {r + 1, c2};
        return Step::Arrive;
    }
    to = {r, c2};
    return Step::Fall;
}

// `moves` gets each cell taken from the queue together with `visit`, and adds the jumps that plain
// walking lacks. The start cell goes in without a check that it is a spot.
template <class Moves>
Reach Explore(const LevelRecord& level, Cell start, Moves moves) {
    Reach reach;
    std::deque<Cell> queue;
    const auto visit = [&](Cell cell) {
        // Only a cell that is new to the set is queued, so each is expanded once and the search
        // ends even where walks lead in circles.
        if (reach.spots.insert(cell).second) queue.push_back(cell);
    };
    const auto fall = [&](Cell from) {
        Cell landing;
        if (Land(level, from.first, from.second, landing)) visit(landing);
        else reach.bottomless.insert(from.second);
    };
    visit(start);
    while (!queue.empty()) {
        const Cell cell = queue.front();
        queue.pop_front();
        for (int dc : {-1, 1}) {
            Cell to;
            switch (Walk(level, cell, dc, to)) {
                case Step::Arrive: visit(to); break;
                case Step::Fall: fall(to); break;
                case Step::Stop: break;
            }
        }
        moves(cell, visit);
    }
    return reach;
}

}  // namespace

// Indexed by the kind numbers of kKindCodes, so the two must keep the same order: code 29 has kind
// 0, "Red", and code 40 has kind 6, "Bomber".
const char* const kMonsterKindNames[kMonsterKinds] = {"Red", "Green", "Dog", "Bird", "Tusk", "Tornado", "Bomber"};

namespace {

// The object codes of each kind, both facings of every variant.
struct KindCodes {
    int kind;
    std::vector<int> codes;
};

const KindCodes kKindCodes[] = {
    {0, {6, 7, 8, 9, 28, 29}},
    {1, {10, 11, 12, 13}},
    {2, {14, 15, 16, 17, 38, 39}},
    {3, {18, 19}},
    {4, {20, 21}},
    {5, {22, 23}},
    {6, {24, 25, 26, 27, 40, 41, 42, 43}},
};

}  // namespace

int MonsterKindOf(int code) {
    for (const KindCodes& kind : kKindCodes)
        for (int c : kind.codes)
            if (c == code) return kind.kind;
    return -1;
}

bool IsMonsterCode(int code) { return MonsterKindOf(code) >= 0; }

// None of these four codes is in kKindCodes, so a boss does not count as a monster in
// IsMonsterCode.
bool IsBossCode(int code) { return code == 31 || code == 33 || code == 35 || code == 37; }

int TileAt(const LevelRecord& level, int row, int column) {
    if (column < 0 || column >= kColumns || row < 0 || row >= kRows) return 0;
    return level.Tile(row, column);
}

bool IsOpenTile(int code) { return code == 0 || code == 2 || code == 4; }
bool IsSlopeTile(int code) { return code == 3 || code == 5; }

// The bottom row is never a spot, since a walker there has no row beneath to hold it. An open cell
// above a slope is none either: the slope's own cell is the spot. A block at (8, 3) under an open
// cell makes (7, 3) one.
bool IsSpot(const LevelRecord& level, int row, int column) {
    if (row < 0 || row >= kRows - 1 || column < 0 || column >= kColumns) return false;
    const int tile = TileAt(level, row, column);
    return IsSlopeTile(tile) || (IsOpenTile(tile) && TileAt(level, row + 1, column) == 1);
}

// The climb looks at the two rows above and one column to either side, the hop at up to three rows
// above in the next column. Neither checks what lies between, so the result errs towards too many
// cells. IsSpot turns down cells outside the level, so the loops need no bounds of their own.
Reach MonsterReach(const LevelRecord& level, Cell start) {
    return Explore(level, start, [&](Cell cell, const auto& visit) {
        const auto [r, c] = cell;
        // Up through the platform above.
        for (int r2 = r - 2; r2 < r; ++r2)
            for (int c2 = c - 1; c2 <= c + 1; ++c2)
                if (IsSpot(level, r2, c2)) visit({r2, c2});
        // Over a wall of up to three cells.
        for (int dc : {-1, 1}) {
            const int c2 = c + dc;
            for (int h = 1; h <= 3; ++h)
                if (IsSpot(level, r - h, c2)) visit({r - h, c2});
        }
    });
}

namespace {

// The drop of a monster or a bonus box, step by step: its ground probe looks down its
// column from the feet and takes the first floor (a block or a slope with an empty
// cell above) that is not above them, but no row above its own until it has arrived
// there; it falls at the arrival's pace, and leaves the bottom for the top.
class Drop {
public:
    // `startRow` is worked out from `feet`, so `feet` must stay declared before it, and the lift
    // must come after both. With 40 px cells, row 5 gives feet 240 and startRow 6, its row counted
    // from 1; the lift then puts the feet at -320.
    Drop(const LevelRecord& level, Cell cell, bool slopesCarry)
        : level(level), slopesCarry(slopesCarry), column(cell.second + 1),
          x(cell.second * kCellSize + 20.0), feet(cell.first * kCellSize + 40.0),
          startRow(static_cast<int>((feet - 35.0 + 40.0) * 0.025)) {
        feet -= kLift;
    }

    std::optional<Cell> Land() {
        for (int step = 0; step < kLongestDrop; ++step) {
            const int row = static_cast<int>((feet - 35.0 + 40.0) * 0.025);
            const int ground = Ground();
            // By now `row` is far past any start row, so `arrived` is set at the latest in this
            // step. On the next way down from the top, the platforms above the start row count as
            // floors too.
            if (feet > kWrapFeet) feet = -10.0;
            vy = std::min(vy + kFall, kMaxFall);
            if (feet > ground) {
                feet += vy;
            } else if (ground <= feet + vy) {
                // `ground` is the height of the floor's surface, and one pixel higher lies in the
                // cell that is stood in. A block whose top is at 280 gives 279 / 40, row 6, just
                // above it; a slope met at 300 gives row 7, the slope's own.
                return Cell{static_cast<int>(std::floor((ground - 1) / static_cast<double>(kCellSize))), column - 1};
            } else {
                feet += vy;
            }
            if (row >= startRow) arrived = true;
        }
        return std::nullopt;
    }

private:
    static constexpr double kLift = 560.0;
    static constexpr double kFall = 0.13;
    // Starting from 1.0 and gaining 0.13 a step, the speed reaches this cap on the 39th step.
    static constexpr double kMaxFall = 6.0;
    // The wrap of the tallest walker; where it happens does not change where it lands.
    static constexpr double kWrapFeet = 2 * 64 + 570.0;
    // Lies so far below the wrap height of 698 that no step can reach it, so it never counts as a
    // landing.
    static constexpr int kNoGround = 1539;
    // One pass from top to bottom takes about 118 steps at full speed, so this leaves room for
    // many passes before the drop is given up as endless.
    static constexpr int kLongestDrop = 2000;

    // Outside the level this gives a block, where TileAt gives an open cell. A floor in the top
    // row therefore has no empty cell above it, and nothing lands there.
    int Block(int c, int r) const {
        if (c < 1 || c > kLevelColumns || r < 1 || r > kLevelRows) return kBlockCell;
        return level.Tile(r - 1, c - 1);
    }

    int Ground() const {
        if (feet <= 0.0 || feet >= 539.0) return kNoGround;
        // `x` stays at the middle of the column, so this is 20 and a slope of either direction is
        // met halfway up its cell, at r * 40 - 20.
        const double dx = x - (column * kCellSize - kCellSize);
        int candidate = 0;
        // Rows count from 1 here, so a pixel y belongs to row (y + 40) / 40. With feet at 100, a
        // block in row 8 under an empty row 7 is found at p = 320 and gives 280, its top edge.
        for (int p = static_cast<int>(feet) + 39; p <= 578; ++p) {
            const int r = p / kCellSize;
            if (arrived || r >= startRow) {
                const int cell = Block(column, r);
                if (cell == kBlockCell) candidate = r * kCellSize - kCellSize;
                else if (cell == kDiagRlUp && slopesCarry) candidate = static_cast<int>(r * kCellSize - dx);
                else if (cell == kDiagLrUp && slopesCarry) candidate = static_cast<int>(dx + r * kCellSize - kCellSize);
                else if (cell == kEmptyCell) candidate = 0;
            }
            if (candidate >= feet && Block(column, r - 1) == kEmptyCell) return candidate;
        }
        return kNoGround;
    }

    const LevelRecord& level;
    bool slopesCarry;
    int column;  // of the bordered grid
    double x, feet;
    int startRow;
    double vy = 1.0;
    bool arrived = false;
};

}  // namespace

std::optional<Cell> DropLanding(const LevelRecord& level, Cell cell, bool slopesCarry) {
    return Drop(level, cell, slopesCarry).Land();
}

// Works through the global level: SetLevel replaces whatever level was set, and everything is
// emptied afterwards, so a test that needs its own level must set it again. A point at (140, 240)
// becomes row 5, column 3.
std::vector<Cell> BonusBoxCells(const LevelRecord& level) {
    SetLevel(level);
    std::vector<Cell> cells;
    for (const GridPoint& point : BonusBoxPoints) cells.push_back({point.y / kCellSize - 1, (point.x - 20) / kCellSize});
    Level = TileGrid{};
    ObjectGrid = LayerGrid{};
    MarkerGrid = LayerGrid{};
    LevelEndPoints.clear();
    BonusBoxPoints.clear();
    return cells;
}

std::vector<Cell> ObjectCells(const LevelRecord& level, bool (*match)(int code)) {
    std::vector<Cell> cells;
    for (int r = 0; r < kRows; ++r)
        for (int c = 0; c < kColumns; ++c)
            if (match(level.Object(r, c))) cells.push_back({r, c});
    return cells;
}

std::vector<Cell> MarkerCells(const LevelRecord& level) {
    std::vector<Cell> cells;
    for (int r = 0; r < kRows; ++r)
        for (int c = 0; c < kColumns; ++c)
            if (level.Marker(r, c) == 1) cells.push_back({r, c});
    return cells;
}

std::string Picture(const LevelRecord& level, const CellSet* marked) {
    static const char kTiles[] = ".#7\\F/";
    std::string out;
    for (int r = 0; r < kRows; ++r) {
        for (int c = 0; c < kColumns; ++c) {
            const int tile = level.Tile(r, c);
            const int object = level.Object(r, c);
            // Later signs win over the tile: hero, boss, monster, then marker. The ':' of a marked
            // cell only replaces '.', so reached slopes keep their tile's sign.
            char ch = tile < 6 ? kTiles[tile] : '?';
            if (object == kHeroStartCode) ch = '@';
            else if (IsBossCode(object)) ch = 'X';
            else if (IsMonsterCode(object)) ch = 'm';
            else if (level.Marker(r, c) == 1) ch = '+';
            else if (marked && marked->Has({r, c}) && ch == '.') ch = ':';
            out += ch;
        }
        out += '\n';
    }
    return out;
}

LevelRecord RecordOf(const std::vector<std::string>& rows) {
    const auto code = [](const std::vector<levelc::CellSymbol>& symbols, char c) {
        for (const levelc::CellSymbol& s : symbols)
            if (s.symbol == c) return s.code;
        // The failure does not stop the test: the cell gets code 0 and reading goes on, so one run
        // reports every unknown symbol.
        ADD_FAILURE() << "no symbol " << c;
        return std::uint16_t{0};
    };
    LevelRecord record;
    for (int r = 0; r < kLevelRows; ++r) {
        std::istringstream fields(rows[static_cast<std::size_t>(r)]);
        std::string tiles, objects;
        fields >> tiles >> objects;
        for (int c = 0; c < kLevelColumns; ++c) {
            const auto i = static_cast<std::size_t>(c);
            // The tiles text must have a character for each column, as its length is not checked;
            // only the objects may be short or absent.
            record.values[LevelRecord::Cell(LevelRecord::kTileLayer, r, c)] = code(levelc::TileSymbols(), tiles[i]);
            if (i < objects.size())
                record.values[LevelRecord::Cell(LevelRecord::kObjectLayer, r, c)] = code(levelc::ObjectSymbols(), objects[i]);
        }
    }
    return record;
}

}  // namespace test
