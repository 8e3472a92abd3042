// Loading pictures into textures and texture sets, and animation records from settings
// files, with the error boxes of each failure.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "ArchiveWriter.h"
#include "ImageFile.h"
#include "OutputFile.h"
#include "engine/GameState.h"
#include "engine/Log.h"
#include "platform/dialog.h"
#include "platform/paths.h"
#include "support/DrawingDevice.h"
#include "support/Scratch.h"

namespace {

// Collects the texts of the error boxes shown while it lives.
class BoxWatcher {
public:
    // The observer captures this object, so it must not move or be copied while it is registered.
    // The first argument is dropped; the second is a view, so it is copied into a string that
    // outlasts the call.
    BoxWatcher() {
        platform::SetMessageBoxObserver([this](std::string_view, std::string_view text) { texts.emplace_back(text); });
    }
    // The body of a destructor runs before the members go, so the observer is off before `texts`
    // is destroyed and no later box can write into a dead vector.
    ~BoxWatcher() { platform::SetMessageBoxObserver(nullptr); }
    std::vector<std::string> texts;
};

// Fixture for the picture tests. Members are built in the order declared and destroyed in reverse,
// so the scratch directory is there before the device and goes after it. TearDown runs while the
// device still lives, which is why the textures are released there and not left to the vector.
class TextureLoadTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(device.Ready()); }
    // Runs even when a test stops at a failed ASSERT, so the global `bLoadingLog` cannot stay on
    // for the tests that follow.
    void TearDown() override {
        for (Texture& t : loaded) ReleaseTexture(t);
        bLoadingLog = 0;
    }
    // Hands back a copy of the record it lists in `loaded`; TearDown releases the listed one, so a
    // caller does not release its own. A failed load is reported but does not stop the test, so a
    // caller that goes on to use `pTexture` should check it first.
    Texture Load(const char* path, const RECT* part = nullptr) {
        Texture t;
        EXPECT_EQ(device.drawer().LoadTexture(&t, path, part), S_OK) << path;
        loaded.push_back(t);
        return t;
    }

    test::ScratchDir scratch;
    test::DrawingDevice device;
    BoxWatcher boxes;
    std::vector<Texture> loaded;
};

// The longer side decides: 100 x 60 needs 128, 3 x 600 needs 1024. A side that is already a power
// of two stays (128), one pixel more doubles it (129 gives 256), and the smallest square is 2,
// even for a single pixel.
TEST_F(TextureLoadTest, TextureSideIsTheNextPowerOfTwo) {
    struct Case {
        int w, h, side;
    };
    for (const Case c : {Case{100, 60, 128}, Case{1, 1, 2}, Case{128, 128, 128}, Case{129, 3, 256}, Case{3, 600, 1024}}) {
        // Each case overwrites the same path with another size, so the size checks also show that
        // the file is read again and no earlier result is handed back.
        test::WritePicture("Data/Test/p.dds", platform::Image{c.w, c.h, std::vector<std::uint32_t>(c.w * c.h, 0xFF00FF00)});
        const Texture t = Load("Data\\Test\\p.dds");
        ASSERT_NE(t.pTexture, nullptr);
        EXPECT_EQ(t.pTexture->Width(), c.side);
        EXPECT_EQ(t.pTexture->Height(), c.side);
        EXPECT_EQ(t.Width, c.w);
        EXPECT_EQ(t.Height, c.h);
        // `uMax` and `vMax` are the share of the square the picture covers. For 3 x 600 in a 1024
        // square that is 3/1024 across and 600/1024 = 0.5859375 down.
        EXPECT_FLOAT_EQ(t.uMax, static_cast<float>(c.w) / c.side);
        EXPECT_FLOAT_EQ(t.vMax, static_cast<float>(c.h) / c.side);
        EXPECT_EQ(t.Rect.right, c.w);
        EXPECT_EQ(t.Rect.bottom, c.h);
    }
    // The first case again, against fixed numbers and not the formula used in the loop: 100/128 =
    // 0.78125 and 60/128 = 0.46875.
    const Texture t = loaded.front();
    EXPECT_FLOAT_EQ(t.uMax, 0.78125f);
    EXPECT_FLOAT_EQ(t.vMax, 0.46875f);
    EXPECT_TRUE(boxes.texts.empty());
}

