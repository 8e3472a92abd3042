// What the menu's buttons do, on the game's own data: the page graph with its cursor
// moves, the Level page's rules for its buttons, the arrows' choice of start level,
// the options, the start of a game and of the attract demo, and the profile taken up
// by the first Init.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/GameState.h"
#include "platform/window.h"
#include "support/MenuFixtures.h"

namespace {

namespace A = MenuAction;
namespace B = MenuButtonId;
namespace P = MenuPicture;

// Each test starts with the menu already built, and the helpers reach into it directly, so a check
// sees a button's state as it stands at that moment.
class MenuActionsTest : public test::MenuBuiltOnStandIns {
protected:
    PackManager& Packs() { return menu->PackManager; }
    // Writes entry 0, the progress of the first player, and touches no button. The Level page
    // takes its enabled states from these numbers in its next frame, so a test of those states
    // calls Frame() after this.
    void Progress(int unlocked, int reached) {
        Packs().UnlockedStages[0] = unlocked;
        Packs().ReachedLevel[0] = reached;
    }
    bool Selected(int id) { return menu->Button(id).bSelected; }
    bool Enabled(int id) { return menu->Button(id).bEnabled; }
};

TEST_F(MenuActionsTest, ThePageGraphWithItsTitlesAndCursorMoves) {
    struct Case {
        // The actions that lead from the Main page to the page on which the tested action is
        // taken.
        std::vector<int> before;
        int action;
        MenuPage page;
        int title;  // the main button drawn as the page's title, -1 none
        // Where the cursor must land when the page is changed by the keys; with the mouse it has
        // to stay where it was.
        POINT cursor;
    };
    const Case cases[] = {
        {{}, A::MainPlay, MenuPage::SelectDif, B::MainPlay, {410, 300}},
        {{}, A::MainHighscore, MenuPage::Highscore, B::MainHighscore, {420, 430}},
        {{}, A::MainOptions, MenuPage::Options, B::MainOptions, {370, 380}},
        {{}, A::MainHelp, MenuPage::Help, B::MainHelp, {420, 415}},
        {{}, A::MainExit, MenuPage::Exit, B::MainExit, {440, 385}},
        {{A::MainPlay}, A::HardGame, MenuPage::Level, B::MainPlay, {370, 440}},
        {{A::MainPlay, A::EasyGame, A::LevelChange}, A::ChangeOk, MenuPage::Level, B::MainPlay, {370, 440}},
        {{A::MainExit}, A::Back, MenuPage::Main, -1, {150, 500}},
        {{A::MainOptions}, A::OptionOk, MenuPage::Main, -1, {150, 500}},
        {{A::MainOptions}, A::OptionCancel, MenuPage::Main, -1, {150, 500}},
    };
    // The whole table runs twice, first as if clicked and then as if reached by the keys, because
    // only the keys may move the cursor.
    for (const bool fromKeys : {false, true}) {
        for (const Case& c : cases) {
            // Brings the menu back to Main from wherever the case before ended, since each path in
            // the table starts there.
            menu->DoAction(A::Back);
            for (int action : c.before) menu->DoAction(action);
            // The cursor is parked after the preparing actions, not before them: in the second
            // round bKeyboardNav may still be set from the last case, and then those actions move
            // the cursor themselves.
            platform::SetCursorPos(5, 5);
            menu->bKeyboardNav = fromKeys;
            menu->DoAction(c.action);
            EXPECT_EQ(menu->nPage, c.page) << c.action;
            // Just the title's button is disabled. With a title of -1 no id matches, so on Main
            // all the main buttons have to be enabled.
            for (int id = 0; id < B::kMainButtons; ++id) EXPECT_EQ(Enabled(id), id != c.title) << c.action << " " << id;
            const POINT at = platform::GetCursorPos();
            const POINT expected = fromKeys ? c.cursor : POINT{5, 5};
            EXPECT_EQ(at.x, expected.x) << c.action;
            EXPECT_EQ(at.y, expected.y) << c.action;
        }
    }
    // The table left the menu on Main, so Options can be opened at once. Ok and Cancel on the
    // controls page both lead back to Options and not to Main, so it is opened twice to try each.
    menu->DoAction(A::MainOptions);
    menu->DoAction(A::AdvancedOptions);
    EXPECT_EQ(menu->nPage, MenuPage::Aditional);
    menu->DoAction(A::AdvancedOptionOk);
    EXPECT_EQ(menu->nPage, MenuPage::Options);
    menu->DoAction(A::AdvancedOptions);
    menu->DoAction(A::AdvancedOptionCancel);
    EXPECT_EQ(menu->nPage, MenuPage::Options);
}

TEST_F(MenuActionsTest, LeavingAPageResetsTheOtherButtonsOffsets) {
    // One button of another page and one of the main row get the same offset by hand, so that the
    // page change shows which of the two it clears.
    menu->Button(B::ExitYes).Offset = -5.0;
    menu->Button(B::MainExit).Offset = -5.0;
    menu->DoAction(A::MainPlay);
    EXPECT_EQ(menu->Button(B::ExitYes).Offset, 0.0);
    EXPECT_EQ(menu->Button(B::MainExit).Offset, -5.0);  // the main buttons keep theirs
}

TEST_F(MenuActionsTest, TheDifficultiesSetTheGameAndTheTableShown) {
    for (int d = 0; d < 3; ++d) {
        menu->DoAction(A::MainPlay);
        // Relies on the three difficulty actions having consecutive values from EasyGame on, in
        // the order of nDifficulty 0, 1 and 2.
        menu->DoAction(A::EasyGame + d);
        EXPECT_EQ(nDifficulty, d);
        EXPECT_EQ(menu->nShownTable, d);
        menu->DoAction(A::Back);
    }
    // The table shown wraps at both ends: back from 0 gives 2, and on from 2 gives 0.
    menu->nShownTable = 0;
    menu->DoAction(A::PrevGame);
    EXPECT_EQ(menu->nShownTable, 2);
    menu->DoAction(A::NextGame);
    EXPECT_EQ(menu->nShownTable, 0);
}

TEST_F(MenuActionsTest, TheHelpArrowsStopAtTheFirstAndLastPage) {
    menu->DoAction(A::MainHelp);
    // Seven presses are two more than the way from page 0 to page 5, so the last two must change
    // nothing.
    for (int i = 0; i < 7; ++i) menu->DoAction(A::HelpNext);
    EXPECT_EQ(menu->nHelpPage, 5);
    EXPECT_FALSE(Enabled(B::HelpNext));
    EXPECT_TRUE(Enabled(B::HelpPrevious));
    menu->DoAction(A::HelpPrevious);
    EXPECT_EQ(menu->nHelpPage, 4);
    EXPECT_TRUE(Enabled(B::HelpNext));
    // Leaving the help turns it back to its first page and sets both arrows to match, so the next
    // visit does not open in the middle.
    menu->DoAction(A::Back);
    EXPECT_EQ(menu->nHelpPage, 0);
    EXPECT_FALSE(Enabled(B::HelpPrevious));
    EXPECT_TRUE(Enabled(B::HelpNext));
}

// The Level page's buttons follow the stages unlocked (u) and the level reached on the
// last of them (r), every frame.
TEST_F(MenuActionsTest, TheLevelPageEnablesWhatTheProgressAllows) {
    struct Case {
        // u counts stages while s, the stage shown, starts at 0 with the warm-up. Stage s is
        // therefore locked when s >= u, the last unlocked one when s == u - 1, and finished when
        // it is lower.
        int u, r, s;
        bool start, first, second, third, boss, warmUpBoss;
    };
    // In {2, 14, 1} stage 1 is the last unlocked, so r counts: 14 opens the third group, which
    // starts at 14, but not the boss at 21. In {3, 0, 1} stage 1 is finished and every start is
    // open although r is 0. In {4, 21, 4} the stage is locked and r opens nothing. The warm-up is
    // shorter, its boss opening at 7.
    const Case cases[] = {
        {1, 0, 0, true, true, false, false, false, false},  {1, 7, 0, true, true, false, false, false, true},
        {2, 0, 0, true, true, false, false, false, true},   {1, 0, 1, false, false, false, false, false, false},
        {2, 0, 1, true, true, false, false, false, false},  {2, 7, 1, true, true, true, false, false, false},
        {2, 14, 1, true, true, true, true, false, false},   {2, 21, 1, true, true, true, true, true, false},
        {3, 0, 1, true, true, true, true, true, false},     {5, 0, 4, true, true, false, false, false, false},
        {4, 21, 4, false, false, false, false, false, false},
    };
    menu->DoAction(A::MainPlay);
    menu->DoAction(A::NormalGame);
    for (const Case& c : cases) {
        Progress(c.u, c.r);
        menu->nShownStage = c.s;
        // The Start button also depends on whether the pack holds the start level, so the level is
        // kept at 0 to let the progress alone decide.
        Packs().nLevel = 0;
        Frame();
        const std::string at = "u " + std::to_string(c.u) + " r " + std::to_string(c.r) + " s " + std::to_string(c.s);
        EXPECT_EQ(Enabled(B::PlayStart), c.start) << at;
        // The warm-up has its own boss button in place of the four groups, so in rows with s 0 the
        // columns from first to boss are not compared.
        if (c.s == 0) {
            EXPECT_EQ(Enabled(B::LevelDemoBoss), c.warmUpBoss) << at;
            continue;
        }
        EXPECT_EQ(Enabled(B::Level1_10), c.first) << at;
        EXPECT_EQ(Enabled(B::Level11_20), c.second) << at;
        EXPECT_EQ(Enabled(B::Level21_30), c.third) << at;
        EXPECT_EQ(Enabled(B::LevelBoss), c.boss) << at;
    }
}

// Entering a stage with the arrows offers the start the progress allows: the boss on a
// finished stage, the reached group on the last unlocked one, nothing on a locked one.
TEST_F(MenuActionsTest, TheArrowsOfferTheStartLevelOfTheStageEntered) {
    struct Case {
        int u, r, from, action;
        // selected is the one button that must be marked afterwards, -1 for none.
        int stage, level, selected;
    };
    // In {2, 16, 0, LevelNext} stage 1 is entered as the last unlocked one, and 16 falls in the
    // group from 14 to 20, so the level offered is 14, the group's first. In {3, 0, 2,
    // LevelPrevious} the same stage is already finished, so its boss at 21 is offered. The
    // warm-up, once finished, offers 7.
    const Case cases[] = {
        {2, 7, 0, A::LevelNext, 1, 7, B::Level11_20},
        {2, 16, 0, A::LevelNext, 1, 14, B::Level21_30},
        {3, 0, 2, A::LevelPrevious, 1, 21, B::LevelBoss},
        {3, 0, 1, A::LevelPrevious, 0, 7, B::LevelDemoBoss},
        {1, 0, 1, A::LevelPrevious, 0, 0, B::Level1_7},
        {1, 0, 0, A::LevelNext, 1, 3, -1},  // locked: the start level stays
    };
    for (const Case& c : cases) {
        Progress(c.u, c.r);
        menu->nShownStage = c.from;
        // 3 is the start of no group, so a level set by the arrow can be told from one left alone,
        // as the locked stage must leave it.
        Packs().nLevel = 3;
        // The marks of the case before are cleared by hand, because entering a locked stage sets
        // none and the check would otherwise find the old one.
        for (int id = B::Level1_10; id <= B::LevelDemoBoss; ++id) menu->Button(id).bSelected = false;
        menu->DoAction(c.action);
        EXPECT_EQ(menu->nShownStage, c.stage) << c.from << " " << c.action;
        EXPECT_EQ(Packs().nLevel, c.level) << c.from << " " << c.action;
        for (int id = B::Level1_10; id <= B::LevelDemoBoss; ++id)
            EXPECT_EQ(Selected(id), id == c.selected) << c.from << " " << c.action << " button " << id;
    }
    // The stages run from 0 to 4 and, unlike the score tables, do not wrap: at an end the stage
    // stays and that arrow is disabled. The progress is still that of a new player, so locked
    // stages can be looked at too.
    menu->nShownStage = 4;
    menu->DoAction(A::LevelNext);
    EXPECT_EQ(menu->nShownStage, 4);
    EXPECT_FALSE(Enabled(B::LevelNext));
    menu->nShownStage = 0;
    menu->DoAction(A::LevelPrevious);
    EXPECT_EQ(menu->nShownStage, 0);
    EXPECT_FALSE(Enabled(B::LevelPrevious));
}

TEST_F(MenuActionsTest, TheStartLevelButtonsChooseTheirLevel) {
    menu->nShownStage = 2;
    const struct {
        int action, level, selected;
    } cases[] = {{A::Level1_10, 0, B::Level1_10},
                 {A::Level11_20, 7, B::Level11_20},
                 {A::Level21_30, 14, B::Level21_30},
                 {A::LevelBoss, 21, B::LevelBoss}};
    for (const auto& c : cases) {
        menu->DoAction(c.action);
        EXPECT_EQ(Packs().nLevel, c.level);
        // The four buttons act as one choice: marking one has to clear the mark of the one before.
        for (int id : {B::Level1_10, B::Level11_20, B::Level21_30, B::LevelBoss})
            EXPECT_EQ(Selected(id), id == c.selected) << c.action;
    }
    // On the warm-up the same two actions mean other things: LevelBoss gives level 7 instead of
    // 21, and the marks go to the warm-up's own pair of buttons.
    menu->nShownStage = 0;
    menu->DoAction(A::LevelBoss);
    EXPECT_EQ(Packs().nLevel, 7);
    EXPECT_TRUE(Selected(B::LevelDemoBoss));
    EXPECT_FALSE(Selected(B::Level1_7));
    menu->DoAction(A::Level1_10);
    EXPECT_EQ(Packs().nLevel, 0);
    EXPECT_TRUE(Selected(B::Level1_7));
    EXPECT_FALSE(Selected(B::LevelDemoBoss));
}

TEST_F(MenuActionsTest, StartingAGameFadesOutThenHandsOverToTheGame) {
    // Stage 1 unlocked with level 7 reached is just enough for the start at level 7 chosen below.
    Progress(2, 7);
    menu->DoAction(A::MainPlay);
    menu->DoAction(A::NormalGame);
    menu->nShownStage = 1;
    menu->DoAction(A::Level11_20);
    // Set beforehand so that the start of a real game has to clear it.
    bDemoMode = 1;
    menu->DoAction(A::PlayStart);
    EXPECT_TRUE(menu->bStarting);
    EXPECT_FALSE(menu->bActive);
    EXPECT_EQ(bDemoMode, 0);
    // Only PlayStart carries the stage shown over into nStage; paging through the stages does not
    // start or choose one for the game.
    EXPECT_EQ(Packs().nStage, 1);
    EXPECT_EQ(Packs().nLevel, 7);
    EXPECT_EQ(nWorld, 0);
    menu->DoAction(A::MainExit);  // nothing is taken while the game starts
    EXPECT_EQ(menu->nPage, MenuPage::Level);

    int frames = 0;
    // The fade runs in the menu's frames and nGameMode leaves 0 at its end. The bound of 100 keeps
    // a fade that never ends from hanging the test.
    while (nGameMode == 0 && frames < 100) {
        Frame(6.0);
        ++frames;
    }
    // Each frame takes 18, so five frames take 90 and the sixth goes past 100: 5.6 is rounded up
    // to 6.
    EXPECT_EQ(frames, 6);  // 100 / (6 x 3.0) frames of darkening
    EXPECT_TRUE(bStartLevel);
    // The menu is left on the highscore page with the entry still open, ready for its return after
    // the game.
    EXPECT_EQ(menu->nPage, MenuPage::Highscore);
    EXPECT_FALSE(menu->bEntryDone);
    EXPECT_EQ(Packs().LastStage[0], 1);
    // The widgets are released at the handover, so Button(id) must not be used from here on until
    // the menu is built again.
    EXPECT_TRUE(menu->Surfaces.empty());
    EXPECT_TRUE(menu->Buttons.empty());
}

// A start level that the stage's pack does not hold is never started: the button is
// disabled, and its action refuses.
TEST_F(MenuActionsTest, AStartLevelThePackLacksCannotBeStarted) {
    // This progress opens every stage and start, so only the level missing from the pack can hold
    // the game back.
    Progress(5, 21);
    menu->DoAction(A::MainPlay);
    menu->DoAction(A::NormalGame);
    menu->nShownStage = 2;
    Packs().nLevel = 40;
    Frame();
    EXPECT_FALSE(Enabled(B::PlayStart));
    // The action is sent past the disabled button on purpose: it must check the level itself and
    // leave nStage at 0, though stage 2 is shown.
    menu->DoAction(A::PlayStart);
    EXPECT_FALSE(menu->bStarting);
    EXPECT_TRUE(menu->bActive);
    EXPECT_EQ(Packs().nStage, 0);
}

TEST_F(MenuActionsTest, TheDemoStartsFromTheMainPageAndComesBackToIt) {
    menu->DoAction(A::MainMovie);
    EXPECT_EQ(bDemoMode, 1);
    EXPECT_EQ(Packs().nDemoLevel, 1);
    EXPECT_TRUE(menu->bStarting);
    // The demo goes through the same fade as a game, so the same six frames bring it to its start.
    for (int i = 0; i < 6; ++i) Frame(6.0);
    EXPECT_EQ(nGameMode, 1);
    // A game leaves the highscore page with an open entry behind; the demo leaves Main and no
    // entry to make.
    EXPECT_EQ(menu->nPage, MenuPage::Main);
    EXPECT_TRUE(menu->bEntryDone);
}

// In a window there is no device to rebuild: the vertical sync changes at once and is
// kept, and the colour depth shown stays true. In full screen the depth switch does it.
TEST_F(MenuActionsTest, TheVerticalSyncSwitchesAtOnceInAWindow) {
    nDepth = 32;
    bVSync = 0;
    menu->DoAction(A::VSync);
    EXPECT_EQ(bVSync, 1);
    EXPECT_EQ(nDepth, 32);
    EXPECT_FALSE(bSwitchDepth);
    EXPECT_EQ(test::ReadKey(kConfigPath, kConfigSection, "VSync"), "1");

    // bVSync is 1 from the first half, so this press turns it off. The pending switch toggles the
    // depth, so nDepth is set to the other value first; left at 32, it would come out of the
    // rebuild as 16.
    bFullScreen = 1;
    menu->DoAction(A::VSync);
    EXPECT_TRUE(bSwitchDepth);
    EXPECT_EQ(nDepth, 16);  // the switch flips it back
    EXPECT_EQ(bVSync, 0);
}

TEST_F(MenuActionsTest, TheDepthArrowsAskOnlyForADepthTheDisplayHas) {
    nDepth = 32;
    // What the display offers differs between machines, so the expected answer is asked for
    // instead of written down. In both cases nDepth stays 32, as the arrow only asks for the
    // switch.
    const bool available = menu->IsDisplayModeAvailable(800, 600, D3DFMT_R5G6B5) != 0;
    menu->DoAction(A::ChangeDepth);
    EXPECT_EQ(bSwitchDepth, available);
    EXPECT_EQ(nDepth, 32);
}

TEST_F(MenuActionsTest, CancelPutsTheVolumesBackAsTheyWere) {
    menu->DoAction(A::MainOptions);
    const int music = menu->pMusicSlider->GetPercent(), sound = menu->pSoundSlider->GetPercent();
    menu->pMusicSlider->SetPercent(10);
    menu->pSoundSlider->SetPercent(20);
    // The music's volume itself is moved along with its slider, so Cancel has to restore both and
    // not just the picture on the page.
    nMusicVolume = 10;
    menu->DoAction(A::OptionCancel);
    EXPECT_EQ(menu->pMusicSlider->GetPercent(), music);
    EXPECT_EQ(menu->pSoundSlider->GetPercent(), sound);
    EXPECT_EQ(nMusicVolume, music);
    EXPECT_EQ(nSoundVolume, sound);
}

// The first Init takes the stage and start level from the current player's progress;
// a profile counting more stages than there are shows the last one.
class MenuProfileTest : public test::MenuOnStandInPictures {};

TEST_F(MenuProfileTest, TheFirstInitTakesUpTheProfile) {
    struct Case {
        int unlocked, reached;
        int stage;
        bool previous, next;
        // The warm-up's pair and the groups of the other stages are marked independently, so there
        // is normally one button of each.
        std::vector<int> selected;
    };
    // With {9, 14} the count is held at five stages, so the stage is 4. The warm-up's boss is
    // marked once the warm-up is finished or level 7 is reached, as in {1, 7}. In {2, 25} the
    // level is past the boss at 21, so no group is marked.
    const Case cases[] = {
        {1, 3, 0, false, true, {B::Level1_7, B::Level1_10}},
        {3, 3, 2, true, true, {B::LevelDemoBoss, B::Level1_10}},
        {1, 7, 0, false, true, {B::LevelDemoBoss, B::Level11_20}},
        {5, 21, 4, true, false, {B::LevelDemoBoss, B::LevelBoss}},
        {9, 14, 4, true, false, {B::LevelDemoBoss, B::Level21_30}},
        {2, 25, 1, true, true, {B::LevelDemoBoss}},
    };
    for (const Case& c : cases) {
        menu->Release();
        // Makes the next Build count as the first Init, the one that reads the progress; the
        // numbers must therefore be in place before Build.
        bFirstMenuInit = 1;
        menu->PackManager.UnlockedStages[0] = c.unlocked;
        menu->PackManager.ReachedLevel[0] = c.reached;
        Build();
        EXPECT_EQ(menu->nShownStage, c.stage) << c.unlocked;
        EXPECT_EQ(menu->PackManager.nStage, c.stage) << c.unlocked;
        // The level is taken as reached and not moved to the start of its group: 3 stays 3, while
        // an arrow turns 16 into 14.
        EXPECT_EQ(menu->PackManager.nLevel, c.reached) << c.unlocked;
        EXPECT_EQ(menu->Button(B::LevelPrevious).bEnabled, c.previous) << c.unlocked;
        EXPECT_EQ(menu->Button(B::LevelNext).bEnabled, c.next) << c.unlocked;
        for (int id = B::Level1_10; id <= B::LevelDemoBoss; ++id) {
            const bool wanted = std::find(c.selected.begin(), c.selected.end(), id) != c.selected.end();
            EXPECT_EQ(menu->Button(id).bSelected, wanted) << c.unlocked << " " << c.reached << " button " << id;
        }
        EXPECT_TRUE(menu->Button(B::MainOptions).bEnabled);
    }
    // A later Init (after a colour-depth switch) leaves the stage and shows the options'
    // title.
    menu->nShownStage = 2;
    // bFirstMenuInit is not set again, so this Build is a later Init and keeps the stage chosen by
    // hand.
    menu->Release();
    Build();
    EXPECT_EQ(menu->nShownStage, 2);
    EXPECT_FALSE(menu->Button(B::MainOptions).bEnabled);
    const POINT at = platform::GetCursorPos();
    // This is the cursor's place on Main, not the 370, 380 that the keys give on entering Options.
    EXPECT_EQ(at.x, 150);
    EXPECT_EQ(at.y, 500);
    EXPECT_TRUE(menu->bActive);
}

TEST_F(MenuProfileTest, ThePlayerListOpensOnTheCurrentPlayer) {
    struct Case {
        int players, current;
        // The rows shown run from first up to but not including end.
        int first, end;
    };
    // At most four rows fit. For player 5 of 7 the list opens at 5 - 3 = 2 and ends at 2 + 4 = 6,
    // with the current player in the last row.
    for (const Case& c : {Case{1, 0, 0, 1}, Case{4, 3, 0, 4}, Case{7, 5, 2, 6}, Case{7, 6, 3, 7}}) {
        menu->Release();
        PackManager& packs = menu->PackManager;
        // These lists run in parallel, one entry for each player, so they are resized together;
        // nPlayer indexes into them.
        packs.Players.assign(c.players, "P");
        packs.UnlockedStages.assign(c.players, 1);
        packs.ReachedLevel.assign(c.players, 0);
        packs.LastStage.assign(c.players, 1);
        packs.nPlayer = c.current;
        Build();
        EXPECT_EQ(menu->nFirstRow, c.first) << c.players << " " << c.current;
        EXPECT_EQ(menu->nEndRow, c.end) << c.players << " " << c.current;
        EXPECT_EQ(menu->Picture(P::PlayerSelected).Y, menu->PlayerRowsY + (c.current - c.first) * 22);
        // The thumb travels 24 pixels from the first player to the last. For player 5 of 7 that is
        // 24 / 6 * 5 = 20 below the top. A single player is handled apart, as the step would
        // divide by zero.
        const int thumb = c.players > 1 ? menu->SliderTop + static_cast<int>(24.0 / (c.players - 1) * c.current)
                                        : menu->SliderTop;
        EXPECT_EQ(menu->Picture(P::Slider).Y, thumb);
    }
}

}  // namespace
