// The pictures of the four bosses and their minion: each is drawn at the size its
// animation record cuts, has a figure in every frame and nothing around it, and the
// pieces a boss bursts into fit together into the picture it last showed. With
// POMKA_CONTACT_SHEETS set to a folder, the sheets test writes every strip there as a
// PNG (each frame twice its size, on grey and on each world's sky) together with the
// bosses put together as the game draws them.

#include <gtest/gtest.h>

#include <cairo.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ImageFile.h"
#include "support/ArtPictures.h"
#include "kit/Palette.h"
#include "kit/Registry.h"
#include "kit/Strip.h"
#include "kit/Text.h"
#include "support/ShippedData.h"

namespace {

using test::Alpha;
using test::DrawPicture;

// Edges of a frame that the figure must keep clear of.
enum Edge : unsigned { kTop = 1, kLeft = 2, kRight = 4, kBottom = 8, kAround = 15, kSides = kLeft | kRight | kTop };

struct BossStrip {
    // Picture name as passed to DrawPicture. It also serves as the lookup key in StripNamed and,
    // with its hyphens removed, as the test's name, so it has to be unique in the table.
    std::string name;
    int width;  // of the image: FramesInLine x FrameWidth
    int frameWidth, frameHeight, frames;
    // Edge bits joined with |. A set bit demands that the outermost row or column on that side is
    // fully transparent in each frame; 0 asks for no clear edge.
    unsigned clear;
    int share = 20;  // the figure covers at least 1 / share of each frame
};

// GoogleTest finds this overload through the argument's type and uses it in failure messages.
// Without it a parameter would be printed as a dump of its bytes.
void PrintTo(const BossStrip& s, std::ostream* os) { *os << s.name; }

// Every picture, with the layout of its record (single pictures are one frame).
const BossStrip kStripTable[] = {
    {"boss-minion-run", 256, 64, 64, 8, kSides},
    {"boss-minion-fall", 256, 64, 64, 4, kSides},
    {"boss-minion-jump", 256, 64, 64, 4, kSides},
    {"boss-minion-turn", 256, 64, 64, 6, kSides},
    {"boss-minion-air-up", 256, 64, 64, 4, kSides},
    {"boss-minion-frozen", 256, 64, 64, 5, kSides},
    {"boss-minion-knock", 256, 64, 64, 8, kAround},
    {"boss-minion-wet", 256, 64, 64, 8, kSides},
    {"boss-minion-dead", 256, 64, 64, 8, kSides},
    {"boss-minion-fly", 256, 64, 64, 4, kAround},
    {"boss-minion-prep", 256, 64, 64, 8, kSides},
    {"boss-minion-prep-expl", 256, 64, 64, 12, kSides},
    {"boss-minion-bomb", 256, 64, 64, 4, kSides},
    {"bomb-spark", 64, 16, 16, 4, kAround},

    {"boss-bag-stand", 128, 128, 128, 8, kSides},
    {"boss-bag-jump", 128, 128, 128, 6, kSides},
    {"boss-bag-open", 128, 128, 128, 8, kSides},
    {"boss-bag-fall", 128, 128, 128, 4, kSides},
    {"boss-bag-air-up", 128, 128, 128, 4, kSides},
    {"boss-bag-dead", 128, 128, 128, 12, kSides},
    {"bag-smoke", 32, 32, 32, 1, kAround},

    {"boss-teapot-eyes", 64, 64, 32, 8, kAround},
    {"boss-teapot-stand-nh", 128, 128, 128, 8, kSides},
    {"boss-teapot-stand-n", 128, 128, 128, 8, kSides},
    {"boss-teapot-stand", 128, 128, 128, 8, kSides},
    {"boss-teapot-turn-nh", 128, 128, 128, 16, kSides},
    {"boss-teapot-turn-n", 128, 128, 128, 16, kSides},
    {"boss-teapot-lid-close", 128, 128, 64, 6, kAround},
    {"boss-teapot-lid-open", 128, 128, 64, 6, kAround},
    {"boss-teapot-lid-knock", 128, 128, 64, 6, kAround},
    {"boss-teapot-nose", 64, 64, 64, 1, kAround},
    {"boss-teapot-handle", 64, 64, 64, 1, kAround},
    {"boss-teapot-dead", 128, 128, 128, 12, kSides},
    {"teapot-smoke-big", 32, 32, 32, 1, kAround},

    // The balloon's halves end at the balloon's middle, on their right edge.
    {"boss-balloon-attack", 128, 128, 128, 14, kTop | kLeft | kBottom},
    {"boss-balloon-stand", 128, 128, 128, 6, kTop | kLeft | kBottom},
    {"boss-basket-stand", 128, 128, 128, 4, kAround},
    {"boss-basket-close", 128, 128, 128, 6, kAround},
    {"boss-basket-open", 128, 128, 128, 6, kAround},
    {"boss-balloon-dead", 128, 128, 128, 12, kTop | kLeft | kBottom},
    {"boss-basket-dead", 128, 128, 128, 8, kAround},

    // A mask's upper half goes on into its lower half below it.
    {"boss-mask-turn", 128, 128, 128, 8, kSides},
    {"boss-mask-turn-left", 128, 128, 128, 8, kLeft | kRight | kBottom},
    {"boss-mask-turn-right", 128, 128, 128, 8, kLeft | kRight | kBottom},
    {"boss-mask-ball", 128, 32, 32, 8, kAround},
    {"boss-mask-eye", 128, 128, 128, 1, kAround, 40},  // two eyes, laid over the mask
    {"boss-mask-dead-up", 128, 128, 128, 10, kSides},
    {"boss-mask-dead-down-left", 128, 128, 128, 10, kLeft | kRight | kBottom},
    {"boss-mask-dead-down-right", 128, 128, 128, 10, kLeft | kRight | kBottom},
};

// The sixteen pieces of a boss: "<prefix>01" to "<prefix>16".
struct PartSet {
    std::string prefix;
    // pictureWidth is the width of the image file, pieceWidth the part of it that holds the piece.
    // They differ for the masks, where 32 of 64 columns are used.
    int pictureWidth, pieceWidth, pieceHeight;
};
const PartSet kPartSets[] = {
    {"boss-bag-part-", 32, 32, 32},
    {"boss-teapot-part-", 32, 32, 32},
    {"boss-balloon-part-", 32, 32, 32},
    {"boss-basket-part-", 32, 32, 32},
    // Each 32 x 64 piece of a mask in the left half of a 64 x 64 picture.
    {"boss-mask-part-", 64, 32, 64},
};

// The index counts from 0 while the names count from 1 with two digits: i = 0 gives "01", i = 8
// gives "09" and i = 9 gives "10".
std::string PartName(const PartSet& set, int i) { return set.prefix + (i < 9 ? "0" : "") + std::to_string(i + 1); }

// Joins the hand-written table with sixteen single-frame entries for each part set. Pieces get
// clear = 0, because a piece cut from the middle of a picture runs right up to its edges.
std::vector<BossStrip> AllStrips() {
    std::vector<BossStrip> all(std::begin(kStripTable), std::end(kStripTable));
    for (const PartSet& set : kPartSets)
        for (int i = 0; i < 16; ++i) all.push_back({PartName(set, i), set.pictureWidth, set.pieceWidth, set.pieceHeight, 1, 0, 64});
    return all;
}
// Filled during static initialisation from the two tables above. Objects in one source file are
// initialised in the order they are defined, so this has to stay below both of them.
const std::vector<BossStrip> kStrips = AllStrips();

// The image width decides how many frames stand on a line: 256 wide with frames of 64 gives four
// to a line, so eight frames take two lines.
art::StripLayout LayoutOf(const BossStrip& s) {
    return art::StripLayout::Of(s.width, s.frameWidth, s.frameHeight, s.frames);
}

class BossStripTest : public ::testing::TestWithParam<BossStrip> {};

// Runs once for each entry of kStrips. It checks the picture's size first, then the colour of its
// transparent pixels, then each frame's coverage and edges.
TEST_P(BossStripTest, HasAFigureInEveryFrameAndNothingAroundIt) {
    const BossStrip& s = GetParam();
    const art::StripLayout layout = LayoutOf(s);
    const toolkit::Image image = DrawPicture(s.name);
    // The size checks are fatal, since the loops below compute pixel positions from the layout and
    // would read outside a picture that is smaller than expected.
    ASSERT_EQ(image.width, s.width);
    ASSERT_EQ(image.height, layout.Height());
    // Colours are kept unmultiplied, so a pixel with alpha 0 could still carry a hidden colour.
    // Demanding a plain 0 rules that out, and the fatal check stops at the first such pixel
    // instead of reporting thousands.
    for (std::uint32_t p : image.pixels) {
        if (Alpha(p) == 0) {
            ASSERT_EQ(p, 0u) << "a transparent pixel keeps a colour";
        }
    }
    for (int k = 0; k < s.frames; ++k) {
        const int x0 = layout.FrameX(k), y0 = layout.FrameY(k);
        int solid = 0;
        // Each comparison adds 1 or 0. Pixels with alpha of 64 or less, such as soft edges and
        // faint glows, don't count towards the figure.
        for (int y = 0; y < s.frameHeight; ++y)
            for (int x = 0; x < s.frameWidth; ++x) solid += Alpha(image.at(x0 + x, y0 + y)) > 64;
        // A spark may cool to a small ember and the corner piece of a boss may hold only
        // a rope's end; everything else fills a good part of its frame.
        const bool piece = s.name.find("-part-") != std::string::npos;
        // Being a piece is tested first, then a narrow frame, and the entry's own share comes
        // last. A 128 x 128 frame needs more than 16384 / 20 = 819 solid pixels, the mask's eyes
        // more than 409, a 16 x 16 spark more than 6 and a 32 x 32 piece more than 16.
        const int least = s.frameWidth * s.frameHeight / (piece ? 64 : s.frameWidth <= 16 ? 40 : s.share);
        EXPECT_GT(solid, least) << "frame " << k << " is nearly empty";
        // Takes a column relative to the frame, so it works for a frame anywhere in the strip.
        // Unlike the count above, it rejects even the faintest pixel with alpha above 0.
        auto clearColumn = [&](int x) {
            for (int y = 0; y < s.frameHeight; ++y)
                if (Alpha(image.at(x0 + x, y0 + y)) > 0) return false;
            return true;
        };
        auto clearRow = [&](int y) {
            for (int x = 0; x < s.frameWidth; ++x)
                if (Alpha(image.at(x0 + x, y0 + y)) > 0) return false;
            return true;
        };
        // Each edge bit is tested by itself, so a figure that must touch one side, such as a
        // balloon half on its right, simply leaves that bit out of its entry.
        if (s.clear & kLeft) {
            EXPECT_TRUE(clearColumn(0)) << "frame " << k << " touches its left edge";
        }
        if (s.clear & kRight) {
            EXPECT_TRUE(clearColumn(s.frameWidth - 1)) << "frame " << k << " touches its right edge";
        }
        if (s.clear & kTop) {
            EXPECT_TRUE(clearRow(0)) << "frame " << k << " touches its top edge";
        }
        if (s.clear & kBottom) {
            EXPECT_TRUE(clearRow(s.frameHeight - 1)) << "frame " << k << " touches its bottom edge";
        }
    }
}

// GoogleTest accepts only letters, digits and underscores in a parameter's name, so the hyphens
// go: "boss-minion-run" becomes "bossminionrun". Two strips whose names differ only in hyphens
// would clash here.
INSTANTIATE_TEST_SUITE_P(Bosses, BossStripTest, ::testing::ValuesIn(kStrips), [](const auto& info) {
    std::string name = info.param.name;
    std::erase(name, '-');
    return name;
});

// Declared ahead of its definition because the test that joins the pieces uses it before that
// point.
int Differences(const toolkit::Image& a, const toolkit::Image& b);

// The animation record each picture is cut with in the game's settings.
struct Record {
    // The picture's name has to match a name in kStrips exactly, since the closing loop of the
    // test below looks it up that way. The other three fields are handed to ReadAnimation to find
    // the record.
    const char* picture;
    const char* file;
    const char* section;
    const char* prefix;
};
// Two pictures may share a record, as boss-mask-turn and boss-mask-turn-left do with TurnLeft. Of
// each set of sixteen pieces only "01" is listed, standing for the whole set.
const Record kRecordTable[] = {
    {"boss-minion-run", "BossMonster.ini", "BOSSMONSTER", "Run"},
    {"boss-minion-fall", "BossMonster.ini", "BOSSMONSTER", "Fall"},
    {"boss-minion-jump", "BossMonster.ini", "BOSSMONSTER", "Jump"},
    {"boss-minion-turn", "BossMonster.ini", "BOSSMONSTER", "Turn"},
    {"boss-minion-air-up", "BossMonster.ini", "BOSSMONSTER", "AirUp"},
    {"boss-minion-frozen", "BossMonster.ini", "BOSSMONSTER", "Frozen"},
    {"boss-minion-knock", "BossMonster.ini", "BOSSMONSTER", "Knock"},
    {"boss-minion-wet", "BossMonster.ini", "BOSSMONSTER", "Wet"},
    {"boss-minion-dead", "BossMonster.ini", "BOSSMONSTER", "Dead"},
    {"boss-minion-fly", "BossMonster.ini", "BOSSMONSTER", "Fly"},
    {"boss-minion-prep", "BossMonster.ini", "BOSSMONSTER", "Prep"},
    {"boss-minion-prep-expl", "BossMonster.ini", "BOSSMONSTER", "PrepExpl"},
    {"bomb-spark", "BossMonster.ini", "BOSSMONSTER", "Spark"},
    {"boss-minion-bomb", "BossMonsterBomb.ini", "BOSSMONSTERBOMB", "Bomb"},
    {"boss-bag-stand", "BossBag.ini", "BOSSBAG", "Stand"},
    {"boss-bag-jump", "BossBag.ini", "BOSSBAG", "Jump"},
    {"boss-bag-open", "BossBag.ini", "BOSSBAG", "Open"},
    {"boss-bag-fall", "BossBag.ini", "BOSSBAG", "Fall"},
    {"boss-bag-air-up", "BossBag.ini", "BOSSBAG", "AirUp"},
    {"boss-bag-dead", "BossBag.ini", "BOSSBAG", "Dead"},
    {"bag-smoke", "BossBag.ini", "BOSSBAG", "Smoke"},
    {"boss-bag-part-01", "BossBag.ini", "BOSSBAG", "Part"},
    {"boss-teapot-eyes", "BossTeapot.ini", "BOSSTEAPOT", "Eyes"},
    {"boss-teapot-stand-nh", "BossTeapot.ini", "BOSSTEAPOT", "StandNH"},
    {"boss-teapot-stand-n", "BossTeapot.ini", "BOSSTEAPOT", "StandN"},
    {"boss-teapot-stand", "BossTeapot.ini", "BOSSTEAPOT", "Stand"},
    {"boss-teapot-turn-nh", "BossTeapot.ini", "BOSSTEAPOT", "TurnNH"},
    {"boss-teapot-turn-n", "BossTeapot.ini", "BOSSTEAPOT", "TurnN"},
    {"boss-teapot-lid-close", "BossTeapot.ini", "BOSSTEAPOT", "LidClose"},
    {"boss-teapot-lid-open", "BossTeapot.ini", "BOSSTEAPOT", "LidOpen"},
    {"boss-teapot-lid-knock", "BossTeapot.ini", "BOSSTEAPOT", "LidKnock"},
    {"boss-teapot-nose", "BossTeapot.ini", "BOSSTEAPOT", "Nose"},
    {"boss-teapot-handle", "BossTeapot.ini", "BOSSTEAPOT", "Handle"},
    {"boss-teapot-dead", "BossTeapot.ini", "BOSSTEAPOT", "Dead"},
    {"teapot-smoke-big", "BossTeapot.ini", "BOSSTEAPOT", "SmokeBig"},
    {"boss-teapot-part-01", "BossTeapot.ini", "BOSSTEAPOT", "Part"},
    {"boss-balloon-attack", "BossBalloon.ini", "BOSSBALLOON", "BalloonAttack"},
    {"boss-balloon-stand", "BossBalloon.ini", "BOSSBALLOON", "BalloonStand"},
    {"boss-basket-stand", "BossBalloon.ini", "BOSSBALLOON", "BasketStand"},
    {"boss-basket-close", "BossBalloon.ini", "BOSSBALLOON", "BasketClose"},
    {"boss-basket-open", "BossBalloon.ini", "BOSSBALLOON", "BasketOpen"},
    {"boss-balloon-dead", "BossBalloon.ini", "BOSSBALLOON", "BalloonDead"},
    {"boss-basket-dead", "BossBalloon.ini", "BOSSBALLOON", "BasketDead"},
    {"boss-balloon-part-01", "BossBalloon.ini", "BOSSBALLOON", "PartBalloon"},
    {"boss-basket-part-01", "BossBalloon.ini", "BOSSBALLOON", "PartBasket"},
    {"boss-mask-turn", "BossMask.ini", "BOSSMASK", "TurnLeft"},
    {"boss-mask-turn-left", "BossMask.ini", "BOSSMASK", "TurnLeft"},
    {"boss-mask-turn-right", "BossMask.ini", "BOSSMASK", "TurnRight"},
    {"boss-mask-ball", "BossMask.ini", "BOSSMASK", "Ball"},
    {"boss-mask-eye", "BossMask.ini", "BOSSMASK", "Eye"},
    {"boss-mask-dead-up", "BossMask.ini", "BOSSMASK", "DeadUp"},
    {"boss-mask-dead-down-left", "BossMask.ini", "BOSSMASK", "DeadDownLeft"},
    {"boss-mask-dead-down-right", "BossMask.ini", "BOSSMASK", "DeadDownRight"},
    {"boss-mask-part-01", "BossMask.ini", "BOSSMASK", "Part"},
};

// Works in both directions: each record must fit the size of its picture, and each picture in
// kStrips must have a record, so an entry added to one table alone makes the test fail.
TEST(BossPictures, AreDrawnToTheRecordsThatCutThem) {
    test::RunFolder run;
    for (const Record& r : kRecordTable) {
        SCOPED_TRACE(r.picture);
        std::string problem;
        const auto a = test::ReadAnimation(test::ConfigPath(r.file), r.section, r.prefix, &problem);
        // Fatal, because the record is dereferenced just below. The message is whatever
        // ReadAnimation left in problem.
        ASSERT_TRUE(a) << problem;
        const toolkit::Image image = DrawPicture(r.picture);
        // NumFrames is taken as the index of the last frame, hence the + 1. The five frames of
        // boss-minion-frozen, four to a line, need two lines; counted as four they would fit on
        // one and the expected height would come out too small.
        const art::StripLayout layout =
            art::StripLayout::Of(a->FramesInLine * a->FrameWidth, a->FrameWidth, a->FrameHeight, a->NumFrames + 1);
        EXPECT_EQ(image.width, layout.width);
        EXPECT_EQ(image.height, layout.Height());
    }
    // Every picture of the tables has its record.
    for (const BossStrip& s : kStrips) {
        // Pieces "02" to "16" are passed over, because the record listed for "01" covers them. The
        // last two characters of the name are the piece's number.
        if (s.name.find("-part-") != std::string::npos && s.name.substr(s.name.size() - 2) != "01") continue;
        bool found = false;
        for (const Record& r : kRecordTable) found = found || s.name == r.picture;
        EXPECT_TRUE(found) << s.name;
    }
}

// A boss bursts into the picture it last showed, cut into a 4 x 4 grid: put back
// together, the pieces give that picture again.
struct Whole {
    // parts must equal the prefix of a PartSet and strip the name of a BossStrip; the test looks
    // both up and stops if either is not found.
    const char* parts;
    const char* strip;
    // Counted from 0, so the last frame of a strip of twelve is 11.
    int frame;
    const char* lowerStrip = nullptr;  // a mask's lower half, under the upper one
};

// Builds two images of equal size for each boss, one from the sixteen pieces and one from the last
// frame of its death strip, and compares them pixel by pixel.
TEST(BossParts, FitTogetherIntoTheLastPictureOfTheBoss) {
    const Whole wholes[] = {
        {"boss-bag-part-", "boss-bag-dead", 11},
        {"boss-teapot-part-", "boss-teapot-dead", 11},
        {"boss-balloon-part-", "boss-balloon-dead", 11},
        {"boss-basket-part-", "boss-basket-dead", 7},
        {"boss-mask-part-", "boss-mask-dead-up", 9, "boss-mask-dead-down-left"},
    };
    for (const Whole& w : wholes) {
        SCOPED_TRACE(w.parts);
        const BossStrip* strip = nullptr;
        for (const BossStrip& s : kStrips)
            if (s.name == w.strip) strip = &s;
        const PartSet* set = nullptr;
        for (const PartSet& p : kPartSets)
            if (p.prefix == w.parts) set = &p;
        // A misspelt name in the table above leaves one of these pointers null, and both are
        // dereferenced from here on.
        ASSERT_TRUE(strip && set);
        const toolkit::Image image = DrawPicture(strip->name);
        const art::StripLayout layout = art::StripLayout::Of(strip->width, strip->frameWidth, strip->frameHeight, strip->frames);
        // Four pieces each way: 128 x 128 for pieces of 32 x 32, and 128 x 256 for the mask pieces
        // of 32 x 64, which is two frames of 128 stacked.
        toolkit::Image assembled(set->pieceWidth * 4, set->pieceHeight * 4);
        // Pieces run left to right and then down. Piece index 5 lands in column 1, row 1, so with
        // 32 x 32 pieces its corner is at (32, 32). Reading stops at pieceWidth, which leaves out
        // the right half of a mask piece's picture.
        for (int i = 0; i < 16; ++i) {
            const toolkit::Image piece = DrawPicture(PartName(*set, i));
            for (int y = 0; y < set->pieceHeight; ++y)
                for (int x = 0; x < set->pieceWidth; ++x)
                    assembled.at(i % 4 * set->pieceWidth + x, i / 4 * set->pieceHeight + y) = piece.at(x, y);
        }
        toolkit::Image last(assembled.width, assembled.height);
        // For bosses without a lower half this stays an empty image. It is never read then,
        // because below is false for each row.
        const toolkit::Image lower = w.lowerStrip ? DrawPicture(w.lowerStrip) : toolkit::Image();
        for (int y = 0; y < last.height; ++y)
            for (int x = 0; x < last.width; ++x) {
                // For a mask, rows 0 to 127 come from the upper strip and rows 128 to 255 from the
                // lower one: y = 130 reads row 2 of the lower frame.
                const bool below = w.lowerStrip && y >= layout.frameHeight;
                const toolkit::Image& from = below ? lower : image;
                // The upper strip's layout also locates the frame in the lower strip. This relies
                // on both having the same frame size and the same number of frames to a line, as
                // the two death strips of the mask do.
                last.at(x, y) = from.at(layout.FrameX(w.frame) + x, layout.FrameY(w.frame) + y - (below ? layout.frameHeight : 0));
            }
        // Rounding at the cuts may differ by a step here and there.
        EXPECT_LT(Differences(assembled, last), last.width * last.height / 100);
    }
}

// The frame of a strip as an image of its own.
toolkit::Image FrameOf(const toolkit::Image& image, const art::StripLayout& layout, int k) {
    // k counts from 0 and must be below the strip's frame count, as nothing here checks it before
    // the pixels are read.
    toolkit::Image frame(layout.frameWidth, layout.frameHeight);
    for (int y = 0; y < layout.frameHeight; ++y)
        for (int x = 0; x < layout.frameWidth; ++x) frame.at(x, y) = image.at(layout.FrameX(k) + x, layout.FrameY(k) + y);
    return frame;
}

// Pixels that differ by more than a rounding step in some channel.
int Differences(const toolkit::Image& a, const toolkit::Image& b) {
    int differ = 0;
    // Stops at the end of the shorter image and does not report a difference in size, so the
    // callers pass images of equal size.
    for (size_t i = 0; i < a.pixels.size() && i < b.pixels.size(); ++i) {
        for (int shift : {0, 8, 16, 24}) {
            // Both channels become signed before the subtraction. As unsigned values, 10 - 12
            // would wrap round to a huge number instead of giving -2.
            const int d = static_cast<int>((a.pixels[i] >> shift) & 0xFF) - static_cast<int>((b.pixels[i] >> shift) & 0xFF);
            // A difference of 3 still passes and 4 counts. The break then leaves the channel loop,
            // so a pixel that differs in several channels is counted once.
            if (std::abs(d) > 3) {
                ++differ;
                break;
            }
        }
    }
    return differ;
}

// The last frame of one strip must look like the first of the other, so that no jump shows when
// the bomb's picture replaces the minion's.
TEST(BossMinion, TurnsIntoTheBombItsFuseBurnsDownTo) {
    // These local entries exist only to compute a layout. LayoutOf ignores the edge bits, so they
    // are left at 0, but the sizes must agree with kStripTable.
    const BossStrip prep{"boss-minion-prep-expl", 256, 64, 64, 12, 0};
    const BossStrip bomb{"boss-minion-bomb", 256, 64, 64, 4, 0};
    const toolkit::Image last = FrameOf(DrawPicture(prep.name), LayoutOf(prep), 11);
    const toolkit::Image first = FrameOf(DrawPicture(bomb.name), LayoutOf(bomb), 0);
    // Zero differing pixels still allows each channel to be off by up to 3, so this asks for the
    // same look rather than identical bytes.
    EXPECT_EQ(Differences(last, first), 0);
}

TEST(BossMinion, GetsUpIntoTheStanceItWalksOffIn) {
    const BossStrip prep{"boss-minion-prep", 256, 64, 64, 8, 0};
    const BossStrip run{"boss-minion-run", 256, 64, 64, 8, 0};
    const toolkit::Image up = FrameOf(DrawPicture(prep.name), LayoutOf(prep), 7);
    const toolkit::Image walk = FrameOf(DrawPicture(run.name), LayoutOf(run), 0);
    // The spark flickers, the rest is the same.
    EXPECT_LT(Differences(up, walk), 120);
}

// --- Contact sheets -----------------------------------------------------------------

struct Surface {
    // Owned by this object: created in the constructor and released in the destructor.
    cairo_surface_t* s;
    // Copies a picture into a form cairo can paint. Cairo's ARGB32 expects colours already
    // multiplied by alpha, while the pictures keep them unmultiplied, so each pixel is converted
    // on the way.
    explicit Surface(const toolkit::Image& image)
        : s(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, image.width, image.height)) {
        // Cairo requires a flush before its pixels are touched directly and a mark_dirty
        // afterwards; otherwise it may go on working with stale contents.
        cairo_surface_flush(s);
        unsigned char* data = cairo_image_surface_get_data(s);
        const int stride = cairo_image_surface_get_stride(s);
        for (int y = 0; y < image.height; ++y) {
            // The stride is in bytes and may be larger than width x 4, so each row is located from
            // it and not from the width.
            auto* row = reinterpret_cast<std::uint32_t*>(data + static_cast<size_t>(y) * stride);
            for (int x = 0; x < image.width; ++x) {
                const std::uint32_t p = image.at(x, y), a = p >> 24;
                // Adding 127 before dividing by 255 rounds to the nearest value: 201 at alpha 128
                // gives (25728 + 127) / 255 = 101, where plain division would give 100.
                auto pre = [&](int shift) { return (((p >> shift) & 0xFF) * a + 127) / 255; };
                row[x] = (a << 24) | (pre(16) << 16) | (pre(8) << 8) | pre(0);
            }
        }
        cairo_surface_mark_dirty(s);
    }
    ~Surface() { cairo_surface_destroy(s); }
    // A copy would hold the same cairo surface and destroy it a second time. Code that needs to
    // pass a picture around shares it through a shared_ptr.
    Surface(const Surface&) = delete;
    Surface& operator=(const Surface&) = delete;
};

