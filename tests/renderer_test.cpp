// The picture device's life: the log blocks of start-up, the colour-depth switch and
// clean-up, the failures with their boxes, and the frame function's use of it.

#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "app/App.h"
#include "app/Singletons.h"
#include "engine/AppWindow.h"
#include "engine/GameState.h"
#include "engine/Log.h"
#include "platform/clock.h"
#include "platform/dialog.h"
#include "platform/window.h"
#include "support/DrawingDevice.h"
#include "support/Scratch.h"

namespace {

// Takes the picture device through start, colour-depth switch and clean-up, and checks the log
// text, the message boxes and pixels read back from the frame. The fixture opens a log and a
// window before each test and closes them afterwards, while the tests call the renderer in the
// order a program would: InitD3D first, then loading, drawing or ReInitD3D, then Cleanup. Log,
// window, device and full-screen flag are globals, so each test must leave them reset. The last
// test does without the fixture and drives the whole application on a test clock.
const std::string kDashes(47, '-');

std::string Header(const std::string& title) { return "\n" + kDashes + "\n" + title + "\n" + kDashes + "\n"; }

// Built during static initialisation by Header, which reads kDashes, so it must stay below that
// definition. The order of the lines is the order in which clean-up must release things.
const std::string kCleanupBlock = Header("Cleanup") +
                                  "pSystemFont -> Release\n"
                                  "pSpriteVB -> Release\n"
                                  "pViewportVB -> Release\n"
                                  "pd3dDevice -> Release\n"
                                  "pD3D -> Release\n";

class RendererTest : public ::testing::Test {
protected:
    void SetUp() override {
        pLog = new Log("test.log");
        // The observer keeps this fixture's address, so TearDown has to remove it before the
        // fixture is gone. Only the text of a box is kept, not its title.
        platform::SetMessageBoxObserver([this](std::string_view, std::string_view text) { boxes.emplace_back(text); });
        hMainWnd = platform::CreateAppWindow("renderer test", nullptr, false, 0, 0, 800, 600);
        // A fatal failure here skips the test body, so no test runs without a window.
        ASSERT_NE(hMainWnd, nullptr);
    }
    void TearDown() override {
        // Comes first because it needs the window and writes to the log, which is deleted last.
        // After a test that cleaned up by itself this call does nothing.
        renderer.Cleanup();
        platform::DestroyAppWindow(hMainWnd);
        hMainWnd = nullptr;
        platform::ShutdownWindowing();
        platform::SetMessageBoxObserver(nullptr);
        delete pLog;
        pLog = nullptr;
        // The flag is global; left at 1 it would make the next test start in full screen.
        bFullScreen = 0;
    }
    std::string LogText() { return test::ReadFile("test.log"); }
    // The log from the first line `from` on, with the time of the start line left out.
    std::string LogFrom(const std::string& from) {
        const std::string log = LogText();
        const auto at = log.find(from);
        // When the text is not found the whole log is returned, so a failed comparison still shows
        // what was written.
        return at == std::string::npos ? log : log.substr(at);
    }

