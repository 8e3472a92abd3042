// The monsters' pictures: every picture the seven monster kinds, the tornado's bullet
// and the bomber's bomb load is drawn, at the size the picture list gives, with a
// figure in every frame and clear space round it; and the frames the game relies on
// show what it expects (feet on the floor, the big snowball, the bomb handed over,
// the whirlwind leaving at the shot frame, the front view of the green's turn).

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "ImageFile.h"
#include "support/ArtPictures.h"
#include "kit/Registry.h"

namespace {

using test::Alpha;
using test::DrawPicture;

// A row of data/ANIMATIONS.md: the picture and how its record cuts it.
struct Contract {
    std::string picture, record;
    int frameWidth = 0, frameHeight = 0, inLine = 0, frames = 0, imageWidth = 0, imageHeight = 0;
};

std::vector<std::string> Cells(const std::string& line) {
    std::vector<std::string> cells;
    std::stringstream in(line.substr(1));
    for (std::string cell; std::getline(in, cell, '|');) {
        const size_t first = cell.find_first_not_of(' '), last = cell.find_last_not_of(' ');
        cells.push_back(first == std::string::npos ? "" : cell.substr(first, last - first + 1));
    }
    return cells;
}

// Every row; a picture drawn with two records (the bomb's blast) has two rows that agree.
std::vector<Contract> ReadContractRows() {
    std::vector<Contract> rows;
    std::ifstream in(POMKA_SOURCE_DIR "/data/ANIMATIONS.md");
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("| `", 0) != 0) continue;
        const std::vector<std::string> c = Cells(line);
        if (c.size() < 6 || c[1].find(".ini [") == std::string::npos) continue;
        Contract row;
        row.picture = c[0].substr(1, c[0].find('`', 1) - 1);
        row.record = c[1];
        std::sscanf(c[2].c_str(), "%dx%d", &row.frameWidth, &row.frameHeight);
        row.inLine = std::atoi(c[3].c_str());
        row.frames = std::atoi(c[4].c_str()) + 1;
        std::sscanf(c[5].c_str(), "%dx%d", &row.imageWidth, &row.imageHeight);
        rows.push_back(row);
    }
    return rows;
}

std::map<std::string, Contract> ReadContracts() {
    std::map<std::string, Contract> byPicture;
    for (const Contract& row : ReadContractRows()) byPicture[row.picture] = row;
    return byPicture;
}

// The lines of data/pictures/monsters.list: picture name and the game's path.
std::vector<std::pair<std::string, std::string>> ReadList() {
    std::vector<std::pair<std::string, std::string>> rows;
    std::ifstream in(POMKA_SOURCE_DIR "/data/pictures/monsters.list");
    const std::regex line(R"(^\s*([a-z0-9-]+)\s+(\S+)\s*$)");
    for (std::string text; std::getline(in, text);) {
        std::smatch m;
        if (!text.empty() && text[0] != '#' && std::regex_match(text, m, line)) rows.emplace_back(m[1], m[2]);
    }
    return rows;
}

struct Cell {
    int x, y, w, h;
};

Cell CellOf(const Contract& c, int k) {
    return {k % c.inLine * c.frameWidth, k / c.inLine * c.frameHeight, c.frameWidth, c.frameHeight};
}

int OpaqueIn(const toolkit::Image& image, Cell cell, int least = 64) {
    int n = 0;
    for (int y = cell.y; y < cell.y + cell.h; ++y)
        for (int x = cell.x; x < cell.x + cell.w; ++x) n += Alpha(image.at(x, y)) >= least;
    return n;
}

// The settings files whose pictures this set draws.
const std::set<std::string> kOwnSettings = {"RedMonster.ini",   "GreenMonster.ini",    "Monster_Dog.ini",
                                            "Monster_Bird.ini", "Monster_Tusk.ini",    "Monster_Tornado.ini",
                                            "TornadoBullet.ini", "Monster_Bomber.ini", "BomberBomb.ini"};

TEST(MonsterPictures, EveryPictureTheKindsLoadIsDrawn) {
    std::set<std::string> listed;
    for (const auto& [name, path] : ReadList()) listed.insert(path);
    int owned = 0;
    for (const Contract& row : ReadContractRows()) {
        const std::string file = row.record.substr(0, row.record.find(' '));
        if (!kOwnSettings.count(file)) continue;
        ++owned;
        EXPECT_TRUE(listed.count(row.picture)) << row.picture << " (" << row.record << ") is not in monsters.list";
    }
    EXPECT_EQ(owned, 87);
    EXPECT_EQ(listed.size(), 87u);
}