TEST_F(TextureLoadTest, PartPutsOnlyItsTexelsAtTheCorner) {
    const platform::Image picture = test::PositionPicture(100, 60);
    test::WritePicture("Data/Test/p.tga", picture);
    // Right and bottom are exclusive: 50 - 10 = 40 wide and 40 - 20 = 20 high. The texture is
    // sized for the part and not for the picture, so it has a side of 64 where the full 100 x 60
    // would need 128.
    const RECT part{10, 20, 50, 40};
    const Texture t = Load("Data\\Test\\p.tga", &part);
    EXPECT_EQ(t.Width, 40);
    EXPECT_EQ(t.Height, 20);
    EXPECT_EQ(t.Rect.right, 40);
    EXPECT_EQ(t.Rect.bottom, 20);
    ASSERT_EQ(t.pTexture->Width(), 64);

    // The whole 64 x 64 texture, drawn: the part at its corner, transparent elsewhere.
    const RECT everything{0, 0, 64, 64};
    // `Rect` spans just the 40 x 20 part, so the whole square has to be asked for to see what lies
    // around it.
    device.drawer().DrawSprite(t, 0, 0, 0, 0, 0xFFFFFFFF, nullptr, &everything);
    std::vector<std::uint32_t> expected(64 * 64, 0xFF000000);
    // Pixel (x, y) of the frame comes from (x + 10, y + 20) of the picture, whose rows are 100
    // long: the corner is picture index 20 * 100 + 10 = 2010. A part taken from the wrong place
    // shows up because the index carries the offset.
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 40; ++x)
            expected[static_cast<std::size_t>(y) * 64 + x] = picture.pixels[static_cast<std::size_t>(y + 20) * 100 + x + 10];
    EXPECT_EQ(test::CompareFrame(device.Frame(), 0, 0, 64, 64, expected), "");
}

// A strip is cut downwards into squares of its width, rounding up: 200 / 64 needs a fourth square,
// of which the picture fills only 200 - 192 = 8 rows.
TEST_F(TextureLoadTest, StripBecomesSquareTexturesOfItsWidth) {
    test::WritePicture("Data/Test/strip.tga", platform::Image{64, 200, std::vector<std::uint32_t>(64 * 200, 0xFFFFFFFF)});
    TextureSet set;
    ASSERT_EQ(device.drawer().LoadTextureSet(&set, "Data\\Test\\strip.tga"), S_OK);
    ASSERT_EQ(set.Textures.size(), 4u);
    for (platform::DeviceTexture* t : set.Textures) {
        EXPECT_EQ(t->Width(), 64);
        EXPECT_EQ(t->Height(), 64);
    }
    EXPECT_EQ(set.Width, 64);
    // The set reports the size of one square, not the 200 rows of the strip.
    EXPECT_EQ(set.Height, 64);
    // The set did not come through Load, so TearDown knows nothing of it and it must be released
    // here.
    ReleaseTextureSet(set);
    EXPECT_TRUE(set.Textures.empty());
}

TEST_F(TextureLoadTest, MissingOrDamagedPicturesShowCantLoad) {
    test::WriteFile("Data/Test/broken.dds", "DDS not really");
    // Without this the lookup could miss the new file, and the damaged case would pass as a
    // missing one, since both give the same text. The file starts with the four characters of a
    // real DDS header, so a check of those alone would let it through.
    platform::ForgetDirectoryListings();
    Texture t;
    TextureSet set;
    // The same `t` and `set` go through the failures, so the checks below show that no failed load
    // left a texture in them.
    EXPECT_EQ(device.drawer().LoadTexture(&t, "Data\\Test\\none.dds"), E_FAIL);
    EXPECT_EQ(device.drawer().LoadTexture(&t, "Data\\Test\\broken.dds"), E_FAIL);
    EXPECT_EQ(device.drawer().LoadTextureSet(&set, "Data\\Test\\none.tga"), E_FAIL);
    EXPECT_EQ(t.pTexture, nullptr);
    EXPECT_TRUE(set.Textures.empty());
    EXPECT_EQ(boxes.texts, (std::vector<std::string>{"Can't load - Data\\Test\\none.dds",
                                                     "Can't load - Data\\Test\\broken.dds",
                                                     "Can't load - Data\\Test\\none.tga"}));
}

