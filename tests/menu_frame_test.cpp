// The menu's frame on the game's own data: the fade in, the background strip, what
// each page draws, the help pages' animations, the volume pictures' colours, the
// gameplay playlist and the release of everything Init made.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/GameState.h"
#include "engine/Sound.h"
#include "engine/SpriteDrawer.h"
#include "support/MenuFixtures.h"

namespace {

namespace A = MenuAction;
namespace B = MenuButtonId;
namespace P = MenuPicture;

// Adds the building of the menu to the base fixture, so that the tests here start with a menu
// ready for its first frame.
class MenuFrameTest : public test::MenuOnStandInPictures {
protected:
    void SetUp() override {
        MenuOnStandInPictures::SetUp();
        // A failed ASSERT in the base's SetUp only returns from that function, so it is asked for
        // here before building on a fixture that is not ready.
        if (!HasFatalFailure()) Build();
    }
};

TEST_F(MenuFrameTest, TheScreenFadesInAtThreeAUnitWithEveryWidgetAtFullAlpha) {
    Frame(1.0);
    // The fade counts up in fMenuFade while the screen is still dark. The widgets have full alpha
    // from the first frame, so the fade does not go through them.
    EXPECT_EQ(fBrightness, 0.0);
    EXPECT_EQ(fMenuFade, 3.0);
    EXPECT_EQ(menu->Button(B::MainMovie).Alpha, 255.0);
    EXPECT_EQ(menu->Picture(P::Logo).Alpha, 255.0);
    // 33 frames of 3.0 make 99. The next would make 102 and is held at 100, at which point
    // fBrightness is full as well.
    Frames(32, 1.0);
    EXPECT_EQ(fMenuFade, 99.0);
    Frame(1.0);
    EXPECT_EQ(fMenuFade, 100.0);
    EXPECT_EQ(fBrightness, 100.0);
}

TEST_F(MenuFrameTest, TheBackgroundStripRepeatsAsItScrollsRight) {
    struct Case {
        double scroll, frameTime;
        int left, right;  // where the second copy of each half lands
    };
    // The frame time is added before drawing: 10 + 1 puts the left half at 11 and the right one
    // 512 further, at 523. 1023.5 + 1 passes the strip's 1024 and starts again at 0. 100.7 is cut
    // to 100, not rounded.
    for (const Case& c : {Case{10, 1, 11, 523}, Case{1023.5, 1, 0, 512}, Case{100.7, 0, 100, 612}}) {
        fBackgroundScroll = c.scroll;
        Frame(c.frameTime);
        EXPECT_EQ(menu->Picture(P::BackgroundLeft).X, c.left) << c.scroll;
        EXPECT_EQ(menu->Picture(P::BackgroundRight).X, c.right) << c.scroll;
    }
}

// One table over the pages catches most slips in what a page draws: the pictures named
// are drawn or not, and the buttons drawn are exactly those named.
TEST_F(MenuFrameTest, EachPageDrawsItsOwnWidgets) {
    struct Case {
        std::vector<int> actions;
        std::vector<int> pictures;
        // Pictures that a slip would most likely draw as well; a picture in neither list is not
        // checked.
        std::vector<int> notPictures;
        std::vector<int> buttons;  // every button drawn
    };
    // Fixes which of the depth and sync pictures the options page has to show.
    nDepth = 32;
    bVSync = 0;
    // Three steps on in the help show Help4, as the pages count from 0 and the pictures from 1.
    // For a new player the stage after the warm-up is locked: its preview and its start buttons
    // are still drawn, with NotAvailable among the pictures.
    const Case cases[] = {
        {{},
         {P::Logo, P::Screen, P::Background2},
         {P::Really, P::Options},
         {B::MainPlay, B::MainHighscore, B::MainOptions, B::MainHelp, B::MainExit, B::MainMovie}},
        {{A::MainExit}, {P::Really}, {P::Logo}, {B::MainExit, B::ExitYes, B::ExitNo}},
        {{A::MainOptions},
         {P::Options, P::OptionsVolume1, P::OptionsVolume2, P::Knob, P::VideoSettings, P::Video32, P::VSyncOff},
         {P::Video16, P::VSyncOn},
         {B::ChangeDepth1, B::ChangeDepth2, B::MainOptions, B::OptionOk, B::OptionCancel, B::AdvancedOptions}},
        {{A::MainOptions, A::AdvancedOptions},
         {P::ControlsName, P::ControlsPage, P::ControlsPageJoystick},
         {P::Options},
         {B::MainOptions, B::AdvancedOptionOk, B::AdvancedOptionCancel, B::ResetToDefault}},
        {{A::MainHighscore},
         {P::SelGameEasy},
         {P::SelGameNormal, P::SelEasyGame},
         {B::PrevGame, B::NextGame, B::MainHighscore, B::HighscoreOk, B::ScoreBoard, B::SendScore}},
        {{A::MainHelp, A::HelpNext, A::HelpNext, A::HelpNext},
         {P::Help4},
         {P::Help1},
         {B::MainHelp, B::HelpOk, B::HelpPrevious, B::HelpNext}},
        {{A::MainPlay}, {P::SelEasyGame, P::SelNormalGame, P::SelHardGame}, {P::SelGameEasy},
         {B::MainPlay, B::EasyGame, B::NormalGame, B::HardGame}},
        {{A::MainPlay, A::EasyGame},
         {P::Player, P::PreviewDemo, P::CurrentLevelWarmUp},
         {P::NotAvailable, P::Preview1},
         {B::MainPlay, B::PlayStart, B::PlayCancel, B::LevelPrevious, B::LevelNext, B::LevelChange, B::Level1_7,
          B::LevelDemoBoss}},
        {{A::MainPlay, A::EasyGame, A::LevelNext},
         {P::Preview1, P::NotAvailable},
         {P::CurrentLevel1_10, P::PreviewDemo},
         {B::MainPlay, B::PlayStart, B::PlayCancel, B::LevelPrevious, B::LevelNext, B::LevelChange, B::Level1_10,
          B::Level11_20, B::Level21_30, B::LevelBoss}},
        {{A::MainPlay, A::EasyGame, A::LevelChange},
         {P::PlayerChange, P::PlayerWindow, P::PlayerSelected, P::Scrollbar, P::Slider},
         {P::DeletePlayer, P::NewPlayer, P::AlreadyExist},
         {B::MainPlay, B::ChangeNew, B::ChangeOk, B::ChangeDelete, B::ScrollDown, B::ScrollUp}},
    };
    for (const Case& c : cases) {
        menu->DoAction(A::Back);
        // A case before may have paged to another stage, and Back does not return to the warm-up
        // by itself, so the stage is set for each case.
        menu->nShownStage = 0;
        for (int action : c.actions) menu->DoAction(action);
        Frame();
        const std::string page = std::to_string(static_cast<int>(menu->nPage));
        for (int id : c.pictures) EXPECT_TRUE(menu->Picture(id).bDrawn) << "page " << page << " picture " << id;
        for (int id : c.notPictures) EXPECT_FALSE(menu->Picture(id).bDrawn) << "page " << page << " picture " << id;
        std::vector<int> drawn;
        for (int id = 0; id < B::Count; ++id)
            if (menu->Button(id).bDrawn) drawn.push_back(id);
        std::vector<int> wanted = c.buttons;
        // The drawn ids were gathered in rising order, so the named ones are sorted to match.
        // Comparing whole lists also catches a button drawn that should not be.
        std::sort(wanted.begin(), wanted.end());
        EXPECT_EQ(drawn, wanted) << "page " << page;
    }
}

TEST_F(MenuFrameTest, TheGreenMonsterAndTheMinionTurnToAndFro) {
    menu->DoAction(A::MainHelp);
    HelpAnimation& green = menu->HelpAnimations[kGreenTurnAnimation];
    int turns = 0;
    bool forward = menu->bGreenTurnForward;
    // 40 frames of 6.0 give the animation time to reach an end and come back, which the two turns
    // below require. The frame may touch 0 and NumFrames but never pass them.
    for (int i = 0; i < 40; ++i) {
        Frames(1, 6.0);
        EXPECT_GE(green.Anim.Frame, 0.0);
        EXPECT_LE(green.Anim.Frame, green.Anim.NumFrames);
        if (menu->bGreenTurnForward != forward) {
            forward = menu->bGreenTurnForward;
            ++turns;
        }
    }
    EXPECT_GE(turns, 2);
    // On another help page the monsters stand still.
    menu->DoAction(A::HelpNext);
    // Read after the page has changed and before any further frame, so any movement on the new
    // page would show.
    const double frame = green.Anim.Frame;
    Frames(5);
    EXPECT_EQ(green.Anim.Frame, frame);
}

TEST_F(MenuFrameTest, TheVolumePicturesGoFromGreenToRed) {
    struct Case {
        int percent, r, g;
    };
    // 2.55 is a little under itself in binary: full volume leaves a trace of green.
    for (const Case& c : {Case{0, 0, 255}, Case{25, 127, 255}, Case{50, 255, 255}, Case{75, 255, 128},
                          Case{100, 255, 1}}) {
        menu->pSoundSlider->SetPercent(c.percent);
        menu->pMusicSlider->SetPercent(c.percent);
        menu->UpdateVolumeColours();
        for (int id : {P::OptionsVolume1, P::OptionsVolume2}) {
            const MenuSurface& volume = menu->Picture(id);
            EXPECT_EQ(volume.R, c.r) << c.percent;
            EXPECT_EQ(volume.G, c.g) << c.percent;
            EXPECT_EQ(volume.B, 55) << c.percent;
        }
    }
}

TEST_F(MenuFrameTest, ThePlaylistPlaysOnInOrderAndWraps) {
    PackManager& packs = menu->PackManager;
    // With a single track, moving on and replaying would look the same, so at least two are needed
    // for the checks below.
    ASSERT_GE(packs.MusicList.size(), 2u);
    EXPECT_EQ(packs.MusicList[0], "Data\\Music\\gameplay1.ogg");
    const auto tracks = static_cast<int>(packs.MusicList.size());
    nMusicTrack = 0;
    menu->PlayNextMusic(false);  // the menu music plays: nothing changes
    EXPECT_EQ(nMusicTrack, 0);
    // The last step goes from the final track back to 0. With three tracks the numbers are 1, 2,
    // 0.
    for (int i = 1; i <= tracks; ++i) {
        // true moves on even while a track is playing; false does so only once pMusic has stopped.
        menu->PlayNextMusic(true);
        EXPECT_EQ(nMusicTrack, i % tracks);
    }
    pMusic->Stop();
    menu->PlayNextMusic(false);  // the track ended: the next one
    EXPECT_EQ(nMusicTrack, 1 % tracks);
    packs.MusicList.resize(1);
    nMusicTrack = 0;
    menu->PlayNextMusic(true);
    EXPECT_EQ(nMusicTrack, 0);  // a list of one replays it
    // nMusicTrack is not part of the menu, so it is left at 0 for the tests that run after this
    // one.
    nMusicTrack = 0;
}

TEST_F(MenuFrameTest, ReleaseLeavesNothingOfInitButThePlainFields) {
    // Values other than 0, so that a Release that reset the fields would show.
    menu->nShownStage = 3;
    menu->nShownTable = 2;
    menu->Release();
    EXPECT_TRUE(menu->Surfaces.empty());
    EXPECT_TRUE(menu->Buttons.empty());
    EXPECT_TRUE(menu->HelpAnimations.empty());
    EXPECT_EQ(menu->pSoundSlider, nullptr);
    EXPECT_TRUE(menu->CursorSet.Textures.empty());
    EXPECT_EQ(menu->ScoreFont.texFont.pTexture, nullptr);
    EXPECT_EQ(menu->nShownStage, 3);
    EXPECT_EQ(menu->nShownTable, 2);
    // The controls panel outlives Release, while the sliders, pictures and buttons are gone until
    // the next Build.
    EXPECT_NE(menu->pControlsPanel, nullptr);
    menu->Release();  // twice is harmless
}

}  // namespace
