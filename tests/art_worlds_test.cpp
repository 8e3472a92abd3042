// The worlds' scenery as the World draws it: each picture at the size it is cut
// from, the far strip joining where it repeats, the near background covering the
// screen wherever the far strip does not show through, the block tiles solid on the
// sides they join and meeting their neighbours without a seam, the diagonal blocks
// continuing the ground, and the ambient sprite's strip matching its records.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>

#include "ImageFile.h"
#include "support/ArtPictures.h"
#include "kit/Registry.h"
#include "kit/Strip.h"
#include "pictures/WorldArt.h"
#include "platform/profile.h"

namespace {

using test::Alpha;
using test::DrawPicture;

namespace scenery = art::scenery;

// The largest difference of one channel between two pixels.
int Distance(std::uint32_t a, std::uint32_t b) {
    int d = 0;
    for (int shift : {0, 8, 16, 24}) d = std::max(d, std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF)));
    return d;
}

struct WorldCase {
    const char* key;
    int folder;  // the world's folder under Data\Game\Worlds
};
void PrintTo(const WorldCase& c, std::ostream* os) { *os << c.key; }

class WorldPictureTest : public ::testing::TestWithParam<WorldCase> {
protected:
    std::string Name(const std::string& suffix) const { return std::string(GetParam().key) + "-" + suffix; }
};

TEST_P(WorldPictureTest, FarStripIsOpaqueAndJoinsWhereItRepeats) {
    const toolkit::Image far = DrawPicture(Name("far"));
    ASSERT_EQ(far.width, scenery::kFarWidth);
    ASSERT_EQ(far.height, scenery::kFarHeight);
    for (int y = 0; y < scenery::kFarShown; ++y) {
        for (int x = 0; x < far.width; ++x) ASSERT_EQ(Alpha(far.at(x, y)), 255) << x << "," << y;
    }
    // Column 1023 is followed on screen by column 0: the step between them must be no
    // rougher than the roughest step between neighbouring columns inside the strip.
    auto step = [&](int a, int b) {
        double sum = 0;
        for (int y = 0; y < scenery::kFarShown; ++y) sum += Distance(far.at(a, y), far.at(b, y));
        return sum / scenery::kFarShown;
    };
    double roughest = 0;
    for (int x = 0; x + 1 < far.width; ++x) roughest = std::max(roughest, step(x, x + 1));
    const double seam = step(far.width - 1, 0);
    EXPECT_LE(seam, roughest);
    EXPECT_LT(seam, 12.0) << "the strip does not repeat";
}

TEST_P(WorldPictureTest, NearBackgroundCoversAllButTheSky) {
    const toolkit::Image near = DrawPicture(Name("near"));
    ASSERT_EQ(near.width, scenery::kNearWidth);
    ASSERT_EQ(near.height, scenery::kNearHeight);
    int seeThrough = 0;
    for (int y = 0; y < near.height; ++y) {
        for (int x = 0; x < near.width; ++x) {
            const std::uint32_t p = near.at(x, y);
            if (y >= scenery::kNearSkyEnd) {
                ASSERT_EQ(Alpha(p), 255) << "the screen is never cleared here: " << x << "," << y;
            } else if (Alpha(p) < 255) {
                ++seeThrough;
            }
            if (Alpha(p) == 0) { ASSERT_EQ(p, 0u) << "a transparent pixel keeps a colour: " << x << "," << y; }
        }
    }
    // The far strip and the back bubbles must show somewhere above.
    EXPECT_GT(seeThrough, near.width * 40);
}

