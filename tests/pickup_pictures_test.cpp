// The pickup pictures (bonuses, treats, rewards, sparks, hint words, bonus boxes, the
// hurry-up clock, ghosts and the shots with their trails): each is drawn at the size
// its animation record cuts, with a figure in every frame that stays inside its cell,
// and placed where the game draws it (bonuses on the floor, the crate centred, the
// clock's body 28 px right of the middle, the fireball's head leading to the left).

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <string>

#include "ImageFile.h"
#include "support/ArtPictures.h"
#include "kit/Registry.h"
#include "kit/Strip.h"

namespace {

using test::Alpha;
using test::DrawPicture;

struct Cell {
    int x, y, w, h;
};

// The frame cells of a picture, as the game's loader cuts them.
std::vector<Cell> Cells(int imageWidth, int frameWidth, int frameHeight, int frames) {
    const art::StripLayout layout = art::StripLayout::Of(imageWidth, frameWidth, frameHeight, frames);
    std::vector<Cell> cells;
    for (int k = 0; k < frames; ++k) cells.push_back({layout.FrameX(k), layout.FrameY(k), frameWidth, frameHeight});
    return cells;
}

// Rows and columns of the cell's figure (alpha above half); empty when it has none.
struct Extent {
    int left = 1 << 20, top = 1 << 20, right = -1, bottom = -1;
    bool Empty() const { return right < 0; }
    double CentreX() const { return (left + right) / 2.0; }
    double CentreY() const { return (top + bottom) / 2.0; }
};

Extent FigureOf(const toolkit::Image& image, const Cell& c) {
    Extent e;
    for (int y = 0; y < c.h; ++y)
        for (int x = 0; x < c.w; ++x)
            if (Alpha(image.at(c.x + x, c.y + y)) > 128) {
                e.left = std::min(e.left, x);
                e.right = std::max(e.right, x);
                e.top = std::min(e.top, y);
                e.bottom = std::max(e.bottom, y);
            }
    return e;
}

struct StripCase {
    const char* name;
    int frameWidth, frameHeight, frames;  // the animation record: NumFrames is frames - 1
    int width, height;                    // the image
    bool onFloor = false;                 // lies on the floor: reaches the cell's bottom row
};

void PrintTo(const StripCase& c, std::ostream* os) { *os << c.name; }

class PickupStripTest : public ::testing::TestWithParam<StripCase> {};

TEST_P(PickupStripTest, FillsEveryFrameAndStaysInsideItsCells) {
    const StripCase& c = GetParam();
    const toolkit::Image image = DrawPicture(c.name);
    ASSERT_EQ(image.width, c.width);
    ASSERT_EQ(image.height, c.height);
    for (std::uint32_t p : image.pixels) {
        if (Alpha(p) == 0) {
            ASSERT_EQ(p, 0u) << "a transparent pixel keeps a colour";
        }
    }
    const std::vector<Cell> cells = Cells(c.width, c.frameWidth, c.frameHeight, c.frames);
    for (size_t k = 0; k < cells.size(); ++k) {
        const Cell& cell = cells[k];
        int drawn = 0;
        int edges[4] = {0, 0, 0, 0};  // the most opaque pixel on the left, top, right and bottom edge
        for (int y = 0; y < cell.h; ++y) {
            for (int x = 0; x < cell.w; ++x) {
                const int a = Alpha(image.at(cell.x + x, cell.y + y));
                if (a > 32) ++drawn;
                if (x == 0) edges[0] = std::max(edges[0], a);
                if (y == 0) edges[1] = std::max(edges[1], a);
                if (x == cell.w - 1) edges[2] = std::max(edges[2], a);
                if (y == cell.h - 1) edges[3] = std::max(edges[3], a);
            }
        }
        EXPECT_GE(drawn, 6) << "frame " << k << " is empty";
        EXPECT_LT(drawn, cell.w * cell.h * 9 / 10) << "frame " << k << " fills its whole cell";
        // A figure that ran into the cell's edge would show cut off; only a bonus lying
        // on the floor reaches the bottom row.
        const char* names[] = {"left", "top", "right", "bottom"};
        for (int edge = 0; edge < 4; ++edge) {
            if (edge == 3 && c.onFloor) continue;
            EXPECT_LE(edges[edge], 40) << "frame " << k << " runs into its cell's " << names[edge] << " edge";
        }
    }
}

// Every strip of the groups, with the sizes of data/ANIMATIONS.md.
INSTANTIATE_TEST_SUITE_P(
    Pickups, PickupStripTest,
    ::testing::Values(
        StripCase{"bonus-life", 32, 32, 8, 128, 64, true}, StripCase{"bonus-power", 32, 32, 8, 128, 64, true},
        StripCase{"bonus-range", 32, 32, 8, 128, 64, true}, StripCase{"bonus-speed", 32, 32, 8, 128, 64, true},
        StripCase{"bonus-god", 32, 32, 8, 128, 64, true}, StripCase{"bonus-score1", 32, 32, 8, 128, 64, true},
        StripCase{"bonus-score2", 32, 32, 8, 128, 64, true}, StripCase{"bonus-score3", 32, 32, 8, 128, 64, true},
        StripCase{"bonus-score4", 32, 32, 8, 128, 64, true}, StripCase{"bonus-score5", 32, 32, 8, 128, 64, true},
        StripCase{"bonus-score6", 32, 32, 8, 128, 64, true}, StripCase{"reward-great", 64, 64, 8, 256, 128},
        StripCase{"reward-nice", 64, 64, 8, 256, 128}, StripCase{"reward-good", 64, 64, 8, 256, 128},
        StripCase{"spark-red", 16, 16, 4, 64, 16}, StripCase{"spark-blue", 16, 16, 4, 64, 16},
        StripCase{"spark-green", 16, 16, 4, 64, 16}, StripCase{"bonusbox1-landing", 64, 64, 6, 256, 128},
        StripCase{"bonusbox2-landing", 64, 64, 6, 256, 128}, StripCase{"bonusbox3-landing", 64, 64, 6, 256, 128},
        StripCase{"bonusbox4-landing", 64, 64, 6, 256, 128}, StripCase{"bonusbox1-fly", 64, 64, 1, 64, 64},
        StripCase{"bonusbox2-fly", 64, 64, 1, 64, 64}, StripCase{"bonusbox3-fly", 64, 64, 1, 64, 64},
        StripCase{"bonusbox4-fly", 64, 64, 1, 64, 64}, StripCase{"clock-stand", 128, 128, 8, 128, 1024},
        StripCase{"clock-boom", 128, 128, 24, 128, 3072}, StripCase{"ghost-fly", 64, 64, 8, 256, 128},
        StripCase{"fireball-head", 32, 32, 4, 128, 32}, StripCase{"fireball-trail", 32, 32, 1, 32, 32},
        StripCase{"fireball-spark", 32, 32, 8, 128, 64}, StripCase{"firesplinter-head", 16, 16, 1, 16, 16},
        StripCase{"firesplinter-trail", 16, 16, 1, 16, 16}, StripCase{"bubbleball-head", 32, 32, 4, 128, 32},
        StripCase{"bubbleball-trail", 32, 32, 8, 128, 64}, StripCase{"bubbleball-splinter-big", 32, 32, 8, 128, 64},
        StripCase{"bubbleball-splinter-small", 32, 32, 8, 128, 64}, StripCase{"hint-life", 96, 32, 1, 96, 32},
        StripCase{"hint-power", 96, 32, 1, 96, 32}, StripCase{"hint-range", 96, 32, 1, 96, 32},
        StripCase{"hint-speed", 96, 32, 1, 96, 32}),
    [](const auto& info) {
        std::string name = info.param.name;
        std::erase(name, '-');
        return name;
    });

TEST(PickupPictures, BonusesLieOnTheFloorBelowTheirCentre) {
    // The game draws a bonus centred 16 px above the floor: the figure must reach down
    // to the bottom of its 32 px cell, or it floats.
    for (const char* name : {"bonus-life", "bonus-power", "bonus-range", "bonus-speed", "bonus-god", "bonus-score1",
                             "bonus-score2", "bonus-score3", "bonus-score4", "bonus-score5", "bonus-score6"}) {
        const toolkit::Image image = DrawPicture(name);
        const std::vector<Cell> cells = Cells(128, 32, 32, 8);
        for (size_t k = 0; k < cells.size(); ++k) {
            const Extent e = FigureOf(image, cells[k]);
            ASSERT_FALSE(e.Empty()) << name << " frame " << k;
            EXPECT_GE(e.bottom, 25) << name << " frame " << k << " floats";
            EXPECT_NEAR(e.CentreX(), 15.5, 3.0) << name << " frame " << k << " is off centre";
        }
    }
}

TEST(PickupPictures, BonusBoxesShowOneCrateFallingLandingAndInPieces) {
    for (int box = 1; box <= 4; ++box) {
        const std::string prefix = "bonusbox" + std::to_string(box);
        SCOPED_TRACE(prefix);
        const toolkit::Image landing = DrawPicture(prefix + "-landing");
        const toolkit::Image fly = DrawPicture(prefix + "-fly");
        const Cell rest = Cells(256, 64, 64, 6).back();
        const Extent resting = FigureOf(landing, rest);
        // The crate stands centred with its bottom 24 px below the middle, where the
        // game puts the floor.
        EXPECT_NEAR(resting.CentreX(), 31.5, 1.5);
        EXPECT_NEAR(resting.bottom, 56, 1.5);
        // The falling crate is drawn at the same place.
        EXPECT_EQ(Alpha(fly.at(32, 32)), 255);
        int flyBottom = 0;
        for (int y = 0; y < 64; ++y)
            if (Alpha(fly.at(32, y)) > 128) flyBottom = y;
        EXPECT_NEAR(flyBottom, resting.bottom, 3);
        // The nine pieces are the resting crate cut 3 x 3 over its 48 px square.
        for (int piece = 1; piece <= 9; ++piece) {
            const toolkit::Image part = DrawPicture(prefix + "-part" + std::to_string(piece));
            ASSERT_EQ(part.width, 16);
            ASSERT_EQ(part.height, 16);
            const int left = rest.x + 8 + 16 * ((piece - 1) % 3), top = rest.y + 8 + 16 * ((piece - 1) / 3);
            for (int y = 0; y < 16; ++y)
                for (int x = 0; x < 16; ++x)
                    ASSERT_EQ(part.at(x, y), landing.at(left + x, top + y)) << "piece " << piece << " at " << x << "," << y;
        }
    }
}

TEST(PickupPictures, ClockBodyStandsRightOfTheMiddleAndBoomEndsInTheTickingPose) {
    const toolkit::Image stand = DrawPicture("clock-stand");
    const toolkit::Image boom = DrawPicture("clock-boom");
    // Below the middle, clear of the winding key at the left, the case spans about
    // 50 px round x 92.
    auto bodyCentre = [](const toolkit::Image& image, const Cell& c) {
        int left = -1, right = -1;
        for (int x = 0; x < c.w; ++x)
            if (Alpha(image.at(c.x + x, c.y + 80)) > 128) {
                if (left < 0) left = x;
                right = x;
            }
        return std::pair{(left + right) / 2.0, right - left};
    };
    for (const Cell& c : Cells(128, 128, 128, 8)) {
        const auto [centre, width] = bodyCentre(stand, c);
        EXPECT_NEAR(centre, 92, 3) << "stand frame at " << c.y;
        EXPECT_NEAR(width, 50, 6) << "stand frame at " << c.y;
    }
    for (const Cell& c : Cells(128, 128, 128, 24)) EXPECT_NEAR(bodyCentre(boom, c).first, 92, 5) << "boom frame at " << c.y;
    // After the Boom the game goes back to Stand: its last frame is Stand's first.
    const Cell last = Cells(128, 128, 128, 24).back();
    int differing = 0;
    for (int y = 0; y < 128; ++y)
        for (int x = 0; x < 128; ++x) {
            const std::uint32_t a = boom.at(last.x + x, last.y + y), b = stand.at(x, y);
            for (int shift : {0, 8, 16, 24})
                if (std::abs(int((a >> shift) & 0xFF) - int((b >> shift) & 0xFF)) > 3) {
                    ++differing;
                    break;
                }
        }
    EXPECT_LT(differing, 20);
}

TEST(PickupPictures, GhostFloatsCentredForTheGameToGrowItIn) {
    const toolkit::Image ghost = DrawPicture("ghost-fly");
    for (const Cell& c : Cells(256, 64, 64, 8)) {
        const Extent e = FigureOf(ghost, c);
        EXPECT_NEAR(e.CentreX(), 31.5, 4);
        EXPECT_NEAR(e.CentreY(), 31.5, 5);
    }
}

TEST(PickupPictures, FireballLeadsWithItsHeadOnTheLeft) {
    // The game turns the picture a quarter turn to make it fall: drawn flying left,
    // its white-hot head must be at the left.
    const toolkit::Image head = DrawPicture("fireball-head");
    for (const Cell& c : Cells(128, 32, 32, 4)) {
        double sumX = 0;
        int hot = 0;
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x) {
                const std::uint32_t p = head.at(c.x + x, c.y + y);
                if (Alpha(p) == 255 && (p & 0xFF) > 200 && ((p >> 8) & 0xFF) > 200) {
                    sumX += x;
                    ++hot;
                }
            }
        ASSERT_GT(hot, 10);
        EXPECT_LT(sumX / hot, 12);
    }
}

