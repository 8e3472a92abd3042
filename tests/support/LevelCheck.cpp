#include "support/LevelCheck.h"

#include <cstdlib>
#include <deque>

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

template <class Moves>
Reach Explore(const LevelRecord& level, Cell start, Moves moves) {
    Reach reach;
    std::deque<Cell> queue;
    const auto visit = [&](Cell cell) {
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

bool IsMonsterCode(int code) {
    return (code >= 6 && code <= 29) || (code >= 38 && code <= 43);
}

bool IsBossCode(int code) { return code == 31 || code == 33 || code == 35 || code == 37; }

int TileAt(const LevelRecord& level, int row, int column) {
    if (column < 0 || column >= kColumns || row < 0 || row >= kRows) return 0;
    return level.Tile(row, column);
}

bool IsOpenTile(int code) { return code == 0 || code == 2 || code == 4; }
bool IsSlopeTile(int code) { return code == 3 || code == 5; }

bool IsSpot(const LevelRecord& level, int row, int column) {
    if (row < 0 || row >= kRows - 1 || column < 0 || column >= kColumns) return false;
    const int tile = TileAt(level, row, column);
    return IsSlopeTile(tile) || (IsOpenTile(tile) && TileAt(level, row + 1, column) == 1);
}

Reach HeroReach(const LevelRecord& level, Cell start, int jumpRows) {
    return Explore(level, start, [&](Cell cell, const auto& visit) {
        const auto [r, c] = cell;
        for (int r2 = r - jumpRows; r2 <= r; ++r2) {
            const int reach = r2 >= r - 1 ? 3 : 2;
            for (int c2 = c - reach; c2 <= c + reach; ++c2)
                if (IsSpot(level, r2, c2)) visit({r2, c2});
        }
    });
}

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

std::string Picture(const LevelRecord& level) {
    static const char kTiles[] = ".#7\\F/";
    std::string out;
    for (int r = 0; r < kRows; ++r) {
        for (int c = 0; c < kColumns; ++c) {
            const int tile = level.Tile(r, c);
            const int object = level.Object(r, c);
            char ch = tile < 6 ? kTiles[tile] : '?';
            if (object == kHeroStartCode) ch = '@';
            else if (IsBossCode(object)) ch = 'X';
            else if (IsMonsterCode(object)) ch = 'm';
            else if (level.Marker(r, c) == 1) ch = '+';
            out += ch;
        }
        out += '\n';
    }
    return out;
}

}  // namespace test