TEST_P(WorldPictureTest, TilesAreSolidOnTheSidesTheyJoinAndRoundWhereTwoSidesAreOpen) {
    const toolkit::Image strip = DrawPicture(Name("blocks"));
    ASSERT_EQ(strip.width, scenery::kCell * scenery::kTiles);
    ASSERT_EQ(strip.height, scenery::kCell);
    const int last = scenery::kCell - 1;
    for (int i = 0; i < scenery::kTiles; ++i) {
        const scenery::Joins& j = scenery::kTileJoins[i];
        auto at = [&](int x, int y) { return strip.at(i * scenery::kCell + x, y); };
        for (int k = 0; k <= last; ++k) {
            if (j.up) { EXPECT_EQ(Alpha(at(k, 0)), 255) << "tile " << i << " top " << k; }
            if (j.down) { EXPECT_EQ(Alpha(at(k, last)), 255) << "tile " << i << " bottom " << k; }
            if (j.left) { EXPECT_EQ(Alpha(at(0, k)), 255) << "tile " << i << " left " << k; }
            if (j.right) { EXPECT_EQ(Alpha(at(last, k)), 255) << "tile " << i << " right " << k; }
        }
        // Inside the outline every tile is solid ground.
        for (int y = 5; y <= last - 5; ++y) {
            for (int x = 5; x <= last - 5; ++x) ASSERT_EQ(Alpha(at(x, y)), 255) << "tile " << i << " " << x << "," << y;
        }
        // The middle of an open side is its outline; a corner between two open sides
        // is rounded off.
        if (!j.up) { EXPECT_EQ(Alpha(at(20, 0)), 255) << "tile " << i; }
        if (!j.left) { EXPECT_EQ(Alpha(at(0, 20)), 255) << "tile " << i; }
        if (!j.up && !j.left) { EXPECT_EQ(at(0, 0), 0u) << "tile " << i; }
        if (!j.up && !j.right) { EXPECT_EQ(at(last, 0), 0u) << "tile " << i; }
        if (!j.down && !j.left) { EXPECT_EQ(at(0, last), 0u) << "tile " << i; }
        if (!j.down && !j.right) { EXPECT_EQ(at(last, last), 0u) << "tile " << i; }
    }
}

TEST_P(WorldPictureTest, TilesSideBySideMeetWithoutASeam) {
    const toolkit::Image strip = DrawPicture(Name("blocks"));
    ASSERT_EQ(strip.width, scenery::kCell * scenery::kTiles);
    const int last = scenery::kCell - 1;
    auto px = [&](int tile, int x, int y) { return strip.at(tile * scenery::kCell + x, y); };
    // How rough a step between neighbouring columns or rows may be: the roughest one
    // inside the solid tile (15), which the material itself has.
    auto columnStep = [&](int a, int xa, int b, int xb) {
        double sum = 0;
        for (int y = 0; y <= last; ++y) sum += Distance(px(a, xa, y), px(b, xb, y));
        return sum / scenery::kCell;
    };
    auto rowStep = [&](int a, int ya, int b, int yb) {
        double sum = 0;
        for (int x = 0; x <= last; ++x) sum += Distance(px(a, x, ya), px(b, x, yb));
        return sum / scenery::kCell;
    };
    double roughest = 0;
    for (int k = 0; k < last; ++k) roughest = std::max({roughest, columnStep(15, k, 15, k + 1), rowStep(15, k, 15, k + 1)});
    // Tiles that meet on a joined side, and agree on the sides along it (where they
    // do not, one of them turns an inner corner), run into each other.
    int pairs = 0;
    for (int a = 0; a < scenery::kTiles; ++a) {
        for (int b = 0; b < scenery::kTiles; ++b) {
            const scenery::Joins &ja = scenery::kTileJoins[a], &jb = scenery::kTileJoins[b];
            if (ja.right && jb.left && ja.up == jb.up && ja.down == jb.down) {
                EXPECT_LE(columnStep(a, last, b, 0), roughest * 1.25) << "tile " << a << " left of tile " << b;
                ++pairs;
            }
            if (ja.down && jb.up && ja.left == jb.left && ja.right == jb.right) {
                EXPECT_LE(rowStep(a, last, b, 0), roughest * 1.25) << "tile " << a << " above tile " << b;
                ++pairs;
            }
        }
    }
    EXPECT_EQ(pairs, 32);
    // A joined side shows the plain material, as the solid tile does, along its middle
    // (its ends may carry the cap or rim of an open side next to it).
    for (int i = 0; i < scenery::kTiles; ++i) {
        const scenery::Joins& j = scenery::kTileJoins[i];
        for (int k = 16; k <= 24; ++k) {
            if (j.up) { EXPECT_LE(Distance(px(i, k, 0), px(15, k, 0)), 2) << "tile " << i << " top " << k; }
            if (j.down) { EXPECT_LE(Distance(px(i, k, last), px(15, k, last)), 2) << "tile " << i << " bottom " << k; }
            if (j.left) { EXPECT_LE(Distance(px(i, 0, k), px(15, 0, k)), 2) << "tile " << i << " left " << k; }
            if (j.right) { EXPECT_LE(Distance(px(i, last, k), px(15, last, k)), 2) << "tile " << i << " right " << k; }
        }
    }
}