// Paints a w x h part of a picture at (x, y), mirrored about its own middle if asked,
// tinted by multiplying with `tint`.
void Paint(cairo_t* cr, const Surface& picture, int sx, int sy, int w, int h, double x, double y, bool mirrored = false,
           art::Colour tint = art::palette::kSnow) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    // Moving by w and then flipping the x axis turns the box 0..w onto itself, so a mirrored
    // picture covers the same place as an unmirrored one.
    if (mirrored) {
        cairo_translate(cr, w, 0);
        cairo_scale(cr, -1, 1);
    }
    // The source holds the whole strip, so without this clip the neighbouring frames would be
    // painted as well.
    cairo_rectangle(cr, 0, 0, w, h);
    cairo_clip(cr);
    // The picture is tinted on a temporary layer. Multiplying straight onto the target would
    // darken what has already been drawn behind it.
    cairo_push_group(cr);
    // Shifting the strip by (-sx, -sy) brings the wanted frame's corner to the origin of the
    // clipped box.
    cairo_set_source_surface(cr, picture.s, -sx, -sy);
    // The filter belongs to the current source, so it has to be set again after each change of
    // source.
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
    cairo_paint(cr);
    // The game multiplies the picture by its vertex colour.
    cairo_set_operator(cr, CAIRO_OPERATOR_MULTIPLY);
    cairo_set_source_rgb(cr, tint.r, tint.g, tint.b);
    // The picture's own alpha serves as the mask, which keeps the tint off its transparent pixels.
    // For an opaque pixel, a channel of 0.5 under a tint of 0.4 becomes 0.2.
    cairo_mask_surface(cr, picture.s, -sx, -sy);
    // Ending the group also brings back the drawing state from before it, so the result is laid
    // over the target normally and not with the multiply operator.
    cairo_pop_group_to_source(cr);
    // The tint's alpha fades the whole picture at once; with 0 nothing appears, which is how
    // MaskCells hides the eyes.
    cairo_paint_with_alpha(cr, tint.a);
    cairo_restore(cr);
}

