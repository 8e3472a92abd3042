// Every page of the menu drawn on the game's own data: built without an error box,
// each page reached the way a player reaches it, and each one's frame kept as a
// picture when POMKA_FRAMES_DIR names a folder.

#include <gtest/gtest.h>

#include <string>

#include "engine/GameState.h"
#include "support/MenuFixtures.h"

namespace {

namespace A = MenuAction;

using MenuPagesTest = test::MenuOnShippedData;

TEST_F(MenuPagesTest, EveryPageDrawsOnTheShippedData) {
    Build();
    EXPECT_EQ(boxes, "") << "error boxes:" << boxes;
    struct Visit {
        const char* name;
        std::vector<int> actions;  // from the main page
        MenuPage page;
    };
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
        menu->nShownStage = 0;
        for (int action : visit.actions) menu->DoAction(action);
        EXPECT_EQ(menu->nPage, visit.page) << visit.name;
        Settle();
        Keep(Frame(), std::string("menu-") + visit.name);
    }
    EXPECT_EQ(boxes, "") << "error boxes:" << boxes;
}

}  // namespace