TEST_P(WorldPictureTest, DiagonalBlocksFillTheirHalfAndContinueTheGround) {
    const toolkit::Image strip = DrawPicture(Name("blocks"));
    ASSERT_EQ(strip.width, scenery::kCell * scenery::kTiles);
    auto solid = [&](int x, int y) { return strip.at(15 * scenery::kCell + x, y); };
    const int last = scenery::kCell - 1;
    struct Diagonal {
        const char* suffix;
        int filledX, filledY, emptyX, emptyY;  // a corner inside the filled half, one in the empty half
        bool top, bottom, left, right;         // its solid sides
    };
    const Diagonal diagonals[] = {
        {"diag-lr-down", last, 0, 0, last, true, false, false, true},
        {"diag-lr-up", 0, last, last, 0, false, true, true, false},
        {"diag-rl-down", 0, 0, last, last, true, false, true, false},
        {"diag-rl-up", last, last, 0, 0, false, true, false, true},
    };
    for (const Diagonal& d : diagonals) {
        SCOPED_TRACE(d.suffix);
        const toolkit::Image block = DrawPicture(Name(d.suffix));
        ASSERT_EQ(block.width, scenery::kCell);
        ASSERT_EQ(block.height, scenery::kCell);
        EXPECT_EQ(Alpha(block.at(d.filledX, d.filledY)), 255);
        EXPECT_EQ(block.at(d.emptyX, d.emptyY), 0u);
        // Along a solid side, away from the end the slanted side reaches, the block
        // shows the same ground as the solid tile beside it.
        // k counts from the far end of each side towards the slanted end.
        const int from = 16;  // the snow on a slope reaches this far down its side
        for (int k = 0; k < scenery::kCell - from; ++k) {
            if (d.top) { EXPECT_LE(Distance(block.at(d.left ? k : last - k, 0), solid(d.left ? k : last - k, 0)), 8) << k; }
            if (d.bottom) { EXPECT_LE(Distance(block.at(d.left ? k : last - k, last), solid(d.left ? k : last - k, last)), 8) << k; }
            if (d.left) { EXPECT_LE(Distance(block.at(0, d.top ? k : last - k), solid(0, d.top ? k : last - k)), 8) << k; }
            if (d.right) { EXPECT_LE(Distance(block.at(last, d.top ? k : last - k), solid(last, d.top ? k : last - k)), 8) << k; }
        }
    }
}

// --- The ambient sprite -------------------------------------------------------------

// The records each world's strip needs, as data/pictures/worlds-bubbles.txt gives
// them for Level.ini: key to value.
std::map<std::string, std::string> BubbleRecords() {
    std::map<std::string, std::string> records;
    std::ifstream in(POMKA_SOURCE_DIR "/data/pictures/worlds-bubbles.txt");
    EXPECT_TRUE(in) << "data/pictures/worlds-bubbles.txt is missing";
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream words(line);
        for (std::string word; words >> word;) {
            const size_t eq = word.find('=');
            if (eq != std::string::npos) records[word.substr(0, eq)] = word.substr(eq + 1);
        }
    }
    return records;
}

TEST_P(WorldPictureTest, BubbleStripHoldsEveryFrameItsRecordNames) {
    const toolkit::Image strip = DrawPicture(Name("bubble"));
    auto records = BubbleRecords();
    const std::string prefix = "Bubble" + std::to_string(GetParam().folder) + "_";
    for (const char* key : {"NumFrames", "FramesInLine", "Frame", "FrameWidth", "FrameHeight", "AnimSpeed"})
        ASSERT_EQ(records.count(prefix + key), 1u) << prefix << key;
    const int numFrames = std::stoi(records[prefix + "NumFrames"]), inLine = std::stoi(records[prefix + "FramesInLine"]);
    const int fw = std::stoi(records[prefix + "FrameWidth"]), fh = std::stoi(records[prefix + "FrameHeight"]);
    // The loader cuts the strip into squares as wide as the picture.
    ASSERT_GT(fw, 0);
    ASSERT_GT(fh, 0);
    EXPECT_EQ(strip.width & (strip.width - 1), 0) << "the strip's width must be a power of two";
    EXPECT_EQ(inLine, strip.width / fw);
    EXPECT_EQ(strip.width % fh, 0);
    const int perBlock = (strip.width / fw) * (strip.width / fh);
    const int lastRowTop = numFrames / perBlock * strip.width + numFrames % perBlock / inLine * fh;
    EXPECT_GE(strip.height, lastRowTop + fh) << "frame " << numFrames << " lies below the picture";
    // A new bubble rests and never starts by blinking; the blink must end.
    EXPECT_EQ(std::stoi(records[prefix + "Frame"]), numFrames);
    EXPECT_GT(std::atof(records[prefix + "AnimSpeed"].c_str()), 0.0);
    // Each frame is drawn turned and scaled about its centre: it must fit inside its
    // cell, with something to see in the middle.
    const art::StripLayout layout = art::StripLayout::Of(strip.width, fw, fh, numFrames + 1);
    for (int k = 0; k <= numFrames; ++k) {
        const int x0 = layout.FrameX(k), y0 = layout.FrameY(k);
        for (int t = 0; t < fw; ++t) {
            ASSERT_EQ(strip.at(x0 + t, y0), 0u) << "frame " << k;
            ASSERT_EQ(strip.at(x0 + t, y0 + fh - 1), 0u) << "frame " << k;
        }
        for (int t = 0; t < fh; ++t) {
            ASSERT_EQ(strip.at(x0, y0 + t), 0u) << "frame " << k;
            ASSERT_EQ(strip.at(x0 + fw - 1, y0 + t), 0u) << "frame " << k;
        }
        EXPECT_GT(Alpha(strip.at(x0 + fw / 2, y0 + fh / 2)), 64) << "frame " << k;
    }
}

