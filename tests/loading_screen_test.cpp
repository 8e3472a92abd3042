// The loading screen on the software renderer: small pictures made in the test stand
// for the loading pictures, the progress dot and the name picture, and every frame is
// compared pixel for pixel with the one the rules give.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "app/App.h"
#include "app/Singletons.h"
#include "engine/GameState.h"
#include "engine/LoadingScreen.h"
#include "engine/Log.h"
#include "engine/Sound.h"
#include "platform/clock.h"
#include "platform/dialog.h"
#include "support/DrawingDevice.h"
#include "support/Scratch.h"

namespace {

// Alpha is full in all of these colours, so a picture drawn later replaces what lies under it, and
// the expected frame can overwrite pixels instead of blending them.
constexpr std::uint32_t kBlack = 0xFF000000;
constexpr std::uint32_t kDot = 0xFFFFD040;
constexpr std::uint32_t kWorldColours[4] = {0xFF3060C0, 0xFF30A060, 0xFFA04030, 0xFF8050B0};
constexpr std::uint32_t kMenuColour = 0xFF204060;
constexpr std::uint32_t kNameColour = 0xFFE0E8F0;

// Sizes of the stand-in pictures: even and odd sides, so that centring's halving shows.
constexpr int kDotSide = 4;
// With the odd height, a picture centred at (400, 300) covers rows 250 to 350, since 101 / 2 is
// 50; its columns are 300 to 499.
constexpr int kPictureWidth = 200, kPictureHeight = 101;
constexpr int kNameWidth = 151, kNameHeight = 60;
// WritePictures puts this position in the ini file and the expected frames use it too, so a name
// picture drawn anywhere else fails the comparison.
constexpr int kNameX = 260, kNameY = 180;

platform::Image Plain(int w, int h, std::uint32_t colour) {
    return platform::Image{w, h, std::vector<std::uint32_t>(static_cast<std::size_t>(w) * h, colour)};
}

// Lays down the files under the paths the loader reads, so it has to run before LoadLoadingScreens
// or InitApp. The world pictures differ in colour alone, which is how a frame tells which of them
// was drawn.
void WritePictures(bool withName = true) {
    test::WritePicture("Data/Menu/progress.dds", Plain(kDotSide, kDotSide, kDot));
    const char* worlds[4] = {"Data/Menu/loading01.dds", "Data/Menu/loading02.dds", "Data/Menu/loading03.dds",
                             "Data/Menu/loading04.dds"};
    for (int w = 0; w < 4; ++w) test::WritePicture(worlds[w], Plain(kPictureWidth, kPictureHeight, kWorldColours[w]));
    test::WritePicture("Data/Menu/Loadingmenu.dds", Plain(kPictureWidth, kPictureHeight, kMenuColour));
    if (withName) test::WritePicture("Data/Menu/Custom/Name.dds", Plain(kNameWidth, kNameHeight, kNameColour));
    // The Yos line is a near miss of the real key: the name's height on the screen has to come
    // from Ypos.
    test::WriteFile("Data/Config/MenuSurfaces.ini", "[Name]\nXpos=" + std::to_string(kNameX) +
                                                        "\nYos=ignored\nYpos=" + std::to_string(kNameY) + "\n");
}

// The frame the rules give, painted the way they paint it.
class ExpectedFrame {
public:
    // Starts as a cleared black screen, so whatever a test does not paint is expected to be black.
    ExpectedFrame() : pixels(800 * 600, kBlack) {}

    // A w x h picture centred at (x, y): its corner is half of each side (rounded
    // down) up and left.
    void Centred(int x, int y, int w, int h, std::uint32_t colour) {
        // Pixels past the screen's edge are dropped, as their index would otherwise fall in
        // another row or outside the vector.
        for (int py = y - h / 2; py < y - h / 2 + h; ++py)
            for (int px = x - w / 2; px < x - w / 2 + w; ++px)
                if (px >= 0 && px < 800 && py >= 0 && py < 600) pixels[static_cast<std::size_t>(py) * 800 + px] = colour;
    }
    // Dots stand 10 pixels apart from centre to centre, the first at x itself, so with a side of 4
    // there are 6 empty pixels between neighbours. A count of 0 paints nothing.
    void Dots(int x, int y, int count) {
        for (int i = 0; i < count; ++i) Centred(x + 10 * i, y, kDotSide, kDotSide, kDot);
    }
    // Twelve dots run from x = 344 to 454 at y = 331, which is inside the centred picture. The
    // picture must therefore be painted first, or it would cover them.
    void WorldDots(int count) { Dots(344, 331, count); }
    // The row hangs on the name's position: with the name at (260, 180) the dots start at (206,
    // 296) and the twelfth is at x = 316.
    void NameDots(int count) { Dots(kNameX - 54, kNameY + 116, count); }