// One cell of a sheet: something drawn into w x h at 1:1.
struct Cell {
    int w, h;
    // Called once for each backdrop with a fresh, transparent context whose origin is the cell's
    // top left corner. It therefore has to give the same drawing each time and must own, or share,
    // what it draws from.
    std::function<void(cairo_t*)> draw;
    std::string label;
};

struct Backdrop {
    const char* name;
    // The sky runs from top to bottom across a band; ground colours the thin floor line under each
    // cell.
    art::Colour top, bottom, ground;
};

// The bands of a sheet follow this order from top to bottom. The grey entry has the same colour at
// both ends, so its band is flat.
const Backdrop kBackdrops[] = {
    {"grey", art::Colour::FromArgb(0xFF808080), art::Colour::FromArgb(0xFF808080), art::Colour::FromArgb(0xFF6A6A6A)},
    {"meadow", art::worlds::kMeadow.skyTop, art::worlds::kMeadow.skyHorizon, art::worlds::kMeadow.near},
    {"caverns", art::worlds::kCaverns.skyTop, art::worlds::kCaverns.skyHorizon, art::worlds::kCaverns.far},
    {"aurora", art::worlds::kAurora.skyTop, art::worlds::kAurora.skyHorizon, art::worlds::kAurora.far},
    {"peaks", art::worlds::kPeaks.skyTop, art::worlds::kPeaks.skyHorizon, art::worlds::kPeaks.far},
};