TEST(PickupPictures, TheListMakesEveryFileTheGameLoadsForTheseGroups) {
    std::set<std::string> listed;
    const std::regex line(R"(^\s*([a-z0-9-]+)\s+(\S+)\s*$)");
    std::ifstream in(POMKA_SOURCE_DIR "/data/pictures/pickups.list");
    ASSERT_TRUE(in) << "data/pictures/pickups.list";
    for (std::string text; std::getline(in, text);) {
        std::smatch m;
        if (!text.empty() && text[0] != '#' && std::regex_match(text, m, line)) listed.insert(m[2]);
    }
    std::set<std::string> expected;
    for (const char* kind : {"Life", "Power", "Range", "Speed", "God", "Score1", "Score2", "Score3", "Score4", "Score5",
                             "Score6", "Great", "Nice", "Good", "Hint_Life", "Hint_PowerUp", "Hint_RangeUp", "Hint_SpeedUp"})
        expected.insert(std::string("Data\\Game\\Bonuses\\") + kind + ".dds");
    for (const char* effect : {"RedBonusSpark.dds", "BlueBonusSpark.dds", "GreenBonusSpark.dds", "FireballHead.dds",
                               "FireballTrail.tga", "FireSpark.tga", "FireSplinterHead.dds", "FireSplinterTrail.tga",
                               "BubbleballHead.dds", "BubbleballTrail.dds", "BubbleballSplinterBig.dds",
                               "BubbleballSplinterSmall.dds"})
        expected.insert(std::string("Data\\Game\\Effects\\") + effect);
    for (int box = 1; box <= 4; ++box) {
        const std::string folder = "Data\\Game\\BonusBoxes\\Box" + std::to_string(box) + "\\";
        expected.insert(folder + "Fly.dds");
        expected.insert(folder + "Landing.dds");
        for (int piece = 1; piece <= 9; ++piece) expected.insert(folder + "Part" + std::to_string(piece) + ".dds");
    }
    for (const char* clock : {"Clock\\Stand.dds", "Clock\\Boom.dds", "Ghost\\Fly.dds"})
        expected.insert(std::string("Data\\Game\\Monsters\\") + clock);
    EXPECT_EQ(listed, expected);
}

TEST(PickupPictures, DrawTheSameEveryTime) {
    for (const char* name : {"clock-boom", "bonusbox3-landing", "fireball-spark"})
        EXPECT_EQ(DrawPicture(name).pixels, DrawPicture(name).pixels) << name;
}

}  // namespace
