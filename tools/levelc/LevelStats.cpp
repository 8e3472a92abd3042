// levelstats: measures the level sources the way a designer looks at a set of levels:
// how many layouts there are, how many leave the top of the screen empty, are their own
// mirror image, start the hero at the same place, use slopes and drops through the
// bottom, how close the nearest two come, and how many monsters each level brings
// along each stage on each difficulty.
//
//   levelstats SOURCE...

#include <algorithm>
#include <array>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "LevelSource.h"
#include "OutputFile.h"

namespace {

using levelc::kColumns;
using levelc::kRows;

constexpr int kHeroStart = 5;
constexpr int kTopRows = 5;  // the top third of the screen: rows 0 to 4
constexpr std::array<const char*, 3> kDifficulties = {"easy", "normal", "hard"};
constexpr std::array<const char*, 7> kKinds = {"Red", "Green", "Dog", "Bird", "Tusk", "Tornado", "Bomber"};

std::uint16_t Tile(const levelc::Level& level, int r, int c) {
    return level.tiles[static_cast<std::size_t>(r * kColumns + c)];
}

// The tile a cell shows in the mirror image: slopes and diagonals turn round.
std::uint16_t Mirrored(std::uint16_t tile) {
    switch (tile) {
        case 2: return 4;
        case 4: return 2;
        case 3: return 5;
        case 5: return 3;
        default: return tile;
    }
}

// Cells in which two layouts differ, the second as it is or (`turned`) mirrored.
int Difference(const levelc::Level& a, const levelc::Level& b, bool turned) {
    int cells = 0;
    for (int r = 0; r < kRows; ++r)
        for (int c = 0; c < kColumns; ++c)
            cells += Tile(a, r, c) != (turned ? Mirrored(Tile(b, r, kColumns - 1 - c)) : Tile(b, r, c));
    return cells;
}

bool IsOwnMirror(const levelc::Level& level) {
    for (int r = 0; r < kRows; ++r)
        for (int c = 0; c < kColumns; ++c)
            if (Tile(level, r, c) != Mirrored(Tile(level, r, kColumns - 1 - c))) return false;
    return true;
}

bool UsesTopRows(const levelc::Level& level) {
    for (int r = 0; r < kTopRows; ++r)
        for (int c = 0; c < kColumns; ++c)
            if (Tile(level, r, c) != 0) return true;
    return false;
}

bool HasSlope(const levelc::Level& level) {
    for (std::uint16_t t : level.tiles)
        if (t >= 2 && t <= 5) return true;
    return false;
}

bool HasBottomHole(const levelc::Level& level) {
    for (int c = 0; c < kColumns; ++c)
        if (Tile(level, kRows - 1, c) == 0) return true;
    return false;
}

std::pair<int, int> HeroStart(const levelc::Level& level) {
    for (int r = 0; r < kRows; ++r)
        for (int c = 0; c < kColumns; ++c)
            if (level.objects[static_cast<std::size_t>(r * kColumns + c)] == kHeroStart) return {r, c};
    return {-1, -1};
}

// The kind of a monster code, by the first word of what its symbol means; -1 for none.
int KindOf(std::uint16_t code) {
    for (const levelc::CellSymbol& symbol : levelc::ObjectSymbols()) {
        if (symbol.code != code) continue;
        const std::string meaning = symbol.meaning;
        const std::string word = meaning.substr(0, meaning.find(' '));
        for (std::size_t k = 0; k < kKinds.size(); ++k)
            if (word == kKinds[k]) return static_cast<int>(k);
    }
    return -1;
}

int Monsters(const levelc::Level& level) {
    int count = 0;
    for (std::uint16_t code : level.objects) count += KindOf(code) >= 0;
    return count;
}

std::string ReadSource(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw toolkit::ToolError(path, "cannot read the file");
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

int Measure(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: levelstats SOURCE...\n");
        return 2;
    }
    // levels[d][source] in order.
    std::array<std::vector<std::vector<levelc::Level>>, 3> levels;
    std::vector<std::string> names;
    for (int i = 1; i < argc; ++i) {
        const std::string text = ReadSource(argv[i]);
        names.push_back(argv[i]);
        for (std::size_t d = 0; d < kDifficulties.size(); ++d)
            levels[d].push_back(levelc::CompileLevelSource(text, argv[i], static_cast<levelc::Difficulty>(d + 1)));
    }

    // Layouts: the distinct tile layers with their hero start.
    std::vector<const levelc::Level*> layouts;
    int total = 0;
    for (const auto& source : levels)
        for (const auto& pack : source)
            for (const levelc::Level& level : pack) {
                ++total;
                const bool known = std::any_of(layouts.begin(), layouts.end(), [&](const levelc::Level* l) {
                    return l->tiles == level.tiles && HeroStart(*l) == HeroStart(level);
                });
                if (!known) layouts.push_back(&level);
            }
    int top = 0, mirrors = 0, slopes = 0, holes = 0;
    std::map<std::pair<int, int>, int> starts;
    for (const levelc::Level* l : layouts) {
        top += UsesTopRows(*l);
        mirrors += IsOwnMirror(*l);
        slopes += HasSlope(*l);
        holes += HasBottomHole(*l);
        ++starts[HeroStart(*l)];
    }
    const auto commonest = std::max_element(starts.begin(), starts.end(),
                                            [](const auto& a, const auto& b) { return a.second < b.second; });
    std::printf("%d levels, %zu layouts\n", total, layouts.size());
    std::printf("  blocks in the top rows 0 to %d: %d layouts\n", kTopRows - 1, top);
    std::printf("  their own left-right mirror: %d\n", mirrors);
    std::printf("  slopes or diagonals: %d\n", slopes);
    std::printf("  holes in the bottom row (drops to the top): %d\n", holes);
    std::printf("  hero starts: %zu places; the commonest, row %d column %d, in %d layouts\n", starts.size(),
                commonest->first.first, commonest->first.second, commonest->second);

    // The nearest pairs of layouts.
    for (bool turned : {false, true}) {
        int twins12 = 0, twins40 = 0, closest = kRows * kColumns;
        for (std::size_t i = 0; i < layouts.size(); ++i) {
            int nearest = kRows * kColumns;
            for (std::size_t j = 0; j < layouts.size(); ++j)
                if (i != j)
                    nearest = std::min({nearest, Difference(*layouts[i], *layouts[j], false),
                                        turned ? Difference(*layouts[i], *layouts[j], true) : nearest});
            twins12 += nearest <= 12;
            twins40 += nearest <= 40;
            closest = std::min(closest, nearest);
        }
        std::printf("  layouts with a twin%s within 12 cells: %d, within 40: %d; the closest two differ in %d\n",
                    turned ? " (or a twin's mirror image)" : "", twins12, twins40, closest);
    }

    for (std::size_t d = 0; d < kDifficulties.size(); ++d) {
        std::array<int, kKinds.size()> kinds{};
        int count = 0;
        std::printf("%s: monsters per level along each stage\n", kDifficulties[d]);
        for (std::size_t s = 0; s < levels[d].size(); ++s) {
            std::printf("  %-24s", names[s].substr(names[s].find_last_of('/') + 1).c_str());
            for (const levelc::Level& level : levels[d][s]) {
                std::printf(" %d", Monsters(level));
                count += Monsters(level);
                for (std::uint16_t code : level.objects)
                    if (KindOf(code) >= 0) ++kinds[static_cast<std::size_t>(KindOf(code))];
            }
            std::printf("\n");
        }
        std::printf("  %d monsters:", count);
        for (std::size_t k = 0; k < kKinds.size(); ++k) std::printf(" %s %d", kKinds[k], kinds[k]);
        std::printf("\n");
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) { return toolkit::RunTool("levelstats", Measure, argc, argv); }
