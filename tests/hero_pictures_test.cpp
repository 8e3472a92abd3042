// The hero's pictures: Pomka's poses, his snowballs, the big snowball and the bursts.
// Each is drawn at the size its animation record (or the single-picture list) gives,
// has a figure in every frame, is see-through around it, and stands where the game
// expects it: the hero's feet and the big snowball on the bottom row, floating things
// clear of every edge.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <map>
#include <regex>
#include <string>

#include "ImageFile.h"
#include "support/ArtPictures.h"
#include "kit/Registry.h"
#include "support/ShippedData.h"

namespace {

using test::Alpha;
using test::DrawPicture;

int Red(std::uint32_t p) { return static_cast<int>((p >> 16) & 0xFF); }
int Green(std::uint32_t p) { return static_cast<int>((p >> 8) & 0xFF); }
int Blue(std::uint32_t p) { return static_cast<int>(p & 0xFF); }

constexpr std::uint32_t kAllFrames = ~0u;

struct HeroPicture {
    const char* name;
    const char* path;     // where data/pictures/hero.list puts it
    const char* file;     // the settings file of its record; null for a single picture
    const char* section;
    const char* prefix;
    int width = 0, height = 0;  // a single picture's size
    bool onFloor = false;       // may touch the bottom edge (the floor); else clear of every edge
    std::uint32_t standing = 0;  // frames (bit k) that rest on the bottom row
};

void PrintTo(const HeroPicture& p, std::ostream* os) { *os << p.name; }

const HeroPicture kPictures[] = {
    {"hero-run", "Data\\Game\\Hero\\Run.dds", "Hero.ini", "HERO", "Run", 0, 0, true, 0x11},
    {"hero-walk", "Data\\Game\\Hero\\Walk.dds", "Hero.ini", "HERO", "Walk", 0, 0, true, kAllFrames},
    {"hero-stand", "Data\\Game\\Hero\\Stand.dds", "Hero.ini", "HERO", "Stand", 0, 0, true, kAllFrames},
    {"hero-jump", "Data\\Game\\Hero\\Jump.dds", "Hero.ini", "HERO", "Jump", 0, 0, true, 0},
    {"hero-throw", "Data\\Game\\Hero\\Throw.dds", "Hero.ini", "HERO", "Throw", 0, 0, true, kAllFrames},
    {"hero-push", "Data\\Game\\Hero\\Push.dds", "Hero.ini", "HERO", "Push", 0, 0, true, kAllFrames},
    {"hero-kick", "Data\\Game\\Hero\\Kick.dds", "Hero.ini", "HERO", "Kick", 0, 0, true, kAllFrames},
    {"hero-in-snowball", "Data\\Game\\Hero\\InSnowball.dds", "Hero.ini", "HERO", "InSnowball", 0, 0, true, kAllFrames},
    {"hero-death", "Data\\Game\\Hero\\Death.dds", "Hero.ini", "HERO", "Death"},
    // The hop leaves the floor at frame 13.
    {"hero-happy", "Data\\Game\\Hero\\Happy.dds", "Hero.ini", "HERO", "Happy", 0, 0, true, 0x1FFF},
    {"hero-appear", "Data\\Game\\Hero\\Appear.dds", "Hero.ini", "HERO", "Appear"},
    {"hero-god", "Data\\Game\\Hero\\God.dds", "Hero.ini", "HERO", "God"},
    {"death-star-red", "Data\\Game\\Effects\\RedDeathStar.dds", "Hero.ini", "HERO", "RedDeathStar"},
    {"death-star-white", "Data\\Game\\Effects\\WhiteDeathStar.dds", "Hero.ini", "HERO", "WhiteDeathStar"},
    {"death-star-yellow", "Data\\Game\\Effects\\YellowDeathStar.dds", "Hero.ini", "HERO", "YellowDeathStar"},
    {"snowball", "Data\\Game\\Hero\\SnowBall.dds", nullptr, nullptr, nullptr, 16, 16},
    {"power-snowball", "Data\\Game\\Hero\\PowerSnowball.dds", nullptr, nullptr, nullptr, 24, 24},
    {"snowball-hit", "Data\\Game\\Effects\\SnowBallHit.dds", "Snowball.ini", "SNOWBALL", "Hit"},
    {"small-snowflake", "Data\\Game\\Effects\\SmallSnowflake.tga", "Snowball.ini", "SNOWBALL", "Trail"},
    {"big-snowball", "Data\\Game\\Monsters\\BigSnowball\\BigSnowball.dds", "BigSnowball.ini", "BIGSNOWBALL",
     "BigSnowball", 0, 0, true, kAllFrames},
    {"big-snowball-part1", "Data\\Game\\Monsters\\BigSnowball\\Part1.dds", "BigSnowball.ini", "BIGSNOWBALL", "Part"},
    {"big-snowball-part2", "Data\\Game\\Monsters\\BigSnowball\\Part2.dds", "BigSnowball.ini", "BIGSNOWBALL", "Part"},
    {"big-snowball-part3", "Data\\Game\\Monsters\\BigSnowball\\Part3.dds", "BigSnowball.ini", "BIGSNOWBALL", "Part"},
    {"big-snowball-part4", "Data\\Game\\Monsters\\BigSnowball\\Part4.dds", "BigSnowball.ini", "BIGSNOWBALL", "Part"},
    {"big-snowball-part5", "Data\\Game\\Monsters\\BigSnowball\\Part5.dds", "BigSnowball.ini", "BIGSNOWBALL", "Part"},
    {"big-snowball-part6", "Data\\Game\\Monsters\\BigSnowball\\Part6.dds", "BigSnowball.ini", "BIGSNOWBALL", "Part"},
    {"big-snowball-part7", "Data\\Game\\Monsters\\BigSnowball\\Part7.dds", "BigSnowball.ini", "BIGSNOWBALL", "Part"},
    {"big-snowball-part8", "Data\\Game\\Monsters\\BigSnowball\\Part8.dds", "BigSnowball.ini", "BIGSNOWBALL", "Part"},
    {"big-snowball-part9", "Data\\Game\\Monsters\\BigSnowball\\Part9.dds", "BigSnowball.ini", "BIGSNOWBALL", "Part"},
    {"snowflake", "Data\\Game\\Effects\\Snowflake.tga", "Monster_Knock.ini", "KNOCK", "Trail"},
    {"ice-splinter", "Data\\Game\\Effects\\IceSplinter.dds", "Monster_Knock.ini", "KNOCK", "IceSplinter"},
    {"ice-splinter2", "Data\\Game\\Effects\\IceSplinter2.dds", "Monster_Knock.ini", "KNOCK", "IceSplinter2"},
    // Drawn with the IceSplinter2 record too.
    {"ice-splinter3", "Data\\Game\\Effects\\IceSplinter3.dds", "Monster_Knock.ini", "KNOCK", "IceSplinter2"},
};

// How the game cuts a picture: frames of a size, so many to a line, so many in all.
struct Cut {
    int frameWidth = 0, frameHeight = 0, inLine = 1, frames = 1;
    int Width() const { return frameWidth * inLine; }
    int Height() const { return (frames + inLine - 1) / inLine * frameHeight; }
    int X(int k) const { return k % inLine * frameWidth; }
    int Y(int k) const { return k / inLine * frameHeight; }
};

Cut CutOf(const HeroPicture& p) {
    if (!p.file) return {p.width, p.height, 1, 1};
    test::RunFolder run;
    std::string problem;
    const auto a = test::ReadAnimation(test::ConfigPath(p.file), p.section, p.prefix, &problem);
    if (!a) {
        ADD_FAILURE() << problem;
        return {};
    }
    return {a->FrameWidth, a->FrameHeight, a->FramesInLine, a->NumFrames + 1};
}

// The visible part of one frame: how much of it there is and where it lies.
struct Extent {
    int visible = 0;  // pixels with alpha of at least a tenth
    int left = 1 << 20, top = 1 << 20, right = -1, bottom = -1;
};

Extent ExtentOf(const toolkit::Image& image, const Cut& cut, int k) {
    Extent e;
    for (int y = 0; y < cut.frameHeight; ++y)
        for (int x = 0; x < cut.frameWidth; ++x) {
            if (Alpha(image.at(cut.X(k) + x, cut.Y(k) + y)) < 26) continue;
            ++e.visible;
            e.left = std::min(e.left, x);
            e.right = std::max(e.right, x);
            e.top = std::min(e.top, y);
            e.bottom = std::max(e.bottom, y);
        }
    return e;
}

class HeroPictureTest : public ::testing::TestWithParam<HeroPicture> {};

TEST_P(HeroPictureTest, HasTheSizeItsRecordCuts) {
    const HeroPicture& p = GetParam();
    const Cut cut = CutOf(p);
    const toolkit::Image image = DrawPicture(p.name);
    EXPECT_EQ(image.width, cut.Width());
    EXPECT_EQ(image.height, cut.Height());
}

TEST_P(HeroPictureTest, ShowsAFigureInEveryFrameWithClearSurroundings) {
    const HeroPicture& p = GetParam();
    const Cut cut = CutOf(p);
    const toolkit::Image image = DrawPicture(p.name);
    ASSERT_EQ(image.width, cut.Width());
    ASSERT_EQ(image.height, cut.Height());
    for (std::uint32_t pixel : image.pixels) {
        if (Alpha(pixel) == 0) {
            ASSERT_EQ(pixel, 0u) << "a transparent pixel keeps a colour";
        }
    }
    const int area = cut.frameWidth * cut.frameHeight;
    for (int k = 0; k < cut.frames; ++k) {
        SCOPED_TRACE("frame " + std::to_string(k));
        const Extent e = ExtentOf(image, cut, k);
        EXPECT_GE(e.visible, area / 12) << "an empty or faint frame";
        // Nothing runs into the next frame: the top and side edges stay clear, and
        // the bottom edge too unless the thing stands on the floor.
        const int w = cut.frameWidth, h = cut.frameHeight;
        for (int x = 0; x < w; ++x) {
            EXPECT_EQ(Alpha(image.at(cut.X(k) + x, cut.Y(k))), 0) << "top edge at " << x;
            if (!p.onFloor) {
                EXPECT_EQ(Alpha(image.at(cut.X(k) + x, cut.Y(k) + h - 1)), 0) << "bottom edge at " << x;
            }
        }
        for (int y = 0; y < h; ++y) {
            EXPECT_EQ(Alpha(image.at(cut.X(k), cut.Y(k) + y)), 0) << "left edge at " << y;
            EXPECT_EQ(Alpha(image.at(cut.X(k) + w - 1, cut.Y(k) + y)), 0) << "right edge at " << y;
        }
        if (p.standing >> k & 1) {
            // Feet (or the ball) on the bottom row, the figure about the frame's middle.
            EXPECT_GE(e.bottom, h - 2) << "floats above the floor";
            EXPECT_NEAR((e.left + e.right) / 2.0, w / 2.0, 8.0) << "off the middle";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Hero, HeroPictureTest, ::testing::ValuesIn(kPictures), [](const auto& info) {
    std::string name = info.param.name;
    std::erase(name, '-');
    return name;
});

TEST(HeroPictures, TheListNamesEachPictureWhereTheGameLoadsIt) {
    std::map<std::string, std::string> listed;
    std::ifstream in(POMKA_SOURCE_DIR "/data/pictures/hero.list");
    const std::regex line(R"(^\s*([a-z0-9-]+)\s+(\S+)\s*$)");
    for (std::string text; std::getline(in, text);) {
        std::smatch m;
        if (!text.empty() && text[0] != '#' && std::regex_match(text, m, line)) listed[m[1]] = m[2];
    }
    EXPECT_EQ(listed.size(), std::size(kPictures));
    for (const HeroPicture& p : kPictures) EXPECT_EQ(listed[p.name], p.path) << p.name;
}

// The hero riding in a rolling ball is drawn over the ball itself, at its place: it
// must cover every pixel of every turn of the ball, or the ball shows round the edge.
TEST(HeroPictures, TheRideCoversTheBigSnowballItIsDrawnOver) {
    const toolkit::Image ball = DrawPicture("big-snowball");
    const toolkit::Image ride = DrawPicture("hero-in-snowball");
    ASSERT_EQ(ball.width, 256);
    ASSERT_EQ(ride.width, 256);
    auto frame = [](const toolkit::Image& image, int k, int x, int y) {
        return image.at(k % 4 * 64 + x, k / 4 * 64 + y);
    };
    for (int b = 0; b < 16; ++b)
        for (int r = 0; r < 8; ++r)
            for (int y = 0; y < 64; ++y)
                for (int x = 0; x < 64; ++x)
                    if (Alpha(frame(ride, r, x, y)) + 16 < Alpha(frame(ball, b, x, y)))
                        FAIL() << "ball frame " << b << " shows past ride frame " << r << " at " << x << "," << y;
}

// The nine burst pieces are the ball's first frame cut on the 3 x 3 grid the game
// places them on: centred 17 px left of and 12 px above the frame's middle at the top
// left, 16 px apart.
TEST(HeroPictures, TheBurstPiecesAreTheBallCutWhereTheGameSetsThem) {
    const toolkit::Image ball = DrawPicture("big-snowball");
    for (int i = 0; i < 9; ++i) {
        SCOPED_TRACE("piece " + std::to_string(i + 1));
        const toolkit::Image piece = DrawPicture("big-snowball-part" + std::to_string(i + 1));
        ASSERT_EQ(piece.width, 16);
        const int left = 32 + 16 * (i % 3) - 17 - 8, top = 32 + 16 * (i / 3) - 12 - 8;
        for (int y = 6; y <= 9; ++y)
            for (int x = 6; x <= 9; ++x) EXPECT_EQ(piece.at(x, y), ball.at(left + x, top + y)) << x << "," << y;
    }
}

TEST(HeroPictures, DeathStarsHaveTheirColours) {
    struct { const char* name; bool (*looks)(int r, int g, int b); } stars[] = {
        {"death-star-red", [](int r, int g, int b) { return r > g + 60 && r > b + 60; }},
        {"death-star-yellow", [](int r, int g, int b) { return r > 180 && g > 150 && b < g - 40; }},
        {"death-star-white", [](int r, int g, int b) { return r > 190 && g > 190 && b > 190; }},
    };
    for (const auto& star : stars) {
        // The resting last frame, at the star's heart.
        const toolkit::Image image = DrawPicture(star.name);
        ASSERT_EQ(image.width, 128);
        const std::uint32_t heart = image.at(3 * 32 + 17, 32 + 18);
        EXPECT_EQ(Alpha(heart), 255) << star.name;
        EXPECT_TRUE(star.looks(Red(heart), Green(heart), Blue(heart))) << star.name << std::hex << " " << heart;
    }
}

}  // namespace