// Writes the cells in rows of `perRow`, once on each backdrop, each `scale` times its size.
void WriteSheet(const std::string& path, const std::string& title, const std::vector<Cell>& cells, int perRow,
                int scale = 2) {
    const int gap = 6, labelH = 14;
    // The grid uses the largest cell in each direction, so cells of different sizes still line up.
    int cellW = 0, cellH = 0;
    for (const Cell& c : cells) {
        cellW = std::max(cellW, c.w);
        cellH = std::max(cellH, c.h);
    }
    // Division rounded up: 14 cells at 6 to a row give (14 + 5) / 6 = 3 rows. perRow must not be
    // 0.
    const int rows = (static_cast<int>(cells.size()) + perRow - 1) / perRow;
    // Height of one backdrop's band. Two rows of 64 px cells at scale 2 take 2 * (128 + 6 + 14) +
    // 6 = 302 pixels.
    const int bandH = rows * (cellH * scale + gap + labelH) + gap;
    // A sheet with fewer cells than perRow is only as wide as it needs to be: four 64 px cells at
    // scale 2 give 4 * (128 + 6) + 6 = 542 pixels.
    const int width = std::min<int>(perRow, cells.size()) * (cellW * scale + gap) + gap;
    // The 24 pixels at the top hold the title; the band positions below start from the same
    // number, so the two must change together.
    const int height = 24 + static_cast<int>(std::size(kBackdrops)) * bandH;
    cairo_surface_t* sheet = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cairo_t* cr = cairo_create(sheet);
    cairo_set_source_rgb(cr, 0.12, 0.14, 0.2);
    cairo_paint(cr);
    // The kit's own faces, read from their files (no font lookup through the system).
    art::UseFace(cr, art::Face::Bold, 13);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_move_to(cr, gap, 17);
    cairo_show_text(cr, title.c_str());
    for (size_t b = 0; b < std::size(kBackdrops); ++b) {
        const Backdrop& bd = kBackdrops[b];
        const double y0 = 24 + b * bandH;
        // The gradient is placed in sheet coordinates, so it has to start at this band's own y0 to
        // show its full range there.
        cairo_pattern_t* sky = cairo_pattern_create_linear(0, y0, 0, y0 + bandH);
        cairo_pattern_add_color_stop_rgb(sky, 0, bd.top.r, bd.top.g, bd.top.b);
        cairo_pattern_add_color_stop_rgb(sky, 1, bd.bottom.r, bd.bottom.g, bd.bottom.b);
        cairo_set_source(cr, sky);
        cairo_rectangle(cr, 0, y0, width, bandH);
        cairo_fill(cr);
        // The context keeps its own reference to the pattern; this gives up ours, and again for
        // each band.
        cairo_pattern_destroy(sky);
        for (size_t i = 0; i < cells.size(); ++i) {
            const Cell& c = cells[i];
            // The remainder gives the column and the quotient the row: with 8 to a row, cell 9
            // stands in column 1 of row 1.
            const double x = gap + (i % perRow) * (cellW * scale + gap);
            const double y = y0 + gap + (i / perRow) * (cellH * scale + gap + labelH);
            // A thin line where the frame's bottom row is: the floor under the feet.
            cairo_set_source_rgba(cr, bd.ground.r, bd.ground.g, bd.ground.b, 0.9);
            // Placed by the cell's own height and not the grid's, so the line touches the frame
            // even when other cells are taller.
            cairo_rectangle(cr, x, y + c.h * scale, c.w * scale, 3);
            cairo_fill(cr);
            cairo_set_source_rgba(cr, 1, 1, 1, 0.12);
            // The half pixel offset puts the one pixel wide line on pixel centres; on whole
            // coordinates it would be smeared over two pixels.
            cairo_rectangle(cr, x + 0.5, y + 0.5, c.w * scale - 1, c.h * scale - 1);
            cairo_set_line_width(cr, 1);
            cairo_stroke(cr);
            // The cell is drawn at its true size on a surface of its own and enlarged afterwards.
            // Pixels stay square at scale 2, and anything drawn outside w x h is cut off instead
            // of spilling into the next cell.
            cairo_surface_t* one = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, c.w, c.h);
            cairo_t* oc = cairo_create(one);
            c.draw(oc);
            cairo_destroy(oc);
            cairo_save(cr);
            cairo_translate(cr, x, y);
            cairo_scale(cr, scale, scale);
            cairo_set_source_surface(cr, one, 0, 0);
            cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
            cairo_paint(cr);
            cairo_restore(cr);
            cairo_surface_destroy(one);
            art::UseFace(cr, art::Face::Bold, 10);
            cairo_set_source_rgba(cr, 1, 1, 1, 0.85);
            cairo_move_to(cr, x, y + c.h * scale + labelH);
            cairo_show_text(cr, c.label.c_str());
        }
    }
    cairo_destroy(cr);
    // Not fatal, so that the surface below is released even if the file could not be written.
    EXPECT_EQ(cairo_surface_write_to_png(sheet, path.c_str()), CAIRO_STATUS_SUCCESS) << path;
    cairo_surface_destroy(sheet);
}