TEST_P(WorldPictureTest, LevelSettingsCarryTheBubbleRecords) {
    const std::string levelIni = POMKA_SOURCE_DIR "/data/Config/Level.ini";
    if (!std::filesystem::exists(levelIni)) GTEST_SKIP() << "no Level.ini yet";
    auto records = BubbleRecords();
    const std::string prefix = "Bubble" + std::to_string(GetParam().folder) + "_";
    for (const char* key : {"NumFrames", "FramesInLine", "Frame", "FrameWidth", "FrameHeight", "AnimSpeed"}) {
        const std::string value = platform::ProfileGetString("LEVEL", prefix + key, "", levelIni);
        if (std::string(key) == "AnimSpeed") { EXPECT_DOUBLE_EQ(std::atof(value.c_str()), std::atof(records[prefix + key].c_str())) << key; }
        else EXPECT_EQ(value, records[prefix + key]) << prefix << key;
    }
}

INSTANTIATE_TEST_SUITE_P(Worlds, WorldPictureTest,
                         ::testing::Values(WorldCase{"meadow", 1}, WorldCase{"caverns", 2}, WorldCase{"aurora", 3},
                                           WorldCase{"peaks", 4}),
                         [](const auto& info) { return std::string(info.param.key); });

TEST(WorldPictures, TileTableIsTheAutoTileRule) {
    // Index = the joined sides, as the game's rule numbers them: each combination once.
    std::set<int> seen;
    for (int i = 0; i < scenery::kTiles; ++i) {
        const scenery::Joins& j = scenery::kTileJoins[i];
        seen.insert(j.up * 8 + j.down * 4 + j.left * 2 + j.right);
    }
    EXPECT_EQ(seen.size(), 16u);
    struct { int index; bool up, down, left, right; } rows[] = {
        {0, false, false, false, false}, {1, true, false, false, false}, {2, false, false, false, true},
        {3, false, true, false, false},  {4, false, false, true, false}, {9, false, false, true, true},
        {10, true, true, false, false},  {13, false, true, true, true},  {15, true, true, true, true}};
    for (auto r : rows) {
        const scenery::Joins& j = scenery::kTileJoins[r.index];
        EXPECT_EQ(j.up, r.up) << r.index;
        EXPECT_EQ(j.down, r.down) << r.index;
        EXPECT_EQ(j.left, r.left) << r.index;
        EXPECT_EQ(j.right, r.right) << r.index;
    }
}

TEST(WorldPictures, EachWorldFileIsListedUnderItsFolder) {
    std::ifstream in(POMKA_SOURCE_DIR "/data/pictures/worlds.list");
    ASSERT_TRUE(in);
    std::map<std::string, std::string> listed;
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream words(line);
        std::string name, path;
        words >> name >> path;
        listed[name] = path;
    }
    const std::pair<const char*, const char*> files[] = {
        {"far", "BackGround\\BackGround1.dds"},     {"near", "BackGround\\BackGround2.dds"},
        {"bubble", "BackGround\\Bubble.dds"},       {"blocks", "Blocks\\Block.tga"},
        {"diag-lr-down", "Blocks\\DiagBlock_lr_down.tga"}, {"diag-lr-up", "Blocks\\DiagBlock_lr_up.tga"},
        {"diag-rl-down", "Blocks\\DiagBlock_rl_down.tga"}, {"diag-rl-up", "Blocks\\DiagBlock_rl_up.tga"}};
    int folder = 1;
    for (const char* key : {"meadow", "caverns", "aurora", "peaks"}) {
        for (const auto& [suffix, file] : files) {
            const std::string name = std::string(key) + "-" + suffix;
            EXPECT_EQ(listed[name], "Data\\Game\\Worlds\\" + std::to_string(folder) + "\\" + file) << name;
        }
        ++folder;
    }
    EXPECT_EQ(listed.size(), 32u);
}

}  // namespace