// Textures are squares of the next power of two: a picture needing more than 2048 a
// side, or a file far larger than any picture, is refused without taking the memory.
TEST_F(TextureLoadTest, PicturesBeyondTheLargestTextureShowCantLoad) {
    // One pixel over the limit: 2049 would need a square of 4096. The strip is refused for its
    // width, as its squares would be 4096 a side, although it is only 2 high.
    test::WritePicture("Data/Test/wide.tga", platform::Image{2049, 1, std::vector<std::uint32_t>(2049, 0xFFFFFFFF)});
    test::WritePicture("Data/Test/strip.tga", platform::Image{4096, 2, std::vector<std::uint32_t>(8192, 0xFFFFFFFF)});
    test::WritePicture("Data/Test/largest.tga", platform::Image{2048, 1, std::vector<std::uint32_t>(2048, 0xFFFFFFFF)});
    // Created empty, then stretched to 64 << 20 = 67,108,864 bytes.
    test::WriteFile("Data/Test/huge.dds", "");
    std::filesystem::resize_file("Data/Test/huge.dds", std::uintmax_t{64} << 20);  // sparse: no disk taken
    platform::ForgetDirectoryListings();
    Texture t;
    TextureSet set;
    EXPECT_EQ(device.drawer().LoadTexture(&t, "Data\\Test\\wide.tga"), E_FAIL);
    EXPECT_EQ(device.drawer().LoadTextureSet(&set, "Data\\Test\\strip.tga"), E_FAIL);
    EXPECT_EQ(device.drawer().LoadTexture(&t, "Data\\Test\\huge.dds"), E_FAIL);
    EXPECT_EQ(t.pTexture, nullptr);
    EXPECT_TRUE(set.Textures.empty());
    EXPECT_EQ(boxes.texts, (std::vector<std::string>{"Can't load - Data\\Test\\wide.tga",
                                                     "Can't load - Data\\Test\\strip.tga",
                                                     "Can't load - Data\\Test\\huge.dds"}));
    // Exactly 2048 still loads. It goes through Load, so TearDown releases it.
    EXPECT_EQ(Load("Data\\Test\\largest.tga").pTexture->Width(), 2048);
}

// Both.tga is red in the archive and blue on disk, so red on screen proves the archive was asked
// first. Other.TGA is only on disk and is requested with different capitals in folder and file
// name.
TEST_F(TextureLoadTest, ArchiveBeforeDiskAndDiskPathsIgnoreCase) {
    toolkit::Image red(2, 2, 0xFFFF0000);
    toolkit::WriteFileAtomically("Data/data.arf",
                                 arfpack::BuildArchive({{"Data\\Game\\Both.tga", toolkit::EncodeTga(red), 9}}, 77));
    test::WritePicture("Data/Game/Both.tga", platform::Image{2, 2, std::vector<std::uint32_t>(4, 0xFF0000FF)});
    test::WritePicture("Data/menu/Other.TGA", platform::Image{2, 2, std::vector<std::uint32_t>(4, 0xFF00FF00)});
    platform::ForgetDirectoryListings();
    device.drawer().DrawSprite(Load("Data\\Game\\Both.tga"), 0, 0, 0, 0);
    device.drawer().DrawSprite(Load("DATA\\Menu\\other.tga"), 2, 0, 0, 0);
    // Two rows of four pixels: red, red from the first sprite and green, green from the second,
    // drawn 2 pixels to the right.
    EXPECT_EQ(test::CompareFrame(device.Frame(), 0, 0, 4, 2,
                                 {0xFFFF0000, 0xFFFF0000, 0xFF00FF00, 0xFF00FF00, 0xFFFF0000, 0xFFFF0000,
                                  0xFF00FF00, 0xFF00FF00}),
              "");
}

// Three loads, of which the first two (a texture and a set) run with the flag on, so the log must
// hold the line exactly twice.
TEST_F(TextureLoadTest, LoadingLogWritesOneLinePerPicture) {
    test::WritePicture("Data/Test/a.tga", platform::Image{1, 1, {0xFFFFFFFF}});
    pLog = new Log("test.log");
    bLoadingLog = 1;
    Load("Data\\Test\\a.tga");
    TextureSet set;
    ASSERT_EQ(device.drawer().LoadTextureSet(&set, "Data\\Test\\a.tga"), S_OK);
    ReleaseTextureSet(set);
    // The log object is still there for the third load, so only the flag can keep that line out.
    bLoadingLog = 0;
    Load("Data\\Test\\a.tga");
    // The log is closed before its file is read, and the global is cleared so that nothing later
    // uses the deleted object.
    delete pLog;
    pLog = nullptr;
    const std::string log = test::ReadFile("test.log");
    const std::string line = "Data\\Test\\a.tga Loaded   OK\n";
    const auto first = log.find(line);
    ASSERT_NE(first, std::string::npos) << log;
    EXPECT_NE(log.find(line, first + 1), std::string::npos);
    // Searches from just past the second match for a third. Were there no second, npos + 1 would
    // wrap to 0, the first line would be found again and this check would fail too.
    EXPECT_EQ(log.find(line, log.find(line, first + 1) + 1), std::string::npos);
}

// --- Animation records --------------------------------------------------------------

