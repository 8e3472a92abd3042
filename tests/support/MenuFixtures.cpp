/*
 * Builds the real menu on a scratch copy of the run folder and drives it as a player would, with
 * frames, cursor moves and clicks. The constructor resets the shared globals, lays out the data
 * tree, then makes the device, the sounds and the singletons; the destructor undoes this in an
 * order that lets the singletons go first. SetUp checks the device before the derived fixtures
 * call Build, and those then add a difficulty or test devices. Frame lengths reach the menu
 * through the global fUiFrameTime, not as arguments.
 */
#include "support/MenuFixtures.h"

#include <cstdlib>
#include <filesystem>

#include "ImageFile.h"
#include "app/Singletons.h"
#include "engine/AppWindow.h"
#include "engine/GameState.h"
#include "menus/MenuState.h"
#include "platform/clock.h"
#include "platform/dialog.h"
#include "platform/input.h"
#include "platform/paths.h"
#include "platform/window.h"

namespace fs = std::filesystem;

namespace test {

// Works on relative paths, so the current folder must already be the scratch one. A second call in
// the same folder throws, because the links it would make are there already.
void LinkRunFolderHere(bool standInMenuPictures) {
    const fs::path run = POMKA_RUN_DIR;
    fs::create_directories("Data");
    for (const auto& entry : fs::directory_iterator(run / "Data")) {
        const fs::path name = entry.path().filename();
        // A link here would let the menu's writes reach the run folder's own settings, so this one
        // is a real copy.
        if (name == "Config") {
            fs::copy(entry.path(), fs::path("Data") / name, fs::copy_options::recursive);
        } else if (name == "Menu" && standInMenuPictures) {
            for (const auto& picture : fs::recursive_directory_iterator(entry.path())) {
                if (!picture.is_regular_file()) continue;
                const fs::path here = fs::path("Data") / name / fs::relative(picture.path(), entry.path());
                fs::create_directories(here.parent_path());
                if (here.extension() == ".dds") WritePicture(here.string(), PositionPicture(4, 4));
                else fs::copy_file(picture.path(), here);  // the font's description
            }
        } else if (entry.is_directory()) {
            // Loose files lying directly in Data match no branch and are left out.
            fs::create_directory_symlink(entry.path(), fs::path("Data") / name);
        }
    }
    fs::create_directory_symlink(run / "Packs", "Packs");
    // The tree was made through std::filesystem, so listings the platform layer took earlier would
    // not show it.
    platform::ForgetDirectoryListings();
}

void ResetMenuState() {
    fMenuFade = 0.0;
    fBackgroundScroll = 0.0;
    bCursorOverButton = false;
    nMusicTrack = 0;
    bFirstMenuInit = 1;
    nGameMode = 0;
    bStartLevel = false;
    bReturnToMenu = false;
    bDemoMode = 0;
    bSwitchDepth = false;
    bFullScreen = 0;
    nDepth = 32;
    bVSync = 0;
    nDifficulty = 0;
    nWorld = 0;
    nScore = 0;
    nMusicVolume = 50;
    nSoundVolume = 100;
    fUiFrameTime = 0.0;
    bEntryFirstCall = 1;
    HighscoreEditRows = {};
    HighscoreEditScores = {};
    bJoyRepeatLock = false;
    JoyRepeatTime = 0;
    fPromptBlinkTime = 0.0;
    bPromptVisible = false;
}

MenuOnShippedData::MenuOnShippedData(bool standInMenuPictures) {
    ResetMenuState();
    LinkRunFolderHere(standInMenuPictures);
    device = std::make_unique<DrawingDevice>();
    sounds = std::make_unique<GameSounds>();
    platform::SetMessageBoxObserver(
        [this](std::string_view, std::string_view text) { boxes += "\n  " + std::string(text); });
    // The program's own singletons: the menu draws its loading steps on the screen's.
    CreateSingletons();
    // Borrowed from the singletons, so it dangles once DestroySingletons has run.
    menu = &*g_Menu;
}

MenuOnShippedData::~MenuOnShippedData() {
    // The observer writes into this fixture's boxes, so it stays set while the singletons go and
    // is cleared before the members are destroyed.
    DestroySingletons();
    platform::SetMessageBoxObserver(nullptr);
    sounds.reset();
    device.reset();
    ResetMenuState();
}

void MenuOnShippedData::SetUp() { ASSERT_TRUE(device->Ready()) << "no drawing device"; }

void MenuOnShippedData::Build() { menu->Init(); }

void MenuBuiltOnStandIns::SetUp() {
    MenuOnStandInPictures::SetUp();
    // A failed ASSERT leaves just the function it stands in, so without this check Build would run
    // with no device.
    if (HasFatalFailure()) return;
    Build();
    // The constructor's ResetMenuState left this at 0.
    nDifficulty = 1;
}

void MenuWithTestDevices::SetUp() {
    // The clock and input are switched before the base SetUp, so the menu is already built against
    // them.
    platform::UseTestClock(10000);
    platform::UseTestInput();
    platform::SetTestFocus(true);
    platform::AttachTestJoystick(true);
    MenuBuiltOnStandIns::SetUp();
    if (HasFatalFailure()) return;
    ASSERT_EQ(g_Input->InitDirectInput(nullptr, hMainWnd), S_OK);
    g_Input->AcquireInput(hMainWnd, 1);
}

void MenuOnShippedData::Frames(int count, double frameTime) {
    fUiFrameTime = frameTime;
    for (int i = 0; i < count; ++i) {
        device->Clear();
        menu->Frame();
    }
}

std::vector<std::uint32_t> MenuOnShippedData::Frame(double frameTime) {
    fUiFrameTime = frameTime;
    device->Clear();
    menu->Frame();
    return device->Frame();
}

void MenuOnShippedData::MoveCursor(int x, int y) {
    platform::SetCursorPos(x, y);
    menu->OnMouseMove(x, y);
}

void MenuOnShippedData::Click(int x, int y) {
    // The cursor moves first, so the menu has seen the new position before the press arrives.
    MoveCursor(x, y);
    menu->OnMouseDown(x, y, false);
    menu->OnMouseUp(x, y);
}

void MenuOnShippedData::Settle() {
    // The panel jumps to the page's shape rather than creeping a unit a frame; long
    // frames fade the page in.
    const auto rows = PageShapeRows();
    // PageShapes runs parallel to the rows, so index i serves both. A page without a row leaves
    // the panel as it is.
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (rows[i].page == menu->nPage) menu->Picture(MenuPicture::Screen).SetMorphCorners(menu->PageShapes[i].data());
    // Six frames of 6.0 pass 36 time units.
    Frames(6, 6.0);
}

void MenuOnShippedData::Keep(const std::vector<std::uint32_t>& frame, const std::string& name) {
    const char* folder = std::getenv("POMKA_FRAMES_DIR");
    if (folder == nullptr) return;
    toolkit::Image image(800, 600);
    // The frame must hold 800 x 600 = 480000 pixels to match the size given here.
    image.pixels = frame;
    toolkit::WriteImage(std::string(folder) + "/" + name + ".tga", image);
}

}  // namespace test
