// Every page of the menu drawn on the game's own data: built without an error box,
// each page reached the way a player reaches it, and each one's frame kept as a
// picture when POMKA_FRAMES_DIR names a folder.

#include <gtest/gtest.h>

#include <string>

#include "engine/GameState.h"
#include "menus/ControlsPanel.h"
#include "platform/window.h"
#include "support/MenuFixtures.h"

namespace {

namespace A = MenuAction;

using MenuPagesTest = test::MenuOnShippedData;

TEST_F(MenuPagesTest, EveryPageDrawsOnTheShippedData) {
    Build();
    // Checked before any visit, so that a box raised while building is told apart from one raised
    // by drawing a page.
    EXPECT_EQ(boxes, "") << "error boxes:" << boxes;
    struct Visit {
        const char* name;
        std::vector<int> actions;  // from the main page
        MenuPage page;
    };
    // The number in a help name is how often HelpNext is pressed after MainHelp, from 0 to 5.
    const Visit visits[] = {
        {"main", {}, MenuPage::Main},
        {"select-difficulty", {A::MainPlay}, MenuPage::SelectDif},
        {"level-warmup", {A::MainPlay, A::NormalGame}, MenuPage::Level},
        {"level-stage1-locked", {A::MainPlay, A::NormalGame, A::LevelNext}, MenuPage::Level},
        {"change-player", {A::MainPlay, A::NormalGame, A::LevelChange}, MenuPage::ChangeName},
        {"highscore", {A::MainHighscore}, MenuPage::Highscore},
        {"options", {A::MainOptions}, MenuPage::Options},
        {"controls", {A::MainOptions, A::AdvancedOptions}, MenuPage::Aditional},
        {"help-0", {A::MainHelp}, MenuPage::Help},
        {"help-1", {A::MainHelp, A::HelpNext}, MenuPage::Help},
        {"help-2", {A::MainHelp, A::HelpNext, A::HelpNext}, MenuPage::Help},
        {"help-3", {A::MainHelp, A::HelpNext, A::HelpNext, A::HelpNext}, MenuPage::Help},
        {"help-4", {A::MainHelp, A::HelpNext, A::HelpNext, A::HelpNext, A::HelpNext}, MenuPage::Help},
        {"help-5", {A::MainHelp, A::HelpNext, A::HelpNext, A::HelpNext, A::HelpNext, A::HelpNext}, MenuPage::Help},
        {"exit", {A::MainExit}, MenuPage::Exit},
    };
    for (const Visit& visit : visits) {
        if (menu->nPage != MenuPage::Main) menu->DoAction(A::Back);
        // Reset before the actions, because LevelNext moves on from the stage shown: the locked
        // visit must go from 0 to 1.
        menu->nShownStage = 0;
        for (int action : visit.actions) menu->DoAction(action);
        // Several visits end on the same page, so the message gives the visit's name.
        EXPECT_EQ(menu->nPage, visit.page) << visit.name;
        Settle();
        Keep(Frame(), std::string("menu-") + visit.name);
    }
    EXPECT_EQ(boxes, "") << "error boxes:" << boxes;
}

// The player page's three questions, a new score's name being entered and a binding
// box waiting for its key.
TEST_F(MenuPagesTest, TheQuestionsAndEntriesDrawOnTheShippedData) {
    Build();
    // The list starts with ANONYMOUS at 0, so KIM is 1, ALEXANDRA 2, BO 3 and SAM 2 is 4. The
    // second Build lays out the rows for the longer list and keeps the players.
    for (const char* name : {"KIM", "ALEXANDRA", "BO", "SAM 2"}) menu->PackManager.AddPlayer(name);
    menu->PackManager.nPlayer = 3;  // BO
    Build();
    menu->DoAction(A::MainPlay);
    menu->DoAction(A::NormalGame);
    menu->DoAction(A::LevelChange);
    Settle();
    Keep(Frame(), "menu-players");
    menu->DoAction(A::ChangeDelete);
    Settle();
    Keep(Frame(), "menu-players-delete");
    // Answering No keeps BO as the current player, whose name the score entry below starts from.
    menu->DoAction(A::DeleteNo);
    menu->DoAction(A::ChangeNew);
    for (char c : std::string("NEW ONE")) menu->OnKeyDown(c);
    Settle();
    Keep(Frame(), "menu-players-new");
    // NEW ONE is seven characters with its space, so seven backspaces empty the name. KIM is
    // already in the list, and Return then brings up the name-taken message instead of adding a
    // player.
    for (int i = 0; i < 7; ++i) menu->OnKeyDown(static_cast<int>(platform::VK_BACK));
    for (char c : std::string("KIM")) menu->OnKeyDown(c);
    menu->OnKeyDown(static_cast<int>(platform::VK_RETURN));
    Settle();
    Keep(Frame(), "menu-players-taken");
    menu->DoAction(A::AlreadyOk);

    // Back from a game that scored: the table takes the name.
    menu->nPage = MenuPage::Highscore;
    menu->nShownTable = nDifficulty;
    menu->bEntryDone = false;
    // A score above zero with bEntryDone false makes the next frame open an entry, so Settle must
    // run before the Y is typed. The row starts as BO and becomes BOY, in the first row of the
    // Normal table, index 1.
    nScore = 12345;
    Settle();
    for (char c : std::string("Y")) menu->OnKeyDown(c);
    Keep(Frame(), "menu-highscore-entry");
    menu->OnKeyDown(static_cast<int>(platform::VK_RETURN));
    EXPECT_EQ(menu->PackManager.BestPlayers[1][0], "BOY");

    menu->DoAction(A::Back);
    menu->DoAction(A::MainOptions);
    menu->DoAction(A::AdvancedOptions);
    Settle();
    const RECT box = menu->pControlsPanel->BoxArea(1);
    Click(CentreOf(box).x, CentreOf(box).y);
    // The waiting box's prompt is not visible all the time, so frames run until it shows. The
    // limit of 8 keeps a prompt that never shows from hanging the test.
    for (int i = 0; i < 8 && !bPromptVisible; ++i) Frame(6.0);
    // The cursor leaves box 1 for box 7 without a click, so box 1 goes on waiting. The short 0.1
    // frame after it gives the prompt little time to change before the picture is kept.
    MoveCursor(CentreOf(menu->pControlsPanel->BoxArea(7)).x, CentreOf(menu->pControlsPanel->BoxArea(7)).y);
    Keep(Frame(0.1), "menu-controls-waiting");
    EXPECT_EQ(boxes, "") << "error boxes:" << boxes;
}

}  // namespace
