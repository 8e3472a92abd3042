// The two layout files: the shipped ones hold every key the menu reads, well formed,
// and place the pages so that no two buttons of a page share a point and the keys'
// fixed cursor places land on their buttons; a key read from a file of the test's own
// lands where it belongs, and a missing one gives its default.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/GameState.h"
#include "menus/MenuLayout.h"
#include "platform/profile.h"
#include "support/MenuFixtures.h"
#include "support/ShippedData.h"

namespace {

namespace B = MenuButtonId;
namespace P = MenuPicture;

// One key to look up. The flag real chooses the check its text must pass: a decimal number when
// true, otherwise a whole number, so a position written as 12.5 counts as a problem.
struct Key {
    std::string path, section, key;
    bool real;
};

// Every key Menu::Init reads, from the menu's own tables.
std::vector<Key> KeysTheMenuReads() {
    const std::string surfaces = kMenuSurfacesPath, buttons = kMenuButtonsPath;
    // SpeedApDis is listed for both files because each has its own: pictures take their speeds
    // from the surfaces file, buttons from the buttons file.
    std::vector<Key> keys = {{surfaces, "Speed", "CursorSpeed", true},
                             {surfaces, "SpeedApDis", "SpeedApear", true},
                             {surfaces, "SpeedApDis", "SpeedDisapear", true},
                             {buttons, "SpeedApDis", "SpeedApear", true},
                             {buttons, "SpeedApDis", "SpeedDisapear", true}};
    // Adds a place as two whole-number keys. It holds keys by reference, so each call grows the
    // list that is returned.
    auto position = [&](const std::string& path, const std::string& section) {
        keys.push_back({path, section, "Xpos", false});
        keys.push_back({path, section, "Ypos", false});
    };
    // A row without a section has no place in the file to look up, and its null must not reach
    // position, which would build a std::string from it.
    for (const PictureRow& row : MenuPictureRows())
        if (row.section != nullptr) position(surfaces, row.section);
    for (const char* section : {"Name", "BestPlayersPos", "BestScoresPos"}) position(surfaces, section);
    for (const char* key : {"MinX", "MaxX", "rLeft", "rRight", "rTop", "rBottom", "XposSound", "YposSound", "XposMusic",
                            "YposMusic"})
        keys.push_back({surfaces, "Regulator", key, false});
    for (const PageShapeRow& row : PageShapeRows())
        for (const char* key : {"ofsetx0", "ofsety0", "ofsetx1", "ofsety1", "ofsetx2", "ofsety2", "ofsetx3", "ofsety3"})
            keys.push_back({surfaces, row.section, key, true});
    for (const HelpAnimationRow& row : HelpAnimationRows()) position(surfaces, row.position);
    for (const ButtonRow& row : MenuButtonRows()) {
        for (const char* key : {"Xpos", "Ypos", "ButtonXpos", "ButtonYpos", "ButtonWidth", "ButtonHeight", "PixelsUp",
                                "PixelsPress"})
            keys.push_back({buttons, row.section, key, false});
        // The start levels rise and sink at the first one's speeds.
        if (row.id <= B::Level1_10 || row.id > B::LevelDemoBoss) {
            // Asked of the ids up to and including Level1_10 and of those after LevelDemoBoss. For
            // the ids between, the menu ignores these keys even when the file holds them.
            keys.push_back({buttons, row.section, "SpeedUp", true});
            keys.push_back({buttons, row.section, "SpeedPress", true});
        }
        // Only ids below kMainButtons read DisAnim; a value under PrevGame, for one, changes
        // nothing.
        if (row.id < B::kMainButtons) keys.push_back({buttons, row.section, "DisAnim", true});
    }
    for (const char* box : {"CBMoveUp", "CBMoveDown", "CBMoveLeft", "CBMoveRight", "CBJump", "CBSnowball", "JoyJump",
                            "JoyFire", "JoyESC"})
        position(buttons, box);
    return keys;
}

// The text is read straight from the files, not through a built menu, where a missing key quietly
// becomes a default such as 600 and would pass for a real place. Problems are gathered into one
// string, so a single run lists them all instead of stopping at the first.
TEST(MenuLayoutFilesTest, TheShippedFilesHoldEveryKeyTheMenuReads) {
    test::RunFolder run;
    std::string problems;
    for (const Key& key : KeysTheMenuReads()) {
        const auto text = test::ReadKey(key.path, key.section, key.key);
        // The missing case has to come first, since the number checks dereference text.
        if (!text) problems += "\n  " + key.path + " [" + key.section + "] " + key.key + " is missing";
        else if (key.real ? !test::IsDecimalNumber(*text) : !test::IsWholeNumber(*text))
            problems += "\n  " + key.path + " [" + key.section + "] " + key.key + " = \"" + *text + "\"";
    }
    EXPECT_EQ(problems, "");
}

using MenuLayoutTest = test::MenuOnStandInPictures;

// Where the keys and the joystick put the cursor, the button that must be there.
TEST_F(MenuLayoutTest, TheKeysCursorPlacesLandOnTheirButtons) {
    Build();
    struct Place {
        int button, x, y;
    };
    // The five main buttons are tried 131 pixels apart, from 150 to 674. HighscoreOk appears twice
    // because two cursor places, (420, 430) and (345, 405), must both fall inside it.
    const Place places[] = {
        {B::MainPlay, 150, 500},    {B::MainHighscore, 281, 500}, {B::MainOptions, 412, 500},
        {B::MainHelp, 543, 500},    {B::MainExit, 674, 500},      {B::OptionOk, 370, 380},
        {B::OptionCancel, 440, 380}, {B::ExitYes, 370, 385},       {B::ExitNo, 440, 385},
        {B::HighscoreOk, 420, 430}, {B::HighscoreOk, 345, 405},   {B::HelpOk, 420, 415},
        {B::PlayStart, 370, 440},   {B::PlayCancel, 440, 440},    {B::EasyGame, 260, 300},
        {B::NormalGame, 410, 300},  {B::HardGame, 560, 300},
    };
    // The message finds the section by indexing the table with the button's id, so the rows must
    // stand in id order.
    for (const Place& place : places)
        EXPECT_TRUE(menu->Button(place.button).HitTest(place.x, place.y)) << MenuButtonRows()[place.button].section;
}

// A release fires every marked button under the cursor: the buttons drawn together
// on a page must not share a point.
TEST_F(MenuLayoutTest, NoTwoButtonsOfAPageOverlap) {
    Build();
    struct Visit {
        std::vector<int> actions;
        int stage;
    };
    namespace A = MenuAction;
    const Visit visits[] = {{{}, 0},
                            {{A::MainPlay}, 0},
                            {{A::MainPlay, A::EasyGame}, 0},
                            {{A::MainPlay, A::EasyGame}, 2},
                            {{A::MainPlay, A::EasyGame, A::LevelChange}, 0},
                            {{A::MainHighscore}, 0},
                            {{A::MainOptions}, 0},
                            {{A::MainOptions, A::AdvancedOptions}, 0},
                            {{A::MainHelp}, 0},
                            {{A::MainExit}, 0}};
    for (const Visit& visit : visits) {
        // Each list of actions begins at the main page, so one Back has to lead there from the
        // page just visited.
        if (menu->nPage != MenuPage::Main) menu->DoAction(A::Back);
        for (int action : visit.actions) menu->DoAction(action);
        // Set after the actions, so that stage 2 is shown without LevelNext, and before the frame,
        // which decides what is drawn for it.
        menu->nShownStage = visit.stage;
        Frame();
        std::vector<const MenuButton*> shown;
        // An area without width holds no point to share, so it is left out.
        for (const auto& button : menu->Buttons)
            if (button->bDrawn && button->HitRect.right > button->HitRect.left) shown.push_back(button.get());
        // Starting j past i compares each pair once and never a button with itself.
        for (std::size_t i = 0; i < shown.size(); ++i)
            for (std::size_t j = i + 1; j < shown.size(); ++j) {
                const RECT a = shown[i]->HitRect, b = shown[j]->HitRect;
                // Two areas overlap when they cross on both axes. The comparisons are strict, so
                // neighbours may touch: a right edge at 50 beside a left edge at 50 passes, while
                // a left edge at 49 fails if the heights cross too.
                EXPECT_FALSE(a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom)
                    << "page " << static_cast<int>(menu->nPage) << ": " << shown[i]->NormalPath << " and "
                    << shown[j]->NormalPath;
            }
    }
}

// The test's own layout files: a few keys set, the rest missing.
class LayoutKeysTest : public test::MenuOnStandInPictures {
protected:
    // Call it before Build, which reads the files; a key left out of the strings is a missing key
    // to the menu.
    void Write(const std::string& surfaces, const std::string& buttons) {
        test::WriteFile("Data/Config/MenuSurfaces.ini", surfaces);
        test::WriteFile("Data/Config/MenuButtons.ini", buttons);
    }
};

TEST_F(LayoutKeysTest, KeysPlaceTheWidgetsAndTheQuirksHold) {
    // Some keys are here to be ignored: XposSound, both speeds under Level11_20 and DisAnim under
    // PrevGame. Others, such as SpeedDisapear for the buttons, are left out to bring up a default.
    Write("[Logo]\nXpos=123\nYpos=-7\n[SpeedApDis]\nSpeedApear=7.5\nSpeedDisapear=2\n[Speed]\nCursorSpeed=0.25\n"
          "[PlayerWindow]\nXpos=40\nYpos=100\n[VideoVsyncOn]\nXpos=11\nYpos=22\n[Player]\nXpos=5\nYpos=6\n"
          "[HelpOffSet]\nofsetx0=1\nofsety0=2\nofsetx1=3\nofsety1=4\nofsetx2=5\nofsety2=6\nofsetx3=7\nofsety3=-8.5\n"
          "[Monster_Red]\nXpos=33\nYpos=44\n[Regulator]\nMinX=100\nMaxX=301\nXposSound=1\nYposSound=70\n",
          "[SpeedApDis]\nSpeedApear=3\n"
          "[HelpOk]\nXpos=10\nYpos=20\nButtonXpos=3\nButtonYpos=4\nButtonWidth=50\nButtonHeight=30\n"
          "[Level1_10]\nSpeedUp=0.7\nSpeedPress=1.5\n[Level11_20]\nSpeedUp=9\nSpeedPress=9\n"
          "[MainPlay]\nDisAnim=0.3\n[PrevGame]\nDisAnim=0.9\n");
    // Has to precede Build, which places the knob by it: halfway from MinX 100 to MaxX 301 is
    // 200.5, cut to 200, and XposSound=1 has no say.
    nSoundVolume = 50;
    Build();
    EXPECT_EQ(menu->Picture(P::Logo).X, 123);
    EXPECT_EQ(menu->Picture(P::Logo).Y, -7);
    EXPECT_EQ(menu->Picture(P::Really).X, 600);  // missing: 600
    EXPECT_EQ(menu->Picture(P::Help3).SpeedApear, 7.5);
    EXPECT_EQ(menu->Picture(P::Help3).SpeedDisapear, 2.0);
    EXPECT_EQ(menu->CursorAnim.AnimSpeed, 0.25);
    // Ypos=100 of the player window puts the rows 33 higher, at 67, and lets the thumb travel from
    // 100 to 124.
    EXPECT_EQ(menu->PlayerRowsY, 67);
    EXPECT_EQ(menu->SliderTop, 100);
    EXPECT_EQ(menu->SliderBottom, 124);
    EXPECT_EQ(menu->PlayerWindowX, 40);
    EXPECT_EQ(menu->VSyncBox.x, 11);
    EXPECT_EQ(menu->VSyncBox.y, 22);
    EXPECT_EQ(menu->PlayerPos.x, 5);
    EXPECT_EQ(menu->PlayerPos.y, 6);
    EXPECT_EQ(menu->BestPlayersPos.x, 600);
    const std::array<float, 8> help = {1, 2, 3, 4, 5, 6, 7, -8.5f};
    // The values lie in the order x0, y0, x1, y1 and so on. A shape with no keys is all zeros, not
    // the 600 of a missing place.
    EXPECT_EQ(menu->PageShapes[3], help);
    EXPECT_EQ(menu->PageShapes[0], (std::array<float, 8>{}));
    EXPECT_EQ(menu->HelpAnimations[kFirstMonsterAnimation].Pos.x, 33);
    EXPECT_EQ(menu->HelpAnimations[kFirstMonsterAnimation].Pos.y, 44);
    EXPECT_EQ(menu->pSoundSlider->Y, 70);
    EXPECT_EQ(menu->pSoundSlider->X, 200);  // placed by the sound volume, 100
    EXPECT_EQ(menu->pMusicSlider->Y, 600);

    const MenuButton& ok = menu->Button(B::HelpOk);
    // The area is offset from the button's own place: left is 10 + 3 = 13 and top 20 + 4 = 24,
    // then width 50 gives right 63 and height 30 gives bottom 54.
    EXPECT_EQ(ok.HitRect.left, 13);
    EXPECT_EQ(ok.HitRect.top, 24);
    EXPECT_EQ(ok.HitRect.right, 63);
    EXPECT_EQ(ok.HitRect.bottom, 54);
    EXPECT_EQ(ok.PixelsUp, 600);
    EXPECT_EQ(ok.SpeedUp, 0.1);  // the real default
    // The 3 comes from the buttons file. Its missing SpeedDisapear falls to 50 and does not borrow
    // the 2 set in the surfaces file.
    EXPECT_EQ(ok.SpeedApear, 3.0);
    EXPECT_EQ(ok.SpeedDisapear, 50.0);
    // These take 0.7 and 1.5 from Level1_10; the 9s written under Level11_20 must not show.
    for (int id : {B::Level1_10, B::Level11_20, B::LevelBoss, B::LevelDemoBoss}) {
        EXPECT_EQ(menu->Button(id).SpeedUp, 0.7) << id;
        EXPECT_EQ(menu->Button(id).SpeedPress, 1.5) << id;
    }
    EXPECT_EQ(menu->Button(B::MainPlay).SecondAnim.AnimSpeed, 0.3);
    EXPECT_EQ(menu->Button(B::MainHighscore).SecondAnim.AnimSpeed, 0.1);
    EXPECT_EQ(menu->Button(B::PrevGame).SecondAnim.AnimSpeed, 0.5);  // only the main buttons read DisAnim
    EXPECT_EQ(boxes, "");
}

// With nothing in the files every widget stands at (600, 600), the panel keeps its
// plain rectangle, and a disabled look cut from the defaults' 1200-pixel frames draws
// nothing rather than reading past its picture.
TEST_F(LayoutKeysTest, EmptyFilesGiveEveryDefaultAndTheMenuStillDraws) {
    Write("", "");
    Build();
    EXPECT_EQ(menu->Picture(P::Screen).X, 600);
    EXPECT_EQ(menu->Picture(P::Background2).X, 0);
    EXPECT_EQ(menu->Button(B::ExitYes).X, 600);
    // X, ButtonXpos and ButtonWidth each default to 600, and the right edge is their sum.
    EXPECT_EQ(menu->Button(B::ExitYes).HitRect.right, 1800);
    EXPECT_EQ(menu->Picture(P::Logo).SpeedApear, 50.0);
    EXPECT_EQ(menu->CursorAnim.AnimSpeed, 50.0);
    for (const auto& shape : menu->PageShapes) EXPECT_EQ(shape, (std::array<float, 8>{}));
    menu->DoAction(MenuAction::MainHelp);
    menu->DoAction(MenuAction::Back);  // HelpPrevious disabled
    menu->DoAction(MenuAction::MainHelp);
    // Building is not enough here: the disabled look matters only once it is drawn, so the page
    // needs frames.
    Frames(3);
    EXPECT_EQ(boxes, "");
}

}  // namespace