// Every frame: drawn at the contract's size, something in each cell, see-through
// corners, and no colour left in transparent pixels.
TEST(MonsterPictures, EachIsDrawnToItsRecordWithAFigureInEveryFrame) {
    const auto contracts = ReadContracts();
    const auto list = ReadList();
    ASSERT_FALSE(list.empty());
    for (const auto& [name, path] : list) {
        SCOPED_TRACE(name);
        const auto it = contracts.find(path);
        ASSERT_NE(it, contracts.end()) << path << " has no row in data/ANIMATIONS.md";
        const Contract& c = it->second;
        const toolkit::Image image = DrawPicture(name);
        ASSERT_EQ(image.width, c.imageWidth);
        ASSERT_EQ(image.height, c.imageHeight);
        for (std::uint32_t p : image.pixels) {
            if (Alpha(p) == 0) {
                ASSERT_EQ(p, 0u) << "a transparent pixel keeps a colour";
            }
        }
        for (int k = 0; k < c.frames; ++k) {
            const Cell cell = CellOf(c, k);
            EXPECT_GE(OpaqueIn(image, cell), std::max(12, cell.w * cell.h / 160)) << "frame " << k << " is empty";
            EXPECT_LT(OpaqueIn(image, cell, 1), cell.w * cell.h * 3 / 4) << "frame " << k << " fills its cell";
            for (auto [x, y] : {std::pair{0, 0}, {cell.w - 1, 0}, {0, cell.h - 1}, {cell.w - 1, cell.h - 1}}) {
                EXPECT_EQ(image.at(cell.x + x, cell.y + y), 0u) << "frame " << k << " corner " << x << "," << y;
            }
        }
        // The cells after the last frame stay empty.
        for (int k = c.frames; k < (c.imageHeight / c.frameHeight) * c.inLine; ++k) {
            EXPECT_EQ(OpaqueIn(image, CellOf(c, k), 1), 0) << "cell " << k << " past the last frame";
        }
    }
}

// Frames drawn standing on the floor in every frame: the game draws a monster's frame
// centred 32 px above its feet, so the feet are on the bottom row.
TEST(MonsterPictures, GroundedActionsStandOnTheBottomRowCentredAcross) {
    const std::vector<std::string> grounded = {
        "monster-red-run",          "monster-red-walk",        "monster-red-jump",        "monster-red-turn",
        "monster-red-wet",          "monster-red-frozen",      "monster-red-roll",        "monster-green-run",
        "monster-green-jump",       "monster-green-turn",      "monster-green-wet",       "monster-green-frozen",
        "monster-green-attack",     "monster-green-attackdown", "monster-dog-run",        "monster-dog-jump",
        "monster-dog-jumpdown",     "monster-dog-stand",       "monster-dog-turn",        "monster-dog-wet",
        "monster-dog-frozen",       "monster-bird-jump",       "monster-bird-stand",      "monster-bird-wet",
        "monster-bird-frozen",      "monster-tusk-run",        "monster-tusk-jump",       "monster-tusk-turn",
        "monster-tusk-wet",         "monster-tusk-frozen",     "monster-tornado-run",     "monster-tornado-stand",
        "monster-tornado-jump",     "monster-tornado-turn",    "monster-tornado-wet",     "monster-tornado-frozen",
        "monster-tornado-shot",     "monster-bomber-run",      "monster-bomber-jump",     "monster-bomber-jumpdown",
        "monster-bomber-turn",      "monster-bomber-wet",      "monster-bomber-frozen",   "monster-bomber-setbomb",
        "monster-bomber-bomb",
    };
    for (const std::string& name : grounded) {
        SCOPED_TRACE(name);
        const toolkit::Image image = DrawPicture(name);
        const int frames = image.width / 64 * (image.height / 64);
        for (int k = 0; k < frames; ++k) {
            const int cx = k % (image.width / 64) * 64, cy = k / (image.width / 64) * 64;
            if (OpaqueIn(image, {cx, cy, 64, 64}, 1) == 0) continue;  // past the last frame
            int onFloor = 0;
            long sumX = 0, count = 0;
            for (int x = 0; x < 64; ++x) {
                onFloor += Alpha(image.at(cx + x, cy + 63)) >= 128;
                for (int y = 0; y < 64; ++y) {
                    if (Alpha(image.at(cx + x, cy + y)) >= 128) sumX += x, ++count;
                }
            }
            EXPECT_GE(onFloor, 3) << "frame " << k << " does not stand on the bottom row";
            ASSERT_GT(count, 0);
            EXPECT_NEAR(static_cast<double>(sumX) / count, 31.5, 8) << "frame " << k << " is not centred across";
        }
    }
}