    // Row by row from the top, 800 to a row, the pixel (x, y) being at y * 800 + x.
    std::vector<std::uint32_t> pixels;
};

class LoadingScreenTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(device.Ready());
        CreateSingletons();
        Reset();
        // Message boxes are collected as text, one per line, so a test can check which were shown
        // and in what order. The observer holds this fixture's address and has to be removed
        // before the fixture goes.
        platform::SetMessageBoxObserver([this](std::string_view, std::string_view text) { boxes += std::string(text) + "\n"; });
    }
    void TearDown() override {
        platform::SetMessageBoxObserver(nullptr);
        // The pictures are let go while the singletons and the drawing device still exist; the
        // device is a member and outlives TearDown.
        ReleaseLoadingScreens();
        Reset();
        DestroySingletons();
    }
    // These are globals that outlast a fixture, so they are put back both before and after a test
    // to keep one test's mode out of the next.
    static void Reset() {
        bStartLevel = false;
        bReturnToMenu = false;
        nWorld = 0;
        nLoadingStep = 0;
    }
    // The loading pictures, and the name picture as at start-up.
    void LoadAll(bool withName) {
        // The name picture's file is written in either case; what withName decides is whether
        // texName is loaded, and a loaded texName is what makes SetLoadingStep draw the name.
        WritePictures();
        LoadLoadingScreens();
        if (withName) g_Screen->LoadTexture(&texName, "Data\\Menu\\Custom\\Name.dds");
        ASSERT_EQ(boxes, "");
    }
    // Compares the whole screen, so stray pixels count as well; an empty string means the frames
    // are equal.
    std::string Differences(const ExpectedFrame& expected) {
        return test::CompareFrame(device.Frame(), 0, 0, 800, 600, expected.pixels);
    }

    test::ScratchDir scratch;
    test::DrawingDevice device;
    std::string boxes;
};

TEST_F(LoadingScreenTest, ALevelStartShowsItsWorldsPictureWithADotPerStep) {
    LoadAll(false);
    bStartLevel = true;
    for (int world = 0; world < 4; ++world) {
        nWorld = world;
        for (int step = 1; step <= 12; ++step) {
            // Setting the step also redraws at once, so the frame can be read straight after the
            // call.
            SetLoadingStep(step);
            EXPECT_EQ(nLoadingStep, step);
            ExpectedFrame expected;
            expected.Centred(400, 300, kPictureWidth, kPictureHeight, kWorldColours[world]);
            expected.WorldDots(step);
            ASSERT_EQ(Differences(expected), "") << "world " << world << ", step " << step;
        }
    }
}

TEST_F(LoadingScreenTest, TheWayBackToTheMenuShowsTheMenusPicture) {
    LoadAll(false);
    bReturnToMenu = true;
    nWorld = 2;  // not shown: no level is being set up
    for (int step = 1; step <= 12; ++step) {
        SetLoadingStep(step);
        ExpectedFrame expected;
        expected.Centred(400, 300, kPictureWidth, kPictureHeight, kMenuColour);
        expected.WorldDots(step);
        ASSERT_EQ(Differences(expected), "") << "step " << step;
    }
}

// Reset has left both mode flags false, so the loaded name picture alone decides what is drawn.
TEST_F(LoadingScreenTest, WithNeitherALevelNorTheMenuLoadingOnlyTheNameAndItsDotsShow) {
    LoadAll(true);
    for (int step = 1; step <= 12; ++step) {
        SetLoadingStep(step);
        ExpectedFrame expected;
        expected.Centred(kNameX, kNameY, kNameWidth, kNameHeight, kNameColour);
        expected.NameDots(step);
        ASSERT_EQ(Differences(expected), "") << "step " << step;
    }
}

// The order shows in the result: the menu picture has the world picture's size and place and hides
// it along with its dots, so the dots have to be drawn again on top. A world picture drawn last
// would leave its own colour in the middle.
TEST_F(LoadingScreenTest, EveryPictureThatAppliesIsDrawnInTurn) {
    LoadAll(true);
    bStartLevel = true;
    bReturnToMenu = true;
    nWorld = 1;
    SetLoadingStep(5);
    ExpectedFrame expected;
    expected.Centred(400, 300, kPictureWidth, kPictureHeight, kWorldColours[1]);
    expected.WorldDots(5);
    expected.Centred(400, 300, kPictureWidth, kPictureHeight, kMenuColour);
    expected.WorldDots(5);
    expected.Centred(kNameX, kNameY, kNameWidth, kNameHeight, kNameColour);
    expected.NameDots(5);
    EXPECT_EQ(Differences(expected), "");
}

