// The World: loading a world's scenery, the level start, the ambient bubbles and their
// random draws, and the frame it draws on the software renderer.

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "engine/GameState.h"
#include "engine/Random.h"
#include "gamedata/LevelCounters.h"
#include "gamedata/World.h"
#include "platform/clock.h"
#include "platform/dialog.h"
#include "platform/paths.h"
#include "support/DrawingDevice.h"
#include "support/Scratch.h"
#include "support/WorldFixtures.h"

namespace {

// Takes a World through Init, Reset, Update, Draw and Release and checks its lists, the globals it
// changes and the pixels it leaves. Input comes mostly through globals: `nWorld` picks the folder
// numbered one higher, `Level` and `MarkerGrid` hold the cells, `fGameFrameTime` and `fStepTime`
// set the pace. They have to be set before the call that reads them and put back afterwards. The
// bubble tests replay the random generator beside the game and so can predict each value a new
// bubble gets.
constexpr std::uint32_t kBlack = 0xFF000000;
constexpr std::uint32_t kWhite = 0xFFFFFFFF;

class WorldTest : public ::testing::Test {
protected:
    // These globals outlive a test, so each starts from known values. With `nWorld` 0 the scenery
    // comes from folder 1.
    void SetUp() override {
        ASSERT_TRUE(device.Ready());
        Level = TileGrid{};
        MarkerGrid = LayerGrid{};
        nWorld = 0;
        fGameFrameTime = 0.0;
        fStepTime = 0.0;
        fWorldScroll = 0.0;
        nLevelsSinceGod = 0;
        nLevelsSinceBonusBox = 0;
        for (ShakeSlot& slot : ShakeSlots) slot = ShakeSlot{};
        platform::SetMessageBoxObserver(
            [this](std::string_view, std::string_view text) { boxes.push_back(std::string(text)); });
    }
    // The world is released while the device still lives, and the observer, which captures this
    // fixture, is taken off before the fixture goes.
    void TearDown() override {
        world.Release();
        platform::SetMessageBoxObserver(nullptr);
        for (ShakeSlot& slot : ShakeSlots) slot = ShakeSlot{};
        Level = TileGrid{};
        MarkerGrid = LayerGrid{};
        fGameFrameTime = 0.0;
        fStepTime = 0.0;
    }