class AnimationRecordTest : public ::testing::Test {
protected:
    static constexpr const char* kPath = "Data\\Config\\Clock.ini";
    // The order in which the loader reads the keys. The tests rely on it: an index here also picks
    // the entry in `values`, `got` and `read`.
    static constexpr const char* kSuffixes[6] = {"_NumFrames", "_FramesInLine", "_Frame",
                                                 "_FrameWidth", "_FrameHeight", "_AnimSpeed"};
    // The record "Boom" with one key left out (index `skip`) or given `value` instead.
    void WriteRecord(int skip = -1, const char* value = nullptr) {
        const char* values[6] = {"12", "4", "0.5", "64", "48", "0.25"};
        std::string text = "[Clock]\n";
        for (int i = 0; i < 6; ++i) {
            // A null `value` leaves the key out; the default `skip` of -1 matches no index and so
            // gives the full record. WriteRecord(1, "0") writes all six, with Boom_FramesInLine=0.
            if (i == skip && value == nullptr) continue;
            text += std::string("Boom") + kSuffixes[i] + "=" + (i == skip ? value : values[i]) + "\n";
        }
        test::WriteFile("Data/Config/Clock.ini", text);
        platform::ForgetDirectoryListings();
    }
    test::ScratchDir scratch;
    AssetLoader loader;
    BoxWatcher boxes;
};

TEST_F(AnimationRecordTest, AllSixKeysFillTheRecord) {
    WriteRecord();
    AnimParams anim;
    EXPECT_EQ(loader.LoadAnimation(&anim, "Clock", "Boom", kPath), S_OK);
    EXPECT_EQ(anim.NumFrames, 12);
    EXPECT_EQ(anim.FramesInLine, 4);
    EXPECT_DOUBLE_EQ(anim.Frame, 0.5);
    EXPECT_EQ(anim.FrameWidth, 64);
    EXPECT_EQ(anim.FrameHeight, 48);
    EXPECT_DOUBLE_EQ(anim.AnimSpeed, 0.25);
    EXPECT_TRUE(boxes.texts.empty());
}

// Twelve rounds: each of the six keys once absent and once given as -1, with the same result
// expected from both.
TEST_F(AnimationRecordTest, MissingKeyOrMinusOneStopsAtThatKey) {
    for (const char* value : {static_cast<const char*>(nullptr), "-1"}) {
        for (int skip = 0; skip < 6; ++skip) {
            WriteRecord(skip, value);
            // Emptied each round, so that a size of 1 means one box for this failure alone.
            boxes.texts.clear();
            AnimParams anim;
            EXPECT_EQ(loader.LoadAnimation(&anim, "Clock", "Boom", kPath), E_FAIL);
            ASSERT_EQ(boxes.texts.size(), 1u);
            EXPECT_EQ(boxes.texts[0], std::string("Boom") + kSuffixes[skip] + " can't load from - " + kPath);
            // The keys before it are filled in; the failing one holds -1; later ones are untouched.
            const double got[6] = {double(anim.NumFrames), double(anim.FramesInLine), anim.Frame,
                                   double(anim.FrameWidth), double(anim.FrameHeight), anim.AnimSpeed};
            // With `skip` 2, for example, the record must read 12, 4, -1, 0, 0, 0; the zeros are
            // what a fresh AnimParams holds.
            const double read[6] = {12, 4, 0.5, 64, 48, 0.25};
            for (int i = 0; i < 6; ++i) {
                if (i < skip) EXPECT_DOUBLE_EQ(got[i], read[i]) << kSuffixes[i];
                else if (i == skip) EXPECT_DOUBLE_EQ(got[i], -1.0) << kSuffixes[i];
                else EXPECT_DOUBLE_EQ(got[i], 0.0) << kSuffixes[i];
            }
        }
    }
}

// Keys 1, 3 and 4 are the row length, frame width and frame height. A zero there is refused with
// the same text as a missing key, though it is not -1.
TEST_F(AnimationRecordTest, FrameSizesAndRowLengthMustBePositive) {
    for (int key : {1, 3, 4}) {
        WriteRecord(key, "0");
        boxes.texts.clear();
        AnimParams anim;
        EXPECT_EQ(loader.LoadAnimation(&anim, "Clock", "Boom", kPath), E_FAIL) << kSuffixes[key];
        ASSERT_EQ(boxes.texts.size(), 1u);
        EXPECT_EQ(boxes.texts[0], std::string("Boom") + kSuffixes[key] + " can't load from - " + kPath);
    }
    // A single-frame record (last frame 0) and a speed of 0 are fine.
    WriteRecord(0, "0");
    AnimParams anim;
    EXPECT_EQ(loader.LoadAnimation(&anim, "Clock", "Boom", kPath), S_OK);
    WriteRecord(5, "0");
    EXPECT_EQ(loader.LoadAnimation(&anim, "Clock", "Boom", kPath), S_OK);
}

}  // namespace