// Cells for every frame of a strip.
std::vector<Cell> FrameCells(const BossStrip& s, const std::shared_ptr<Surface>& picture) {
    const art::StripLayout layout = LayoutOf(s);
    std::vector<Cell> cells;
    for (int k = 0; k < s.frames; ++k) {
        // The lambda copies all it uses, including the entry that s refers to, and shares the
        // picture. The cells therefore stay valid after this function's arguments are gone.
        cells.push_back({s.frameWidth, s.frameHeight, [=](cairo_t* cr) {
                             Paint(cr, *picture, layout.FrameX(k), layout.FrameY(k), s.frameWidth, s.frameHeight, 0, 0);
                         },
                         std::to_string(k)});
    }
    return cells;
}

// Returns a reference into kStrips. An unknown name marks the test as failed but still yields the
// first strip, since a reference has to refer to something.
const BossStrip& StripNamed(const std::string& name) {
    for (const BossStrip& s : kStrips)
        if (s.name == name) return s;
    ADD_FAILURE() << name;
    return kStrips.front();
}

// A strip's picture with its layout, to paint frames from.
struct Frames {
    // Shared, so that copying a Frames into a drawing lambda copies a pointer and a layout but not
    // the pixels.
    std::shared_ptr<Surface> picture;
    art::StripLayout layout;
    // The name must be in kStrips, because the layout is looked up there and not read from the
    // picture.
    explicit Frames(const std::string& name)
        : picture(std::make_shared<Surface>(DrawPicture(name))), layout(LayoutOf(StripNamed(name))) {}
    // Frame k centred at (x, y), as the game draws a sprite.
    void At(cairo_t* cr, int k, double x, double y, bool mirrored = false, art::Colour tint = art::palette::kSnow) const {
        // Turns the centre into a top left corner and drops any fraction, so frames land on whole
        // pixels. A lid 64 px tall centred at y = 37 starts at 37 - 32 = 5.
        Paint(cr, *picture, layout.FrameX(k), layout.FrameY(k), layout.frameWidth, layout.frameHeight,
              std::trunc(x - layout.frameWidth / 2.0), std::trunc(y - layout.frameHeight / 2.0), mirrored, tint);
    }
};