TEST_F(LoadingScreenTest, WithoutTheNameOrAtStepZeroOnlyThePictureShows) {
    LoadAll(true);
    bStartLevel = true;
    nWorld = 3;
    // The name picture is loaded here, so its absence from the frame comes from the false
    // argument.
    DrawLoadingScreen(false);  // step 0: no dots
    ExpectedFrame expected;
    expected.Centred(400, 300, kPictureWidth, kPictureHeight, kWorldColours[3]);
    EXPECT_EQ(Differences(expected), "");
}

TEST_F(LoadingScreenTest, AWorldPastTheFourthHasNoPictureButKeepsItsDots) {
    LoadAll(false);
    bStartLevel = true;
    nWorld = 4;
    // The step is set directly because SetLoadingStep would redraw by itself, with the name
    // allowed.
    nLoadingStep = 3;
    DrawLoadingScreen(false);
    ExpectedFrame expected;
    expected.WorldDots(3);
    EXPECT_EQ(Differences(expected), "");
    // A world below 0 is treated like one past the end: no picture, the same three dots.
    nWorld = -1;
    DrawLoadingScreen(false);
    EXPECT_EQ(Differences(expected), "");
}

TEST_F(LoadingScreenTest, StepsOutsideOneToTwelveAreIgnored) {
    LoadAll(false);
    bStartLevel = true;
    SetLoadingStep(4);
    ExpectedFrame four;
    four.Centred(400, 300, kPictureWidth, kPictureHeight, kWorldColours[0]);
    four.WorldDots(4);
    ASSERT_EQ(Differences(four), "");

    nWorld = 1;  // a redraw would show world 1
    // Both sides of the range are tried, with the nearest values 0 and 13. A refused step must
    // leave the stored step and the frame alone, so 0 cannot be used here to reset the count.
    for (int step : {0, 13, -1, 100}) {
        SetLoadingStep(step);
        EXPECT_EQ(nLoadingStep, 4) << step;
        EXPECT_EQ(Differences(four), "") << step;
    }
}

TEST_F(LoadingScreenTest, TheScreenIsClearedAndDrawnAtFullBrightness) {
    LoadAll(false);
    bStartLevel = true;
    g_Screen->SetBrightness(30.0);
    // This spot is clear of the world picture and its dots, so the leftover would stay visible if
    // the screen were not cleared first.
    g_Screen->DrawSprite(texLoadingMenu, 700, 500, 0, 1);  // left over from an earlier frame
    SetLoadingStep(2);
    ExpectedFrame expected;
    expected.Centred(400, 300, kPictureWidth, kPictureHeight, kWorldColours[0]);
    expected.WorldDots(2);
    EXPECT_EQ(Differences(expected), "");
    EXPECT_EQ(fBrightness, 100.0);
}

TEST_F(LoadingScreenTest, MissingPicturesShowTheirBoxesAndAreLeftOut) {
    test::WritePicture("Data/Menu/progress.dds", Plain(kDotSide, kDotSide, kDot));
    test::WriteFile("Data/Config/MenuSurfaces.ini", "[Name]\nXpos=260\nYpos=180\n");
    LoadLoadingScreens();
    // The exact text also shows that loading goes on after a failure, and that neither the dot,
    // which is there, nor the missing name picture brings up a box.
    EXPECT_EQ(boxes,
              "Can't load - Data\\Menu\\loading01.dds\nCan't load - Data\\Menu\\loading02.dds\n"
              "Can't load - Data\\Menu\\loading03.dds\nCan't load - Data\\Menu\\loading04.dds\n"
              "Can't load - Data\\Menu\\Loadingmenu.dds\n");
    EXPECT_EQ(texLoading[0].pTexture, nullptr);
    // No name picture either: the start-up screen shows the dots of the current mode
    // alone (none at launch).
    bStartLevel = true;
    SetLoadingStep(6);
    ExpectedFrame expected;
    expected.WorldDots(6);
    EXPECT_EQ(Differences(expected), "");
    bStartLevel = false;
    // Step 7 is accepted, but with no mode set and no name loaded there is no row of dots to draw,
    // and the frame is plain black.
    SetLoadingStep(7);
    EXPECT_EQ(Differences(ExpectedFrame()), "");
}