    // Declared first, so it exists before SetUp opens test.log and is destroyed after the
    // renderer.
    test::ScratchDir scratch;
    SpriteDrawer renderer;
    std::vector<std::string> boxes;
};

TEST_F(RendererTest, WindowedStartAndCleanupLogTheirBlocks) {
    bFullScreen = 0;
    ASSERT_EQ(renderer.InitD3D(800, 600, 32, 1), S_OK);
    EXPECT_EQ(nScreenDepth, 32);
    EXPECT_EQ(renderer.CheckDevice(), 0);
    renderer.Cleanup();
    EXPECT_EQ(renderer.CheckDevice(), 1) << "no device: every frame is skipped";
    renderer.Cleanup();  // nothing left: writes nothing

    // Nothing in these texts is special to a regular expression but the numbers.
    const std::regex expected(Header("InitD3D") +
                              "DirectX 8 or better installed\n\n"
                              "InitD3D -> Direct3DCreate8   OK\n"
                              "InitD3D -> Windowed = TRUE\n"
                              "InitD3D -> BackBufferFormat =  2[23]\n"
                              "InitD3D -> pD3D-> CreateDevice   OK\n\n"
                              "Device capabilities:\n"
                              "MaxTextureSize: \\d+ x \\d+\n"
                              "MaxTextureAspectRatio: \\d+\n\n"
                              "InitD3D -> InitScene   OK\n"
                              "InitD3D -> CreateVB   OK\n"
                              "InitD3D -> CreateSystemFont   OK\n\n" +
                              kCleanupBlock);
    // The match must cover everything from the first block to the end of the log, so a second
    // Cleanup that wrote even one line would fail it. The back buffer format may be 22 or 23, the
    // 32-bit and 16-bit formats.
    const std::string log = LogFrom("\n" + kDashes + "\nInitD3D");
    EXPECT_TRUE(std::regex_match(log, expected)) << log;
    EXPECT_TRUE(boxes.empty());
}

TEST_F(RendererTest, FullScreenLogsTheModeAndNeedsADepthOf16Or32) {
    bFullScreen = 1;
    ASSERT_EQ(renderer.InitD3D(800, 600, 16, 3), S_OK);
    EXPECT_NE(LogText().find("InitD3D -> Direct3DCreate8   OK\n"
                             "InitD3D -> Windowed = FALSE\n"
                             "InitD3D -> Screen Width = 800\n"
                             "InitD3D -> Screen Height = 600\n"
                             "InitD3D -> Depth = 16\n"
                             "InitD3D -> VSync = 3\n"
                             "InitD3D -> BackBufferFormat =  23\n\n"
                             "InitD3D -> pD3D-> CreateDevice   OK\n\n"),
              std::string::npos)
        << LogText();
    // The next start must begin without a device, or CheckDevice below could still find the old
    // one.
    renderer.Cleanup();

    // A depth of 24 maps to no format: it is logged as 0, the start fails, and one box is shown.
    EXPECT_EQ(renderer.InitD3D(800, 600, 24, 0), E_FAIL);
    EXPECT_NE(LogText().find("InitD3D -> BackBufferFormat =  0\n\nInitD3D -> ERROR_NOD3DDEVICE\n"), std::string::npos)
        << LogText();
    EXPECT_EQ(boxes, std::vector<std::string>{"ERROR_NOD3DDEVICE"});
    EXPECT_EQ(renderer.CheckDevice(), 1);
}

TEST_F(RendererTest, DepthSwitchKeepsTheTexturesOthersHold) {
    ASSERT_EQ(renderer.InitD3D(800, 600, 32, 0), S_OK);
    test::WritePicture("Data/Test/p.tga", platform::Image{2, 1, {0xFF123456, 0xFFFFFFFF}});
    Texture kept;
    ASSERT_EQ(renderer.LoadTexture(&kept, "Data\\Test\\p.tga"), S_OK);
    // The length of the log so far, so that only what the switch writes is compared.
    const std::size_t before = LogText().size();

    ASSERT_EQ(renderer.ReInitD3D(800, 600, 16, 1), S_OK);
    EXPECT_EQ(nScreenDepth, 16);
    const std::string expected = kCleanupBlock + Header("ReInitD3D") +
                                 "\nReInitD3D -> Direct3DCreate8   OK\n"
                                 "ReInitD3D -> Windowed = TRUE\n";
    const std::string log = LogText().substr(before);
    // The text is checked in two pieces, a fixed beginning and a later block, which leaves the
    // lines between them, such as the back buffer format, open.
    EXPECT_EQ(log.substr(0, expected.size()), expected);
    const auto rest = log.find("ReInitD3D -> pD3D-> CreateDevice   OK\n\n"
                               "ReInitD3D -> InitScene   OK\n"
                               "ReInitD3D -> CreateVB   OK\n"
                               "ReInitD3D -> CreateSystemFont   OK\n\n");
    EXPECT_NE(rest, std::string::npos) << log;
    // The capabilities are logged by the first start but not by a depth switch.
    EXPECT_EQ(log.find("Device capabilities"), std::string::npos);

    // The texture loaded before the switch still draws (at its old depth); new ones
    // take the new depth.
    Texture fresh;
    ASSERT_EQ(renderer.LoadTexture(&fresh, "Data\\Test\\p.tga"), S_OK);
    renderer.ClearScreen(0xFF000000);
    renderer.DrawSprite(kept, 0, 0, 0, 0);
    renderer.DrawSprite(fresh, 0, 1, 0, 0);
    const auto frame = pd3dDevice->ReadFrame();
    EXPECT_EQ(test::PixelAt(frame, 0, 0), 0xFF123456u);
    // The new texture keeps four bits per channel, and each is repeated when read back: 0x12
    // becomes 0x11, 0x34 becomes 0x33 and 0x56 becomes 0x55. The texture from before the switch
    // still gives 0x123456 exactly.
    EXPECT_EQ(test::PixelAt(frame, 0, 1), 0xFF113355u);
    ReleaseTexture(kept);
    ReleaseTexture(fresh);
}

// A start that made the video-system object but no device leaves the object behind
// (clean-up does nothing without a device); the window and the windowing go, and the
// next start's depth switch must still find its kept device drawing.
TEST_F(RendererTest, AStartWithoutADeviceLeavesTheNextDepthSwitchWhole) {
    bFullScreen = 1;
    ASSERT_EQ(renderer.InitD3D(800, 600, 24, 0), E_FAIL);
    // The failed start got as far as the video-system object, which is the state this test depends
    // on.
    ASSERT_NE(pD3D, nullptr);
    renderer.Cleanup();
    platform::DestroyAppWindow(hMainWnd);
    platform::ShutdownWindowing();

    bFullScreen = 0;
    // The old handle was destroyed above, so a new window is needed for the device and for
    // TearDown to destroy.
    hMainWnd = platform::CreateAppWindow("renderer test", nullptr, false, 0, 0, 800, 600);
    ASSERT_EQ(renderer.InitD3D(800, 600, 32, 0), S_OK);
    ASSERT_EQ(renderer.ReInitD3D(800, 600, 16, 0), S_OK);
    renderer.ClearScreen(0xFF102030);
    // Reading back the cleared colour shows that the device made by the switch really draws.
    EXPECT_EQ(test::PixelAt(pd3dDevice->ReadFrame(), 0, 0), 0xFF102030u);
}

TEST_F(RendererTest, TexturesOutliveTheirDevice) {
    ASSERT_EQ(renderer.InitD3D(800, 600, 32, 0), S_OK);
    test::WritePicture("Data/Test/p.tga", platform::Image{1, 1, {0xFFFFFFFF}});
    Texture t;
    ASSERT_EQ(renderer.LoadTexture(&t, "Data\\Test\\p.tga"), S_OK);
    renderer.Cleanup();
    renderer.DrawSprite(t, 0, 0, 0, 0);  // no device: nothing happens
    ReleaseTexture(t);                   // and the handle still frees cleanly
    EXPECT_EQ(t.pTexture, nullptr);
}

TEST_F(RendererTest, DisplayModesAreLookedUpInTheList) {
    EXPECT_EQ(renderer.IsDisplayModeAvailable(800, 600, D3DFMT_X8R8G8B8), 0) << "no video system yet";
    ASSERT_EQ(renderer.InitD3D(800, 600, 32, 0), S_OK);
    EXPECT_EQ(renderer.IsDisplayModeAvailable(12345, 1, D3DFMT_X8R8G8B8), 0);
    for (const platform::DisplayMode& mode : pD3D->ListModes()) {
        // Modes below 16 bits have no matching format here. 16-bit modes are looked up as R5G6B5
        // and deeper ones as X8R8G8B8.
        if (mode.bitsPerPixel < 16) continue;
        const D3DFORMAT format = mode.bitsPerPixel == 16 ? D3DFMT_R5G6B5 : D3DFMT_X8R8G8B8;
        EXPECT_EQ(renderer.IsDisplayModeAvailable(mode.width, mode.height, format), 1);
    }
}

// The frame function with the device: shakes move on with the game clock, and the frame
// rate is drawn in red at (5, 5).
TEST(AppFrameDrawingTest, FrameAdvancesShakesAndDrawsTheFrameRate) {
    test::ScratchDir scratch;
    test::WriteFile("Data/Config/Config.ini",
                    "[CONFIG]\nFullScreen=0\nLoadingLog=0\nDepth=32\nVsync=0\nShowFPS=1\nDebugCheats=0\n");
    // The test clock is set before the application starts, so the frame times do not depend on the
    // machine.
    platform::UseTestClock(10000, 50);
    CreateSingletons();
    ASSERT_EQ(InitApp(), S_OK);
    g_Screen->SetShake(10.0, 0.5, 0);
    for (int i = 0; i < 3; ++i) AppFrame();
    // Three frames, of which two carry time, each take 0.5 off the amplitude: 10.0 - 2 x 0.5 =
    // 9.0.
    EXPECT_DOUBLE_EQ(ShakeSlots[0].amplitude, 9.0) << "the first frame has no time yet";

    const auto frame = pd3dDevice->ReadFrame();
    int red = 0;
    // Scans the top left corner with the alpha byte masked off. Each pixel that is not black must
    // lie at or beyond (5, 5), and more than five of them must be found, so an empty corner fails
    // too.
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 80; ++x)
            if ((test::PixelAt(frame, x, y) & 0x00FFFFFF) != 0) {
                EXPECT_GE(x, 5);
                EXPECT_GE(y, 5);
                ++red;
            }
    EXPECT_GT(red, 5);

    g_D3D->Cleanup();
    EXPECT_EQ(pd3dDevice, nullptr);
    // The timer's last reading is kept, so a frame that still reached the timer would show as a
    // change.
    const DWORD previous = g_Timer->previous;
    AppFrame();  // without a device the frame stops before the timer
    EXPECT_EQ(g_Timer->previous, previous);

    // Undoes the start in reverse: the application first, then the singletons it uses, and last
    // the clock, which other tests share.
    TeardownApp();
    DestroySingletons();
    platform::UseRealClock();
}

}  // namespace
