// The game's own levels and worlds, as the build made them: every level of every pack
// and of the attract demo sets up through the game's level set-up, and every world's
// scenery loads, fits the drawing rules and draws without an error box.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/LevelSetup.h"
#include "app/Singletons.h"
#include "engine/GameState.h"
#include "gamedata/World.h"
#include "platform/dialog.h"
#include "platform/image.h"
#include "support/DrawingDevice.h"
#include "support/Scratch.h"
#include "support/ShippedData.h"

namespace {

namespace fs = std::filesystem;

// What a set-up level must look like; empty when it does.
std::string SetUpFaults(const LevelRecord& record) {
    // Faults are gathered rather than returned at the first one, so a failed comparison with ""
    // prints everything wrong with the level.
    std::string faults;
    for (int c = 0; c < TileGrid::kColumns; ++c)
        for (int r = 0; r < TileGrid::kRows; ++r) {
            const bool inside = TileGrid::InPlayfield(c, r);
            if (!inside && Level.At(c, r) != 0) faults += "border cell written; ";
            if (inside && Level.At(c, r) > 5) faults += "unknown block code " + std::to_string(Level.At(c, r)) + "; ";
            // The index is checked only inside the playfield; 0 to 15 gives sixteen tiles, which
            // at 40 px each fill the 640 px strip.
            if (inside && (g_World->BlockType.At(c, r) < 0 || g_World->BlockType.At(c, r) > 15))
                faults += "tile index out of the strip; ";
        }
    std::size_t markers = 0;
    for (int r = 0; r < kLevelRows; ++r)
        for (int c = 0; c < kLevelColumns; ++c) {
            // The record takes row first and the grids take column first; swapping either pair
            // would compare different cells.
            markers += record.Marker(r, c) == 1 ? 1 : 0;
            if (ObjectGrid.At(c, r) != record.Object(r, c)) faults += "object layer not copied; ";
        }
    if (LevelEndPoints.size() != markers) faults += "level-end points do not match the markers; ";
    // A bonus box needs somewhere to come down.
    if (BonusBoxPoints.empty()) faults += "no bonus-box point; ";
    // World numbers count from 0 while the scenery folders count from 1, so 3 is the last valid
    // one and stands for folder 4.
    if (record.World() > 3) faults += "world " + std::to_string(record.World()) + " has no scenery; ";
    return faults;
}

// Runs the shipped packs through the real singletons from a scratch copy. The copy comes before
// CreateSingletons, and the difficulty and demo flags are set to 0 on both sides, because the test
// changes them as it goes.
class ShippedLevelsTest : public ::testing::Test {
protected:
    void SetUp() override {
        fs::copy(fs::path(POMKA_RUN_DIR) / "Packs", "Packs", fs::copy_options::recursive);
        nDifficulty = 0;
        bDemoMode = 0;
        CreateSingletons();
    }
    void TearDown() override {
        DestroySingletons();
        nDifficulty = 0;
        bDemoMode = 0;
    }
    test::ScratchDir scratch;
};

TEST_F(ShippedLevelsTest, EveryLevelSetsUp) {
    PackManager& packs = g_Menu->PackManager;
    std::size_t levels = 0;
    for (int d = 0; d < PackManager::kDifficulties; ++d) {
        // SelectLevel is given only a stage and a level, so the difficulty has to be set through
        // this global first.
        nDifficulty = d;
        const auto& stages = packs.StageLevels[static_cast<std::size_t>(d)];
        ASSERT_FALSE(stages.empty()) << "difficulty " << d;
        for (std::size_t s = 0; s < stages.size(); ++s) {
            for (std::size_t l = 0; l < stages[s].size(); ++l) {
                ASSERT_TRUE(packs.SelectLevel(static_cast<int>(s), static_cast<int>(l)));
                nWorld = static_cast<int>(packs.GetWorld());
                CopyLevelGrids();
                EXPECT_EQ(nLevelIndex, static_cast<int>(l));
                // The same indices pick the record directly from StageLevels, so a selection that
                // landed on another level would show up as an object layer or marker mismatch.
                EXPECT_EQ(SetUpFaults(stages[s][l]), "") << packs.StagePaths[static_cast<std::size_t>(d)][s] << " level " << l;
                ++levels;
            }
        }
    }
    // Stages without levels would skip the inner loop and pass unnoticed; this demands at least
    // one checked level.
    EXPECT_GT(levels, 0u);

    bDemoMode = 1;
    ASSERT_FALSE(packs.DemoLevels.empty());
    // Passing false leaves the first demo level selected, which the loop checks as index 0; each
    // call with true then moves on to the next.
    packs.NextDemoLevel(false);
    for (std::size_t i = 0; i < packs.DemoLevels.size(); ++i) {
        CopyLevelGrids();
        EXPECT_EQ(SetUpFaults(packs.DemoLevels[i]), "") << "demo level " << i;
        packs.NextDemoLevel(true);
    }
}

// --- The scenery -------------------------------------------------------------------------

bool ReadPicture(const std::string& path, platform::Image& image) {
    const std::string bytes = test::ReadFile(path);
    return platform::DecodeImage(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size(), image);
}

// The sizes the world loads its parts from, and a near background with no hole where
// nothing else is drawn (the game screen is not cleared between frames).
std::string PictureFaults(int folder) {
    const std::string root = "Data/Game/Worlds/" + std::to_string(folder) + "/";
    std::string faults;
    platform::Image image;
    // A failed decode short-circuits the size tests, so an unreadable picture gets the same
    // message as one that is too small. Larger pictures pass.
    if (!ReadPicture(root + "BackGround/BackGround1.dds", image) || image.width < 1024 || image.height < 512)
        faults += "BackGround1 is not 1024 x 512; ";
    if (!ReadPicture(root + "BackGround/BackGround2.dds", image) || image.width < 800 || image.height < 560) {
        faults += "BackGround2 is not 800 x 560; ";
    } else {
        // Only rows 320 to 559 are scanned. The row offset uses the picture's own width, since it
        // may be wider than 800, and the top byte of a pixel is its alpha.
        for (int y = 320; y < 560; ++y)
            for (int x = 0; x < 800; ++x)
                if ((image.pixels[static_cast<std::size_t>(y) * image.width + x] >> 24) != 0xFF) {
                    faults += "BackGround2 not opaque at (" + std::to_string(x) + ", " + std::to_string(y) + "); ";
                    // Pushing y to the limit ends the outer loop as well, so one hole is reported
                    // instead of thousands.
                    y = 560;
                    break;
                }
    }
    if (!ReadPicture(root + "Blocks/Block.tga", image) || image.width < 640 || image.height < 40)
        faults += "Block.tga is not 640 x 40; ";
    return faults;
}

// Every frame of the bubble record lies in the strip.
std::string BubbleFaults(const World& world) {
    const AnimParams& anim = world.BubbleAnim;
    const TextureSet& set = world.BubbleTextures;
    // These sizes are divisors further down, so zero or negative values must be turned away first.
    if (anim.FrameWidth <= 0 || anim.FrameHeight <= 0 || anim.FramesInLine <= 0) return "no bubble frame size";
    if (anim.FramesInLine * anim.FrameWidth != set.Width)
        return "a row of " + std::to_string(anim.FramesInLine) + " frames of " + std::to_string(anim.FrameWidth) +
               " is not the strip's width " + std::to_string(set.Width);
    // NumFrames is treated as the index of the last frame, not a count. With 8 frames to a texture
    // and one texture, 7 / 8 gives texture 0 and passes, while 8 / 8 gives texture 1 and fails.
    // perTexture is 0 when a frame is taller than the texture, and is tested before the division.
    const int perTexture = (set.Width / anim.FrameWidth) * (set.Height / anim.FrameHeight);
    if (perTexture <= 0 || static_cast<std::size_t>(anim.NumFrames / perTexture) >= set.Textures.size())
        return "frame " + std::to_string(anim.NumFrames) + " is past the strip";
    if (anim.Frame < 0.0 || anim.Frame > anim.NumFrames) return "the first frame is not one of the record's";
    return "";
}

// Works in the run folder itself: each world's pictures are checked as files first, then the world
// is loaded and drawn on a device of its own. Error boxes from all the worlds are collected and
// compared once at the end.
TEST(ShippedSceneryTest, EveryWorldLoadsFitsAndDraws) {
    test::RunFolder run;
    std::vector<int> present;
    for (int folder = 1; folder <= 4; ++folder)
        if (fs::exists("Data/Game/Worlds/" + std::to_string(folder))) present.push_back(folder);
    // No scenery at all skips the test, but a partial set fails the count below and the folders
    // that do exist are still checked.
    if (present.empty()) GTEST_SKIP() << "no world scenery in the run folder yet";
    EXPECT_EQ(present.size(), 4u) << "some worlds have no scenery";

    std::vector<std::string> boxes;
    platform::SetMessageBoxObserver([&](std::string_view, std::string_view text) { boxes.push_back(std::string(text)); });
    for (int folder : present) {
        SCOPED_TRACE("world " + std::to_string(folder));
        EXPECT_EQ(PictureFaults(folder), "");

        // Declared before the world, so at the end of each pass the world is destroyed while its
        // device still exists.
        test::DrawingDevice device;
        ASSERT_TRUE(device.Ready());
        Level = TileGrid{};
        // Lays a floor along the bottom playfield row; columns start at 1 because column 0 belongs
        // to the border.
        for (int c = 1; c <= kLevelColumns; ++c) Level.At(c, kLevelRows) = 1;
        MarkerGrid = LayerGrid{};
        // Init takes no argument, so the world is chosen here beforehand: folder 1 is nWorld 0.
        nWorld = folder - 1;
        World world;
        EXPECT_EQ(world.Init(), S_OK);
        EXPECT_EQ(BubbleFaults(world), "");
        fGameFrameTime = 1.0;
        for (int i = 0; i < 10; ++i) {
            world.Update();
            world.Draw();
        }
    }
    // Comparing with an empty list, rather than testing for emptiness, makes a failure print the
    // text of each box.
    EXPECT_EQ(boxes, std::vector<std::string>{});
    platform::SetMessageBoxObserver(nullptr);
    Level = TileGrid{};
    fGameFrameTime = 0.0;
    nWorld = 0;
}

}  // namespace