TEST_F(LoadingScreenTest, ReleaseLetsEveryPictureGo) {
    LoadAll(true);
    ASSERT_NE(texProgress.pTexture, nullptr);
    ReleaseLoadingScreens();
    // texName is in the list although LoadAll loads it separately: releasing the loading screens
    // covers it too.
    for (const Texture* t : {&texProgress, &texLoading[0], &texLoading[1], &texLoading[2], &texLoading[3],
                             &texLoadingMenu, &texName})
        EXPECT_EQ(t->pTexture, nullptr);
    ReleaseLoadingScreens();  // twice is harmless
}

// --- Start-up and the frame ---------------------------------------------------------

const char* kWindowedConfig =
    "[CONFIG]\nFullScreen=0\nLoadingLog=0\nDepth=32\nVsync=0\nShowFPS=0\nDebugCheats=0\nDemoMode=0\n";

// Unlike the fixture above, this one makes no drawing device: InitApp sets up its own, and the
// frames are read back from pd3dDevice. The pictures and the configuration must be on disk before
// InitApp runs.
class LoadingStartUpTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::UseTestClock(50000);
        CreateSingletons();
        bStartLevel = false;
        bReturnToMenu = false;
        nLoadingStep = 0;
        WritePictures();
        test::WriteFile("Data/Config/Config.ini", kWindowedConfig);
    }
    void TearDown() override {
        // The application is taken down before the singletons, and the real clock comes back last,
        // so all of the teardown still runs on the test clock.
        TeardownApp();
        CloseArchives();
        DestroySingletons();
        platform::UseRealClock();
        bStartLevel = false;
        nGameMode = 0;
    }
    test::ScratchDir scratch;
};

TEST_F(LoadingStartUpTest, StartUpShowsTheNameToStepTwelveThenLetsItGo) {
    ASSERT_EQ(InitApp(), S_OK);
    ExpectedFrame expected;
    expected.Centred(kNameX, kNameY, kNameWidth, kNameHeight, kNameColour);
    expected.NameDots(12);
    // The twelfth step's frame is still on the device although the step has gone back to 0, which
    // is what shows that no redraw took place.
    EXPECT_EQ(test::CompareFrame(pd3dDevice->ReadFrame(), 0, 0, 800, 600, expected.pixels), "");
    // The name picture is gone and the step is back to 0, without a redraw.
    EXPECT_EQ(texName.pTexture, nullptr);
    EXPECT_EQ(nLoadingStep, 0);
    // The dot and the menu picture stay loaded, as later level starts and returns to the menu draw
    // them.
    EXPECT_NE(texProgress.pTexture, nullptr);
    EXPECT_NE(texLoadingMenu.pTexture, nullptr);
}

TEST_F(LoadingStartUpTest, ALevelStartDrawsItsLoadingStepsAndGivesTheLives) {
    ASSERT_EQ(InitApp(), S_OK);
    // The lives before a new game are 3, which matches neither 100 nor 10, so the assignment
    // shows. The new pack is on Easy with 7 lives, where a new game would have given 100.
    struct Start {
        int difficulty;
        int nextPack;
        int livesBefore;
        int lives;
    };
    // A new game on Easy has 100 lives, on Normal and Hard 10; a new pack keeps them.
    for (const Start& s : {Start{0, 0, 3, 100}, Start{1, 0, 3, 10}, Start{2, 0, 3, 10}, Start{0, 1, 7, 7}}) {
        // The whole state is set again on each pass, because AppFrame clears bStartLevel and
        // bNextPack.
        nGameMode = 1;
        nWorld = 2;
        nDifficulty = s.difficulty;
        bNextPack = s.nextPack;
        nLives = s.livesBefore;
        bStartLevel = true;
        // A single frame does the entire level start, going through the loading steps up to 12.
        AppFrame();
        EXPECT_FALSE(bStartLevel);
        EXPECT_EQ(bNextPack, 0);
        EXPECT_EQ(nLives, s.lives) << "difficulty " << s.difficulty << ", next pack " << s.nextPack;
        EXPECT_EQ(nLoadingStep, 12);
        // The name picture was released at the end of InitApp, so the world's picture and dots are
        // all that is left to draw.
        ExpectedFrame expected;
        expected.Centred(400, 300, kPictureWidth, kPictureHeight, kWorldColours[2]);
        expected.WorldDots(12);
        EXPECT_EQ(test::CompareFrame(pd3dDevice->ReadFrame(), 0, 0, 800, 600, expected.pixels), "");
    }
}

}  // namespace