// The teapot as the game puts it together: body, eyes 32 px and lid 59 px above the
// body's centre.
std::vector<Cell> TeapotCells() {
    const Frames standNH("boss-teapot-stand-nh"), standN("boss-teapot-stand-n"), turnNH("boss-teapot-turn-nh"),
        eyes("boss-teapot-eyes"), knock("boss-teapot-lid-knock"), open("boss-teapot-lid-open"),
        close("boss-teapot-lid-close"), dead("boss-teapot-dead"), nose("boss-teapot-nose"), handle("boss-teapot-handle");
    // The body reaches from 96 - 64 = 32 down to 160, the bottom of the cell, so its feet stand on
    // the sheet's floor line. The lid's frame starts at 96 - 59 - 32 = 5 and still fits at the
    // top.
    const double cx = 64, cy = 96;  // the body's centre in a 128 x 160 cell
    std::vector<Cell> cells;
    auto add = [&](std::string label, std::function<void(cairo_t*)> draw) { cells.push_back({128, 160, draw, label}); };
    // While only the body and eyes move, the lid is the last frame of the knock strip, frame 5.
    // The walk, turn and death cells all use it that way.
    for (int k = 0; k < 8; ++k)
        add("walk " + std::to_string(k), [=](cairo_t* cr) {
            standNH.At(cr, k, cx, cy);
            eyes.At(cr, k, cx, cy - 32);
            knock.At(cr, 5, cx, cy - 59);
        });
    // Here the body and eyes are held still and the lid alone runs through its frames, which makes
    // its movement easy to follow.
    for (int k = 0; k < 6; ++k)
        add("rattle " + std::to_string(k), [=](cairo_t* cr) {
            standN.At(cr, 0, cx, cy);
            eyes.At(cr, 4, cx, cy - 32);
            knock.At(cr, k, cx, cy - 59);
        });
    for (int k = 0; k < 6; ++k)
        add("open " + std::to_string(k), [=](cairo_t* cr) {
            standNH.At(cr, 0, cx, cy);
            eyes.At(cr, 0, cx, cy - 32);
            open.At(cr, k, cx, cy - 59);
        });
    for (int k = 0; k < 6; ++k)
        add("close " + std::to_string(k), [=](cairo_t* cr) {
            standNH.At(cr, 0, cx, cy);
            eyes.At(cr, 6, cx, cy - 32);
            close.At(cr, k, cx, cy - 59);
        });
    for (int k = 0; k < 16; ++k)
        add("turn " + std::to_string(k), [=](cairo_t* cr) {
            turnNH.At(cr, k, cx, cy);
            eyes.At(cr, 4, cx, cy - 32);
            knock.At(cr, 5, cx, cy - 59);
        });
    // The nose and handle pictures are laid beside the first death frame, 46 px left and 43 px
    // right of the centre.
    add("pieces fly", [=](cairo_t* cr) {
        dead.At(cr, 0, cx, cy);
        knock.At(cr, 5, cx, cy - 59);
        nose.At(cr, 0, cx - 46, cy + 10);
        handle.At(cr, 0, cx + 43, cy);
    });
    for (int k = 0; k < 12; ++k)
        add("dead " + std::to_string(k), [=](cairo_t* cr) {
            dead.At(cr, k, cx, cy);
            // The separate lid is drawn over the first five death frames only; from frame 5 on the
            // death strip is shown by itself.
            if (k < 5) knock.At(cr, 5, cx, cy - 59);
        });
    return cells;
}