// The last freezing stage is the big snowball: a white ball about 44 px across on the
// floor, as BigSnowball.dds shows it the step after.
TEST(MonsterPictures, FullyFrozenIsTheBigSnowball) {
    for (const char* kind : {"red", "green", "dog", "bird", "tusk", "tornado", "bomber"}) {
        SCOPED_TRACE(kind);
        const toolkit::Image image = DrawPicture(std::string("monster-") + kind + "-frozen");
        ASSERT_EQ(image.width, 256);
        // Frame 4 is the first of the second row.
        auto whiteAt = [&](int frameX, int frameY, int x, int y) {
            const std::uint32_t p = image.at(frameX + x, frameY + y);
            return Alpha(p) == 255 && ((p >> 16) & 0xFF) > 200 && ((p >> 8) & 0xFF) > 200 && (p & 0xFF) > 220;
        };
        int white = 0, inside = 0;
        for (int y = 24; y < 56; ++y) {
            for (int x = 16; x < 48; ++x) {
                if ((x - 32) * (x - 32) + (y - 40) * (y - 40) > 15 * 15) continue;
                ++inside;
                white += whiteAt(0, 64, x, y);
            }
        }
        EXPECT_GT(white, inside * 8 / 10) << "the last stage is not a white ball";
        // It is about 44 px across: opaque out to 21 px from its middle, clear beyond 25.
        for (int dx : {-21, 21}) EXPECT_EQ(Alpha(image.at(32 + dx, 64 + 40)), 255) << dx;
        for (int dx : {-27, 27}) EXPECT_LT(Alpha(image.at(32 + dx, 64 + 24)), 255) << dx;
        // The first stage still shows the monster, not a ball.
        int whiteFirst = 0;
        for (int y = 24; y < 56; ++y)
            for (int x = 16; x < 48; ++x) whiteFirst += whiteAt(0, 0, x, y);
        EXPECT_LT(whiteFirst, inside / 2);
    }
}

TEST(MonsterPictures, TheBombPutDownIsTheBombThatStays) {
    const toolkit::Image drop = DrawPicture("monster-bomber-bombdrop");
    const toolkit::Image bomb = DrawPicture("monster-bomber-bomb");
    ASSERT_EQ(drop.height, 192);
    ASSERT_EQ(bomb.height, 64);
    // BombDrop frame 11 (last row, last column) against Bomb frame 0.
    int differing = 0;
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) differing += drop.at(192 + x, 128 + y) != bomb.at(x, y);
    EXPECT_EQ(differing, 0);
}

TEST(MonsterPictures, TheTornadoLetsItsWhirlwindGoAtTheShotFrame) {
    // The bullet starts 20 px ahead of and 13 px above the frame centre: (52, 19).
    const toolkit::Image shot = DrawPicture("monster-tornado-shot");
    ASSERT_EQ(shot.width, 256);
    auto near = [&](int k) {
        const int fx = k % 4 * 64, fy = k / 4 * 64;
        int n = 0;
        for (int y = 13; y <= 25; ++y)
            for (int x = 49; x <= 59; ++x) n += Alpha(shot.at(fx + x, fy + y)) >= 128;
        return n;
    };
    EXPECT_GT(near(21), 40) << "the whirlwind is not held where the bullet starts";
    EXPECT_LT(near(26), 10) << "the whirlwind is still there after the shot";
}

// How alike a frame's silhouette is to its own mirror image, 0..1.
double Symmetry(const toolkit::Image& image, int fx, int fy) {
    int both = 0, either = 0;
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x) {
            const bool a = Alpha(image.at(fx + x, fy + y)) >= 128, b = Alpha(image.at(fx + 63 - x, fy + y)) >= 128;
            both += a && b;
            either += a || b;
        }
    }
    return either ? static_cast<double>(both) / either : 0;
}

TEST(MonsterPictures, TheGreenFacesTheViewerHalfwayThroughItsTurnAndToSpitDown) {
    const toolkit::Image turn = DrawPicture("monster-green-turn");
    EXPECT_GT(Symmetry(turn, 3 * 64, 3 * 64), 0.92) << "frame 15";
    EXPECT_LT(Symmetry(turn, 0, 0), 0.85) << "frame 0 faces right";
    const toolkit::Image down = DrawPicture("monster-green-attackdown");
    EXPECT_GT(Symmetry(down, 0, 0), 0.92) << "AttackDown frame 0";
}

}  // namespace