    test::ScratchDir scratch;
    test::DrawingDevice device;
    std::vector<std::string> boxes;
    // Declared last, so it is destroyed first, ahead of the device its textures were made on.
    World world;
};

// --- Loading and the level start -------------------------------------------------------------

TEST(WorldConstructionTest, ClearsTheLevelFlowFlags) {
    // Raised first, so that the zeros below can only come from the constructor.
    bLevelDone = 1;
    bNextPack = 1;
    bLastLevel = 1;
    World world;
    EXPECT_EQ(bLevelDone, 0);
    EXPECT_EQ(bNextPack, 0);
    EXPECT_EQ(bLastLevel, 0);
}

TEST_F(WorldTest, InitLoadsEveryPictureAndStartsTheLevel) {
    test::WriteWorldScenery(2);
    nWorld = 1;
    Level.At(3, 4) = 1;
    // Becomes the end point (20, 40) checked below: the middle of the bottom edge of the first 40
    // px cell.
    MarkerGrid.At(0, 0) = 1;
    ASSERT_EQ(world.Init(), S_OK);
    EXPECT_TRUE(boxes.empty());

    // Two far halves, the near background, 16 tiles and 4 diagonals; the bubble strip.
    ASSERT_EQ(world.TextureList.size(), 23u);
    for (const Texture* t : world.TextureList) EXPECT_NE(t->pTexture, nullptr);
    EXPECT_EQ(world.BackGround1[0].Width, 512);
    EXPECT_EQ(world.BackGround1[1].Height, 512);
    EXPECT_EQ(world.BackGround2.Width, 800);
    EXPECT_EQ(world.BackGround2.Height, 560);
    EXPECT_EQ(world.BlockTiles[15].Width, 40);
    ASSERT_EQ(world.TextureSetList.size(), 1u);
    // One set, cut from the strip of 32 x 64 into two squares of 32.
    EXPECT_EQ(world.BubbleTextures.Textures.size(), 2u);
    EXPECT_EQ(world.BubbleAnim.FrameWidth, 32);

    // The level start ran: counters, tiles, point lists.
    EXPECT_EQ(nLevelsSinceGod, 1);
    // Both counters were set to 0 in SetUp, so 1 means that Init started the level exactly once.
    EXPECT_EQ(nLevelsSinceBonusBox, 1);
    EXPECT_EQ(world.BlockType.At(3, 5), 1);
    EXPECT_EQ(LevelEndPoints, (std::vector<GridPoint>{{20, 40}}));
    EXPECT_FALSE(BonusBoxPoints.empty());

    world.Release();
    EXPECT_TRUE(world.TextureList.empty());
    EXPECT_TRUE(world.TextureSetList.empty());
    EXPECT_EQ(world.BackGround2.pTexture, nullptr);
    EXPECT_TRUE(world.BubbleTextures.Textures.empty());
    EXPECT_TRUE(world.BackBubbles.empty());
    EXPECT_TRUE(world.FrontBubbles.empty());
    world.Release();  // again, harmless
}

// Reset needs no scenery, so Init is not called. The two end points are left over from a level
// before; with no marker set they must go, while the empty level yields 20 places for bonus boxes.
TEST_F(WorldTest, ResetCountsALevelStartAndClearsTheLevelsRuleState) {
    nLevelsSinceGod = 4;
    nLevelsSinceBonusBox = 1;
    bGreatKickPlayed = 1;
    fBonusBoxTimer = 250.0;
    LevelEndPoints = {{1, 1}, {2, 2}};
    world.Reset();
    EXPECT_EQ(nLevelsSinceGod, 5);
    EXPECT_EQ(nLevelsSinceBonusBox, 2);
    EXPECT_EQ(bGreatKickPlayed, 0);
    EXPECT_EQ(fBonusBoxTimer, 0.0);
    EXPECT_TRUE(LevelEndPoints.empty());
    EXPECT_EQ(BonusBoxPoints.size(), 20u);
}

TEST_F(WorldTest, FailedPictureStopsInitAtOnceKeepingWhatLoaded) {
    test::WriteWorldScenery(1);
    // The second of the four diagonals. Two halves, the near background, 16 tiles and one diagonal
    // make 20 pictures ahead of it, so the failure sits at index 20.
    std::filesystem::remove("Data/Game/Worlds/1/Blocks/DiagBlock_lr_up.tga");
    platform::ForgetDirectoryListings();

    EXPECT_EQ(world.Init(), E_FAIL);
    EXPECT_EQ(boxes, (std::vector<std::string>{"Can't load - Data\\Game\\Worlds\\1\\Blocks\\DiagBlock_lr_up.tga"}));
    // Halves, near, 16 tiles and the first diagonal loaded; the failed one is listed
    // empty; nothing after it was tried.
    ASSERT_EQ(world.TextureList.size(), 21u);
    for (std::size_t i = 0; i < 20; ++i) EXPECT_NE(world.TextureList[i]->pTexture, nullptr) << i;
    EXPECT_EQ(world.TextureList[20]->pTexture, nullptr);
    EXPECT_EQ(world.DiagBlock_rl_down.pTexture, nullptr);
    EXPECT_TRUE(world.TextureSetList.empty());
    // No level start and no bubbles.
    EXPECT_EQ(nLevelsSinceGod, 0);
    EXPECT_TRUE(world.BackBubbles.empty());

    // Must cope with the listed picture that never loaded.
    world.Release();
    EXPECT_EQ(world.DiagBlock_rl_up.pTexture, nullptr);
    EXPECT_TRUE(world.TextureList.empty());
}

TEST_F(WorldTest, MissingBubbleRecordFailsAfterThePictures) {
    test::WriteWorldScenery(3);
    // Has to come after WriteWorldScenery, which writes the same file. The record breaks off after
    // two keys, so the third one read, Bubble3_Frame, is the one named in the box.
    test::WriteFile("Data/Config/Level.ini", "[LEVEL]\nBubble3_NumFrames=1\nBubble3_FramesInLine=1\n");
    nWorld = 2;
    EXPECT_EQ(world.Init(), E_FAIL);
    EXPECT_EQ(boxes, (std::vector<std::string>{"Bubble3_Frame can't load from - Data\\Config\\Level.ini"}));
    EXPECT_EQ(world.TextureList.size(), 23u);
    EXPECT_EQ(world.TextureSetList.size(), 1u);
    EXPECT_TRUE(world.FrontBubbles.empty());
}

TEST_F(WorldTest, WorldWithoutSceneryLoadsNothingAndDrawsNothing) {
    // Folder 5, which is never written here. Init still succeeds, starts the level and fills both
    // bubble layers; only the pictures are left out.
    nWorld = 4;
    // A full bottom row gives Draw blocks it would have to show if it did not mind the absent
    // pictures.
    for (int c = 1; c <= 20; ++c) Level.At(c, 14) = 1;
    EXPECT_EQ(world.Init(), S_OK);
    EXPECT_TRUE(boxes.empty());
    EXPECT_TRUE(world.TextureList.empty());
    EXPECT_EQ(nLevelsSinceGod, 1);
    EXPECT_EQ(world.BackBubbles.size(), 5u);
    EXPECT_EQ(world.FrontBubbles.size(), 5u);

    fGameFrameTime = 1.0;
    world.Update();
    world.Draw();
    EXPECT_EQ(test::CompareFrame(device.Frame(), 0, 0, 0, 0, {}, kBlack), "");
}

TEST_F(WorldTest, InitSeedsTheBubblesFromTheClock) {
    test::WriteWorldScenery(1);
    // Runs Init with the clock held at `time` and returns x, y and amplitude of each back bubble
    // as a fingerprint. The real clock comes back straight after Init, and Release clears the
    // world for the next call.
    auto bubblesAt = [this](DWORD time) {
        platform::UseTestClock(time);
        EXPECT_EQ(world.Init(), S_OK);
        platform::UseRealClock();
        std::vector<double> seen;
        for (const auto& b : world.BackBubbles) seen.insert(seen.end(), {b->x, b->y, b->WobbleAmplitude});
        world.Release();
        return seen;
    };
    // The same time must give the same bubbles, and a single tick more must give others.
    const std::vector<double> first = bubblesAt(5000);
    EXPECT_EQ(bubblesAt(5000), first);
    EXPECT_NE(bubblesAt(5001), first);
}

// --- Bubbles -------------------------------------------------------------------------------

// The game's generator, replayed: the draws a new bubble must take, in order.
struct Replay {
    // Unsigned, so the multiplication wraps at 32 bits as the generator needs. A draw is bits 16
    // to 30 of the new state, taken modulo n: from state 0 the next is 2531011, the bits give 38,
    // and a draw of 4 returns 38 % 4 = 2.
    std::uint32_t state;
    int operator()(int n) {
        state = state * 214013u + 2531011u;
        return static_cast<int>((state >> 16) & 0x7FFF) % n;
    }
};

struct ExpectedBubble {
    double x, y, vy, scale, scaleSpeed, amplitude, phase, wobbleSpeed;
    std::array<DWORD, 4> corners;
    int flip, upsideDown;
    double blinkDelay;
};

// Each call of `random` moves the state on, so the order of these lines is the rule being tested;
// swapping two of them would change every value after. Folders 1 and 2 start below the screen at
// 700 and rise, the others start above it at -100 and fall, both at 0.5 to 1.0.
ExpectedBubble Expect(Replay& random, int folder) {
    ExpectedBubble b{};
    b.x = random(800);
    if (folder <= 2) {
        b.y = 700.0;
        b.vy = -(random(6) + 5) * 0.1;
        b.scale = 0.1;
        b.scaleSpeed = 0.001;
    } else {
        b.y = -100.0;
        b.vy = (random(6) + 5) * 0.1;
        // Falling bubbles have a negative scale and do not grow: -0.4 to -1.0 in folder 3, -0.1 to
        // -0.7 in folder 4.
        b.scale = folder == 3 ? -(random(7) + 4) * 0.1 : -(random(7) + 1) * 0.1;
    }
    b.amplitude = random(51) + 50;
    b.phase = random(100);
    b.wobbleSpeed = (random(61) + 20) * 0.0001;
    // Both draws are taken even when one has no effect: corner 2 leaves all four white whatever
    // the tint, and tint 3 is white itself. Leaving a draw out would shift the ones behind it.
    const int corner = random(4);
    const int tint = random(4);
    const DWORD tints[4] = {0xFFFF7D7D, 0xFF7DFF7D, 0xFF7D7DFF, kWhite};
    const DWORD t = tints[tint];
    const std::array<DWORD, 4> byCorner[4] = {
        {t, kWhite, kWhite, kWhite}, {kWhite, t, t, kWhite}, {kWhite, kWhite, kWhite, kWhite}, {kWhite, kWhite, kWhite, t}};
    b.corners = byCorner[corner];
    // Only the falling worlds draw for the flips; a draw of 0 sets the flag, not 1.
    if (folder >= 3) {
        b.flip = random(2) == 0 ? 1 : 0;
        b.upsideDown = random(2) == 0 ? 1 : 0;
    }
    b.blinkDelay = random(196) + 5;
    return b;
}

class SpawnTest : public WorldTest, public ::testing::WithParamInterface<int> {};

TEST_P(SpawnTest, NewBubblesTakeTheirDrawsInOrder) {
    const int folder = GetParam();
    nWorld = folder - 1;
    // Filled in by hand, because Init is not run and no record is read.
    world.BubbleAnim = AnimParams{3, 2, 3.0, 64, 64, 0.25};
    const unsigned seed = 1234u + static_cast<unsigned>(folder);
    GameSrand(seed);
    // Seeded like the game and kept for all 24 bubbles, so one draw too many or too few in any of
    // them spoils the next.
    Replay random{seed};
    BubbleLayer layer;
    for (int i = 0; i < 24; ++i) {
        world.SpawnBubble(layer);
        ASSERT_EQ(layer.size(), static_cast<std::size_t>(i + 1));
        const Bubble& got = *layer.back();
        const ExpectedBubble want = Expect(random, folder);
        SCOPED_TRACE("bubble " + std::to_string(i));
        EXPECT_EQ(got.x, want.x);
        EXPECT_EQ(got.y, want.y);
        EXPECT_DOUBLE_EQ(got.vy, want.vy);
        EXPECT_EQ(got.vx, 0.0);
        EXPECT_DOUBLE_EQ(got.Scale, want.scale);
        EXPECT_EQ(got.MaxScale, 1.0);
        EXPECT_DOUBLE_EQ(got.ScaleSpeed, want.scaleSpeed);
        EXPECT_EQ(got.WobbleAmplitude, want.amplitude);
        EXPECT_EQ(got.WobblePhase, want.phase);
        EXPECT_DOUBLE_EQ(got.WobbleSpeed, want.wobbleSpeed);
        EXPECT_EQ(got.Wobble, 0.0);
        EXPECT_EQ(got.CornerColours, want.corners);
        EXPECT_EQ(got.bFlipX, want.flip);
        EXPECT_EQ(got.bUpsideDown, want.upsideDown);
        EXPECT_EQ(got.bBlinking, 0);
        EXPECT_EQ(got.BlinkDelay, want.blinkDelay);
        EXPECT_EQ(got.Anim.Frame, 3.0);
        EXPECT_EQ(got.Anim.FrameWidth, 64);
    }
    // No draw more or less than those.
    EXPECT_EQ(GameRand(), static_cast<int>((random.state * 214013u + 2531011u) >> 16 & 0x7FFF));
}

INSTANTIATE_TEST_SUITE_P(Worlds, SpawnTest, ::testing::Values(1, 2, 3, 4),
                         [](const auto& info) { return "World" + std::to_string(info.param); });

TEST_F(WorldTest, InitFillsTheLayersAndSetsThemInMotion) {
    test::WriteWorldScenery(1);
    test::WriteWorldScenery(4);
    for (int folder : {1, 4}) {
        nWorld = folder - 1;
        ASSERT_EQ(world.Init(), S_OK);
        // Folder 4 has twice as many bubbles in each layer as folder 1.
        const std::size_t count = folder == 4 ? 10 : 5;
        EXPECT_EQ(world.BackBubbles.size(), count);
        EXPECT_EQ(world.FrontBubbles.size(), count);
        EXPECT_EQ(fGameFrameTime, 1.0);
        // 3000 updates later they are spread over the screen, not waiting off it.
        int onScreen = 0;
        for (const auto* layer : {&world.BackBubbles, &world.FrontBubbles})
            for (const auto& b : *layer) onScreen += (b->y > 0.0 && b->y < 600.0) ? 1 : 0;
        EXPECT_GT(onScreen, 0) << "world " << folder;
        world.Release();
    }
}

// `stays` lies exactly on the limit and `leaves` a tenth beyond it, so the limit itself still
// belongs to the screen's surroundings: -50 is kept and -50.1 is not.
struct LeavingCase {
    int folder;
    double stays;  // a bubble here is kept
    double leaves;
};

// GoogleTest finds this by the type of its argument, so it has to stay in the same namespace as
// the struct.
void PrintTo(const LeavingCase& c, std::ostream* os) { *os << "world " << c.folder; }

class LeavingTest : public WorldTest, public ::testing::WithParamInterface<LeavingCase> {};

TEST_P(LeavingTest, BubblePastTheEdgeIsReplacedInTheSameUpdate) {
    const LeavingCase& c = GetParam();
    nWorld = c.folder - 1;
    fGameFrameTime = 0.0;  // nothing moves; only the wobble phase counts the updates
    // With a wobble speed of 1.0 and a step of 1.0 each update adds exactly 1 to the phase, so the
    // phase counts how often a bubble was updated.
    fStepTime = 1.0;
    BubbleLayer layer;
    const double ys[5] = {c.stays, c.leaves, 300.0, 200.0, 100.0};
    for (double y : ys) layer.push_back(std::make_unique<Bubble>(0.0, y, 0.5, 1.0, 0.0, 0.0, 0.0, 50.0, 0.0, 1.0, AnimParams{}));
    // Plain pointers tell the bubbles apart after the list closes up: moving a unique_ptr leaves
    // the bubble itself at its address. None is kept for the one that leaves.
    const Bubble* moved = layer[2].get();
    const Bubble* last = layer[4].get();

    world.UpdateBubbles(layer);
    // One of five leaves, then the layer is filled up again to 5, or to 10 in folder 4; from index
    // 4 on they are new.
    ASSERT_EQ(layer.size(), c.folder == 4 ? 10u : 5u);
    EXPECT_EQ(layer[0]->y, c.stays);
    EXPECT_EQ(layer[1].get(), moved);      // took the place of the one that left
    EXPECT_EQ(moved->WobblePhase, 1.0);    // and was updated once
    EXPECT_EQ(layer[3].get(), last);
    EXPECT_EQ(last->WobblePhase, 1.0);
    // The new ones, spawned after the walk.
    for (std::size_t i = 4; i < layer.size(); ++i) EXPECT_EQ(layer[i]->y, c.folder <= 2 ? 700.0 : -100.0);
}

INSTANTIATE_TEST_SUITE_P(Edges, LeavingTest,
                         ::testing::Values(LeavingCase{1, -50.0, -50.1}, LeavingCase{2, -50.0, -50.1},
                                           LeavingCase{3, 650.0, 650.1}, LeavingCase{4, 650.0, 650.1}),
                         [](const auto& info) { return "World" + std::to_string(info.param.folder); });

TEST(BubbleTest, MovesGrowsUpToItsLimitAndWobbles) {
    fGameFrameTime = 2.0;
    fStepTime = 0.5;
    // In order: x, y, scale, largest scale, vx, vy, scale speed, wobble amplitude, phase, wobble
    // speed and animation. Movement and growth go by the frame time of 2 (100 + 0.25 * 2 = 100.5),
    // the phase by the step time of 0.5 (10 + 0.01 * 0.5 = 10.005). The wobble is kept apart and
    // not added to x.
    Bubble b(100.0, 700.0, 0.995, 1.0, 0.25, -0.75, 0.001, 60.0, 10.0, 0.01, AnimParams{});
    b.BlinkDelay = 100.0;
    b.Update();
    EXPECT_DOUBLE_EQ(b.x, 100.5);
    EXPECT_DOUBLE_EQ(b.y, 698.5);
    EXPECT_DOUBLE_EQ(b.Scale, 0.997);
    EXPECT_DOUBLE_EQ(b.WobblePhase, 10.005);
    EXPECT_DOUBLE_EQ(b.Wobble, std::sin((10.005 * 3.14 - 1.57) * 0.33) * 60.0);
    // Growth by 0.002 an update gives 0.999 and then 1.001, which is cut to the limit of 1.0.
    b.Update();
    b.Update();
    EXPECT_EQ(b.Scale, 1.0);
    // There is no fixture here to put the globals back.
    fGameFrameTime = 0.0;
    fStepTime = 0.0;
}

TEST(BubbleTest, BlinksOnceWhenItsDelayRunsOut) {
    GameSrand(99);
    Replay random{99};
    random(4);  // the constructor's corner and tint
    random(4);
    Bubble b(0.0, 0.0, 1.0, 1.0, 0.0, 0.0, 0.0, 50.0, 0.0, 0.0, AnimParams{3, 4, 3.0, 32, 32, 0.25});
    // Two updates of 1.0 are needed: 1.5 goes to 0.5, then below zero, and the blink starts in
    // that same update at frame 0 with a new delay of 10 to 200.
    b.BlinkDelay = 1.5;
    fGameFrameTime = 1.0;
    b.Update();
    EXPECT_EQ(b.bBlinking, 0);
    EXPECT_EQ(b.BlinkDelay, 0.5);
    b.Update();
    EXPECT_EQ(b.bBlinking, 1);
    EXPECT_EQ(b.Anim.Frame, 0.0);
    EXPECT_EQ(b.BlinkDelay, random(191) + 10);

    // The delay waits while the blink runs; the blink ends on the last frame exactly.
    const double delay = b.BlinkDelay;
    // Near the last frame, 3, is not enough to end the blink; the update has to begin with the
    // frame standing at 3.0.
    b.Anim.Frame = 2.9;
    b.Update();
    EXPECT_EQ(b.bBlinking, 1);
    EXPECT_EQ(b.BlinkDelay, delay);
    b.Anim.Frame = 3.0;
    b.Update();
    EXPECT_EQ(b.bBlinking, 0);
    // The update that ended the blink took nothing off the delay; only this one does.
    b.Update();
    EXPECT_EQ(b.BlinkDelay, delay - 1.0);
    fGameFrameTime = 0.0;
}

// --- Drawing -------------------------------------------------------------------------------

TEST_F(WorldTest, ScrollGoesBackToZeroAtTheStripsWidth) {
    // 1022 + 1 = 1023 is still inside the 1024 px strip. 1023.5 + 1 = 1024.5 is past it and
    // becomes 0, not the 0.5 left over.
    fGameFrameTime = 1.0;
    fWorldScroll = 1022.0;
    world.Draw();
    EXPECT_EQ(fWorldScroll, 1023.0);
    fWorldScroll = 1023.5;
    world.Draw();
    EXPECT_EQ(fWorldScroll, 0.0);
}

// One frame of a small level with every kind of cell, the far background scrolled and
// the blocks (only they) shaken.
TEST_F(WorldTest, FrameShowsBothBackgroundsAndTheTiledBlocks) {
    test::WriteWorldScenery(1);
    struct Cell {
        int column, row;
        std::uint16_t code;
        std::uint32_t colour;
    };
    // The tile follows from a block's neighbours: 0 for one alone, 2 and 4 for the left and right
    // ends of a row, 9 between two others, 3 and 1 for the upper and lower of a pair.
    std::vector<Cell> cells = {
        {5, 5, 1, test::TileColour(0)},   {10, 8, 1, test::TileColour(2)},  {11, 8, 1, test::TileColour(4)},
        {15, 3, 1, test::TileColour(3)},  {15, 4, 1, test::TileColour(1)},  {3, 10, 2, test::DiagColour(2)},
        {4, 10, 3, test::DiagColour(3)},  {5, 10, 4, test::DiagColour(4)},  {6, 10, 5, test::DiagColour(5)},
        {1, 14, 1, test::TileColour(2)},  {20, 14, 1, test::TileColour(4)},
    };
    for (int c = 2; c <= 19; ++c) cells.push_back({c, 14, 1, test::TileColour(9)});
    // The cells must be in place before Init, because its level start works out the tiles.
    for (const Cell& cell : cells) Level.At(cell.column, cell.row) = cell.code;
    ASSERT_EQ(world.Init(), S_OK);

    ShakeSlots[0].dx = 3;
    ShakeSlots[0].dy = -2;
    ShakeSlots[5].dx = 7;  // another slot moves nothing here
    // Draw moves the scroll on by the frame time before the picture is placed, so 99 shows as 100.
    // Column 0 of the screen then shows column 924 of the strip; the extra + 1024 below is there
    // because % keeps a negative sign.
    fWorldScroll = 99.0;
    fGameFrameTime = 1.0;
    device.Clear();
    world.Draw();

    std::vector<std::uint32_t> expected(800 * 600, kBlack);
    for (int y = 0; y < 560; ++y)
        for (int x = 0; x < 800; ++x)
            expected[static_cast<std::size_t>(y) * 800 + x] =
                y < test::kNearTop ? test::FarColour(((x - 100) % 1024 + 1024) % 1024, y) : test::kNearColour;
    for (const Cell& cell : cells) {
        // The shake moves each block 3 right and 2 up, so cell (20, 14) starts at 763, 518 and its
        // last 3 columns fall off the screen, while the left 3 columns of the bottom row show the
        // background.
        const int left = (cell.column - 1) * 40 + 3, top = (cell.row - 1) * 40 - 2;
        for (int y = top; y < top + 40; ++y)
            for (int x = left; x < left + 40 && x < 800; ++x) expected[static_cast<std::size_t>(y) * 800 + x] = cell.colour;
    }
    EXPECT_EQ(test::CompareFrame(device.Frame(), 0, 0, 800, 600, expected), "");
    EXPECT_EQ(bShake, 0);
}

TEST_F(WorldTest, BubblesLieBehindAndInFrontOfTheNearBackground) {
    test::WriteWorldScenery(1, kWhite);
    ASSERT_EQ(world.Init(), S_OK);
    // The bubbles from Init lie at random places and could cover the sampled points.
    world.BackBubbles.clear();
    world.FrontBubbles.clear();
    // The constructor draws a random tint, so the corners are set to white to make the pixels
    // predictable.
    auto add = [this](BubbleLayer& layer, double x, double y) {
        layer.push_back(std::make_unique<Bubble>(x, y, 1.0, 1.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, world.BubbleAnim));
        layer.back()->CornerColours = {kWhite, kWhite, kWhite, kWhite};
    };
    add(world.BackBubbles, 200.0, 400.0);  // hidden by the near background
    add(world.BackBubbles, 200.0, 100.0);  // in its clear sky
    add(world.FrontBubbles, 600.0, 400.0);
    fGameFrameTime = 0.0;
    world.Draw();
    const auto frame = device.Frame();
    EXPECT_EQ(test::PixelAt(frame, 200, 400), test::kNearColour);
    EXPECT_EQ(test::PixelAt(frame, 200, 100), kWhite);
    EXPECT_EQ(test::PixelAt(frame, 600, 400), kWhite);
    EXPECT_EQ(test::PixelAt(frame, 600 + 20, 400), test::kNearColour);  // 32 wide, centred
}

// The tint shows only on a 32-bit screen; a negative scale (the falling worlds) draws too.
struct TintCase {
    int depth;
    double scale;
    std::uint32_t centre;
};

void PrintTo(const TintCase& c, std::ostream* os) { *os << c.depth << "-bit, scale " << c.scale; }

// Not built on WorldTest, because the device has to be created with the colour depth of the case.
class BubbleTintTest : public ::testing::TestWithParam<TintCase> {};

TEST_P(BubbleTintTest, CornerColoursOnlyInThirtyTwoBits) {
    const TintCase& c = GetParam();
    test::ScratchDir scratch;
    test::DrawingDevice device(c.depth);
    ASSERT_TRUE(device.Ready());
    test::WriteWorldScenery(1, kWhite);
    TextureSet set;
    ASSERT_EQ(device.drawer().LoadTextureSet(&set, "Data\\Game\\Worlds\\1\\BackGround\\Bubble.dds"), S_OK);
    Bubble b(400.0, 300.0, c.scale, 1.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, AnimParams{1, 1, 1.0, 32, 32, 0.25});
    // All four corners alike, so the centre has this same colour however it is blended between
    // them, and turning the bubble over changes nothing.
    b.CornerColours = {0xFFFF7D7D, 0xFFFF7D7D, 0xFFFF7D7D, 0xFFFF7D7D};
    b.bUpsideDown = 1;
    fGameFrameTime = 0.0;
    b.Draw(set);
    EXPECT_EQ(test::PixelAt(device.Frame(), 400, 300), c.centre);
    // Released by hand while the device declared above still lives.
    ReleaseTextureSet(set);
}

INSTANTIATE_TEST_SUITE_P(Depths, BubbleTintTest,
                         ::testing::Values(TintCase{32, 1.0, 0xFFFF7D7D}, TintCase{32, -0.5, 0xFFFF7D7D},
                                           TintCase{16, 1.0, kWhite}, TintCase{16, -0.5, kWhite}),
                         [](const auto& info) {
                             // Each depth occurs twice, so the suffix keeps the names unique; the
                             // scale itself cannot be used, since test names may not hold a minus
                             // or a point.
                             return "Depth" + std::to_string(info.param.depth) +
                                    (info.param.scale < 0 ? "NegativeScale" : "");
                         });

}  // namespace