// The balloon as the game puts it together: the left half, the same mirrored on the
// right, the basket 95 px below the centre.
std::vector<Cell> BalloonCells() {
    const Frames stand("boss-balloon-stand"), attack("boss-balloon-attack"), dead("boss-balloon-dead"),
        basket("boss-basket-stand"), open("boss-basket-open"), close("boss-basket-close"), basketDead("boss-basket-dead");
    // With the centre at x = 128, the left half covers 0 to 128 and the mirrored one 128 to 256,
    // so they meet without a gap. The basket's centre is at 70 + 95 = 165 and its frame ends at
    // 229, inside the cell's 236.
    const double cx = 128, cy = 70;
    std::vector<Cell> cells;
    // top and bottom are references, but the lambda's copy capture stores the Frames themselves,
    // so the cells outlive this function's local strips.
    auto add = [&](std::string label, const Frames& top, int k, const Frames& bottom, int j) {
        cells.push_back({256, 236, [=](cairo_t* cr) {
                             top.At(cr, k, cx - 64, cy);
                             top.At(cr, k, cx + 64, cy, true);
                             bottom.At(cr, j, cx, cy + 95);
                         },
                         label});
    };
    // The standing basket has four frames while the balloon has more, so its index wraps round:
    // balloon frame 5 goes with basket frame 1.
    for (int k = 0; k < 6; ++k) add("blink " + std::to_string(k), stand, k, basket, k % 4);
    for (int k = 0; k < 14; ++k) add("attack " + std::to_string(k), attack, k, basket, k % 4);
    for (int k = 0; k < 6; ++k) add("open " + std::to_string(k), stand, 5, open, k);
    for (int k = 0; k < 6; ++k) add("close " + std::to_string(k), stand, 5, close, k);
    for (int k = 0; k < 8; ++k) add("basket dies " + std::to_string(k), stand, 5, basketDead, k);
    // The basket is held at frame 7, the last of its own death strip, while the balloon goes
    // through its twelve.
    for (int k = 0; k < 12; ++k) add("balloon dies " + std::to_string(k), dead, k, basketDead, 7);
    return cells;
}

TEST(BossMask, BothMasksFreezeIntoTheSamePiecesOnceMirrored) {
    // The right mask bursts into the left mask's pieces drawn mirrored, so frozen its
    // lower half must look like the left one's.
    const BossStrip& left = StripNamed("boss-mask-dead-down-left");
    const BossStrip& right = StripNamed("boss-mask-dead-down-right");
    // Frame 9 is the last of both strips. They are compared as stored, unmirrored, since the right
    // mask is flipped only when it is drawn.
    EXPECT_EQ(Differences(FrameOf(DrawPicture(left.name), LayoutOf(left), 9), FrameOf(DrawPicture(right.name), LayoutOf(right), 9)), 0);
    // And its eyes light up in the holes of the turned face.
    const toolkit::Image eye = DrawPicture("boss-mask-eye");
    const BossStrip& turn = StripNamed("boss-mask-turn");
    // The last frame of the turn. It has the same 128 x 128 size as the eye picture, so one pair
    // of coordinates serves both.
    const toolkit::Image face = FrameOf(DrawPicture(turn.name), LayoutOf(turn), 7);
    int lit = 0, inHoles = 0;
    for (int y = 0; y < eye.height; ++y)
        for (int x = 0; x < eye.width; ++x) {
            // Only the nearly opaque core of the eyes is tested; the softer rim may lie over the
            // face around the holes.
            if (Alpha(eye.at(x, y)) < 250) continue;
            ++lit;
            const std::uint32_t p = face.at(x, y);
            inHoles += ((p >> 16) & 0xFF) < 90 && (p & 0xFF) < 140;  // the holes are dark
        }
    // Makes sure there is enough of an eye to judge, so that the share tested next does not rest
    // on a handful of pixels.
    EXPECT_GT(lit, 200);
    // More than nine tenths must fall in the holes. For 300 lit pixels the bound is 270, so at
    // least 271 are needed.
    EXPECT_GT(inHoles, lit * 9 / 10);
}

// The two masks as the game puts them together, the ball between them.
std::vector<Cell> MaskCells() {
    const Frames turn("boss-mask-turn"), turnL("boss-mask-turn-left"), turnR("boss-mask-turn-right"),
        eye("boss-mask-eye"), ball("boss-mask-ball"), up("boss-mask-dead-up"), downL("boss-mask-dead-down-left"),
        downR("boss-mask-dead-down-right");
    std::vector<Cell> cells;
    const art::Colour green{0, 1, 0, 1}, red{1, 0, 0, 1};
    // Both masks are joined at y = 140: the upper frame covers 12 to 140 and the lower 140 to 268.
    // Their centres at x = 70 and x = 330 leave the middle free for the ball at 200.
    auto add = [&](std::string label, std::function<void(cairo_t*)> draw) { cells.push_back({400, 280, draw, label}); };
    for (int k = 0; k < 8; ++k)
        add("turn " + std::to_string(k), [=](cairo_t* cr) {
            // The eyes are painted in each cell but stay invisible until the last frame of the
            // turn, where the holes they belong to are in place.
            const double alpha = k == 7 ? 1.0 : 0.0;
            turn.At(cr, k, 70, 140 - 64);
            turnL.At(cr, k, 70, 140 + 64);
            eye.At(cr, 0, 70, 140 - 64, false, {green.r, green.g, green.b, alpha});
            turn.At(cr, k, 330, 140 - 64, true);
            turnR.At(cr, k, 330, 140 + 64, true);
            eye.At(cr, 0, 330, 140 - 64, true, {red.r, red.g, red.b, alpha});
            // The ball moves down 20 px a frame, from y = 60 to y = 200, so that its eight frames
            // can be seen along a path.
            ball.At(cr, k, 200, 60 + 20 * k);
        });
    // The upper halves wait on the last turn frame while the lower ones die. The next loop then
    // holds the lower halves on their last frame, 9, while the upper ones follow.
    for (int k = 0; k < 10; ++k)
        add("lower dies " + std::to_string(k), [=](cairo_t* cr) {
            turn.At(cr, 7, 70, 140 - 64);
            downL.At(cr, k, 70, 140 + 64);
            turn.At(cr, 7, 330, 140 - 64, true);
            downR.At(cr, k, 330, 140 + 64, true);
        });
    for (int k = 0; k < 10; ++k)
        add("upper dies " + std::to_string(k), [=](cairo_t* cr) {
            up.At(cr, k, 70, 140 - 64);
            downL.At(cr, 9, 70, 140 + 64);
            up.At(cr, k, 330, 140 - 64, true);
            downR.At(cr, 9, 330, 140 + 64, true);
        });
    return cells;
}

// Every boss and the minion side by side at the size the game shows them.
std::vector<Cell> LineUp() {
    const Frames bag("boss-bag-stand"), open("boss-bag-open"), teapot("boss-teapot-stand-nh"), eyes("boss-teapot-eyes"),
        lid("boss-teapot-lid-knock"), run("boss-minion-run"), fly("boss-minion-fly"), bomb("boss-minion-bomb"),
        frozen("boss-minion-frozen"), balloon("boss-balloon-stand"), basket("boss-basket-stand"), mask("boss-mask-turn"),
        maskLower("boss-mask-turn-left"), eye("boss-mask-eye"), ball("boss-mask-ball"), smoke("bag-smoke");
    std::vector<Cell> cells;
    cells.push_back({820, 300, [=](cairo_t* cr) {
                         // The common ground line, 4 px above the bottom of the cell. A frame is
                         // centred half its height above it: 64 for the 128 px bosses and 32 for
                         // the 64 px minion.
                         const double floor = 296;
                         bag.At(cr, 0, 70, floor - 64);
                         open.At(cr, 7, 200, floor - 64);
                         smoke.At(cr, 0, 180, floor - 120);
                         teapot.At(cr, 0, 330, floor - 64);
                         // The teapot's offsets again, counted from the floor: 64 + 32 = 96 for
                         // the eyes and 64 + 59 = 123 for the lid.
                         eyes.At(cr, 6, 330, floor - 96);
                         lid.At(cr, 5, 330, floor - 123);
                         run.At(cr, 0, 420, floor - 32);
                         run.At(cr, 4, 460, floor - 32, true);
                         fly.At(cr, 1, 440, floor - 150, true);
                         bomb.At(cr, 0, 500, floor - 32);
                         frozen.At(cr, 4, 540, floor - 32);
                         // The balloon's centre is x = 664, so its halves sit 64 px to either
                         // side, at 600 and 728, with the basket 95 px below at y = 165.
                         balloon.At(cr, 5, 600, 70);
                         balloon.At(cr, 5, 728, 70, true);
                         basket.At(cr, 0, 664, 165);
                         mask.At(cr, 7, 770, 120 - 64);
                         maskLower.At(cr, 7, 770, 120 + 64);
                         eye.At(cr, 0, 770, 120 - 64, false, {0, 1, 0, 1});
                         ball.At(cr, 0, 560, 220);
                     },
                     "at game size"});
    return cells;
}

TEST(BossSheets, WriteEveryStripAsAContactSheet) {
    const char* folder = std::getenv("POMKA_CONTACT_SHEETS");
    // Unset and empty count the same. The test is then reported as skipped, so an ordinary run
    // writes no sheets.
    if (!folder || !*folder) GTEST_SKIP() << "set POMKA_CONTACT_SHEETS to a folder to write the sheets";
    // Creates missing parent folders too and accepts a folder that is already there.
    std::filesystem::create_directories(folder);
    for (const BossStrip& s : kStrips) {
        // Boss pieces get no sheet of their own, since they are gathered at the end of this test.
        // The 32 px smoke pictures pass this check and do get one.
        if (s.frames == 1 && s.frameWidth == 32 && s.name.find("-part-") != std::string::npos) continue;
        // Converted once and shared by the cells of all the strip's frames.
        auto picture = std::make_shared<Surface>(DrawPicture(s.name));
        const int perRow = s.frameWidth <= 16 ? 8 : s.frameWidth <= 64 ? 8 : 6;
        WriteSheet(std::string(folder) + "/" + s.name + ".png", s.name, FrameCells(s, picture), perRow);
    }
    // Assembled sheets are written at scale 1, because their cells are much larger than a single
    // frame.
    WriteSheet(std::string(folder) + "/assembled-teapot.png", "the teapot as the game draws it", TeapotCells(), 10, 1);
    WriteSheet(std::string(folder) + "/assembled-balloon.png", "the balloon as the game draws it", BalloonCells(), 8, 1);
    WriteSheet(std::string(folder) + "/line-up.png", "the bosses and the minion at game size", LineUp(), 1, 1);
    WriteSheet(std::string(folder) + "/assembled-masks.png", "the masks as the game draws them", MaskCells(), 5, 1);
    // The pieces of each boss, spread a little apart.
    for (const PartSet& set : kPartSets) {
        std::vector<Cell> cells;
        for (int i = 0; i < 16; ++i) {
            auto piece = std::make_shared<Surface>(DrawPicture(PartName(set, i)));
            // The cell is pieceWidth wide and not pictureWidth, so a mask piece appears without
            // the unused right half of its picture. The label counts from 1 to agree with the
            // number in the file's name.
            cells.push_back({set.pieceWidth, set.pieceHeight,
                             [=](cairo_t* cr) { Paint(cr, *piece, 0, 0, set.pieceWidth, set.pieceHeight, 0, 0); }, std::to_string(i + 1)});
        }
        // Four to a row gives the pieces the same 4 x 4 arrangement they are cut from. The prefix
        // ends in a hyphen, so the file becomes, for example, "boss-bag-part-all.png".
        WriteSheet(std::string(folder) + "/" + set.prefix + "all.png", set.prefix, cells, 4);
    }
}

}  // namespace
