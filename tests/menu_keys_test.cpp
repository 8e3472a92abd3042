// The keys and the controller on the menu's pages: Enter presses on the way down and
// releases on the way up, Left and Right walk the main row and the difficulties, the
// arrows reach every button of the pages that have more than two, Escape acts on the
// way up only, a name being typed takes every key, and the controller's buttons and
// stick become key messages with their repeat lock.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/GameState.h"
#include "engine/Input.h"
#include "gamedata/Controls.h"
#include "menus/MenuState.h"
#include "platform/clock.h"
#include "platform/input.h"
#include "platform/window.h"
#include "support/MenuFixtures.h"

namespace {

namespace A = MenuAction;
namespace B = MenuButtonId;
using namespace platform;

class MenuKeysTest : public test::MenuBuiltOnStandIns {
protected:
    void Down(unsigned key) { menu->OnKeyDown(static_cast<int>(key)); }
    void Up(unsigned key) { menu->OnKeyUp(static_cast<int>(key)); }
    void Key(unsigned key) {
        Down(key);
        Up(key);
    }
    void Press(unsigned key, int times) {
        for (int i = 0; i < times; ++i) Key(key);
    }
    POINT Cursor() const { return GetCursorPos(); }
    // The button under the cursor, of those given; -1 none.
    int Under(std::initializer_list<int> ids) {
        const POINT at = Cursor();
        int found = -1;
        for (int id : ids)
            if (menu->Button(id).HitTest(at.x, at.y)) found = id;
        return found;
    }
};

TEST_F(MenuKeysTest, EnterPressesOnTheWayDownAndReleasesOnTheWayUp) {
    SetCursorPos(150, 500);
    Down(VK_RETURN);
    EXPECT_TRUE(menu->Button(B::MainPlay).bPressed);
    EXPECT_EQ(menu->nPage, MenuPage::Main);
    Up(VK_RETURN);
    EXPECT_EQ(menu->nPage, MenuPage::SelectDif);
    EXPECT_EQ(Cursor().x, 410);  // the keys move the cursor onto the new page
    EXPECT_EQ(Cursor().y, 300);

    // Over nothing, Enter presses nothing and its release fires nothing.
    menu->DoAction(A::Back);
    SetCursorPos(400, 300);
    Key(VK_RETURN);
    EXPECT_EQ(menu->nPage, MenuPage::Main);
}

TEST_F(MenuKeysTest, LeftAndRightWalkTheMainRow) {
    const struct {
        int fromX;  // the cursor's x on the row at y 500; 20 is over no button
        int left, right;
    } cases[] = {
        {150, 150, 281}, {281, 150, 412}, {412, 281, 543}, {543, 412, 674}, {674, 543, 674}, {20, 150, 674},
    };
    for (const auto& c : cases) {
        SetCursorPos(c.fromX, 500);
        menu->ptCursor = POINT{c.fromX, 500};
        Down(VK_LEFT);
        EXPECT_EQ(Cursor().x, c.left) << c.fromX;
        SetCursorPos(c.fromX, 500);
        menu->ptCursor = POINT{c.fromX, 500};
        Down(VK_RIGHT);
        EXPECT_EQ(Cursor().x, c.right) << c.fromX;
    }
}

TEST_F(MenuKeysTest, LeftAndRightWalkTheDifficulties) {
    menu->DoAction(A::MainPlay);
    const struct {
        int fromX, left, right;
    } cases[] = {{260, 260, 410}, {410, 260, 560}, {560, 410, 560}, {100, 260, 560}};
    for (const auto& c : cases) {
        menu->ptCursor = POINT{c.fromX, 300};
        Down(VK_LEFT);
        EXPECT_EQ(Cursor().x, c.left) << c.fromX;
        menu->ptCursor = POINT{c.fromX, 300};
        Down(VK_RIGHT);
        EXPECT_EQ(Cursor().x, c.right) << c.fromX;
    }
}

TEST_F(MenuKeysTest, EscapeGoesBackOnTheWayUpOnly) {
    const struct {
        std::vector<int> open;
        MenuPage back;
    } cases[] = {
        {{}, MenuPage::Main},
        {{A::MainOptions}, MenuPage::Main},
        {{A::MainHighscore}, MenuPage::Main},
        {{A::MainHelp}, MenuPage::Main},
        {{A::MainExit}, MenuPage::Main},
        {{A::MainPlay}, MenuPage::Main},
        {{A::MainPlay, A::NormalGame}, MenuPage::Main},
        {{A::MainPlay, A::NormalGame, A::LevelChange}, MenuPage::Level},
        {{A::MainOptions, A::AdvancedOptions}, MenuPage::Options},
    };
    for (const auto& c : cases) {
        menu->nPage = MenuPage::Main;
        for (int action : c.open) menu->DoAction(action);
        const MenuPage open = menu->nPage;
        Down(VK_ESCAPE);  // as the controller sends it: a key-down alone
        EXPECT_EQ(menu->nPage, open);
        Up(VK_ESCAPE);
        EXPECT_EQ(menu->nPage, c.back) << static_cast<int>(open);
    }
}

// The arrows walk the buttons of the pages with more than two, so that every one of
// them is reached without a mouse; they wrap round at either end.
TEST_F(MenuKeysTest, TheArrowsReachEveryButtonOfAPage) {
    const struct {
        std::vector<int> open;
        std::vector<int> reached;
    } cases[] = {
        {{A::MainOptions}, {B::ChangeDepth1, B::ChangeDepth2, B::AdvancedOptions, B::OptionOk, B::OptionCancel}},
        {{A::MainHighscore}, {B::PrevGame, B::NextGame, B::HighscoreOk, B::SendScore}},
        {{A::MainPlay, A::NormalGame}, {B::LevelChange, B::LevelNext, B::Level1_7, B::PlayStart, B::PlayCancel}},
        {{A::MainPlay, A::NormalGame, A::LevelChange}, {B::ScrollUp, B::ScrollDown, B::ChangeNew, B::ChangeOk}},
        {{A::MainOptions, A::AdvancedOptions}, {B::ResetToDefault, B::AdvancedOptionOk, B::AdvancedOptionCancel}},
    };
    for (const auto& c : cases) {
        menu->nPage = MenuPage::Main;
        menu->nShownStage = 0;
        for (int action : c.open) menu->DoAction(action);
        Frame();  // the Level page's buttons take their states
        std::vector<int> seen;
        std::vector<POINT> path;
        for (int i = 0; i < 16; ++i) {
            Down(VK_DOWN);
            path.push_back(Cursor());
            for (int id : c.reached)
                if (menu->Button(id).HitTest(Cursor().x, Cursor().y)) seen.push_back(id);
        }
        for (int id : c.reached)
            EXPECT_NE(std::find(seen.begin(), seen.end(), id), seen.end()) << "page " << static_cast<int>(menu->nPage)
                                                                          << " button " << id;
        // Up walks the same stops backwards.
        const POINT last = Cursor();
        Down(VK_DOWN);
        Down(VK_UP);
        EXPECT_EQ(Cursor().x, last.x);
        EXPECT_EQ(Cursor().y, last.y);
    }
    // Every binding box of the controls page is a stop too.
    menu->nPage = MenuPage::Main;
    menu->DoAction(A::MainOptions);
    menu->DoAction(A::AdvancedOptions);
    int boxes = 0;
    for (int i = 0; i < 12; ++i) {
        Down(VK_DOWN);
        for (int n = 0; n < ControlsPanel::kBoxes; ++n)
            if (menu->pControlsPanel->IsOnBox(n, Cursor().x, Cursor().y)) ++boxes;
    }
    EXPECT_EQ(boxes, ControlsPanel::kBoxes);
}

TEST_F(MenuKeysTest, TheHelpPageTurnsOnTheWayUpAndEnterLeavesIt) {
    menu->DoAction(A::MainHelp);
    Down(VK_RIGHT);
    EXPECT_EQ(menu->nHelpPage, 0);
    Up(VK_RIGHT);
    EXPECT_EQ(menu->nHelpPage, 1);
    EXPECT_EQ(Cursor().x, 420);
    EXPECT_EQ(Cursor().y, 415);
    Key(VK_LEFT);
    EXPECT_EQ(menu->nHelpPage, 0);
    SetCursorPos(20, 20);
    Key(VK_RETURN);  // Ok, wherever the cursor was
    EXPECT_EQ(menu->nPage, MenuPage::Main);
}

TEST_F(MenuKeysTest, ALockedStagesStartCannotBePressedByEnter) {
    menu->DoAction(A::MainPlay);
    menu->DoAction(A::NormalGame);
    menu->DoAction(A::LevelNext);  // locked for a new player
    Frame();
    SetCursorPos(370, 440);
    Key(VK_RETURN);
    EXPECT_FALSE(menu->bStarting);
}

TEST_F(MenuKeysTest, WhileANameIsTypedEveryKeyGoesToIt) {
    menu->DoAction(A::MainPlay);
    menu->DoAction(A::NormalGame);
    menu->DoAction(A::LevelChange);
    menu->bKeyboardNav = true;
    menu->DoAction(A::ChangeNew);
    ASSERT_TRUE(menu->bTypingName);
    for (char c : std::string("KIM")) Key(static_cast<unsigned>(c));
    EXPECT_EQ(menu->NewPlayerName, "KIM");
    Key(VK_ESCAPE);  // neither leaves the page nor ends the name
    EXPECT_EQ(menu->nPage, MenuPage::ChangeName);
    EXPECT_TRUE(menu->bTypingName);
    Down(VK_RETURN);  // confirms on the way down
    EXPECT_FALSE(menu->bTypingName);
    ASSERT_EQ(menu->PackManager.Players.size(), 2u);
    EXPECT_EQ(menu->PackManager.Players[1], "KIM");
    Up(VK_RETURN);  // and its release presses nothing
    EXPECT_EQ(menu->nPage, MenuPage::ChangeName);
}

TEST_F(MenuKeysTest, AWaitingBindingBoxTakesTheKeysButEscape) {
    menu->DoAction(A::MainOptions);
    menu->DoAction(A::AdvancedOptions);
    const RECT area = menu->pControlsPanel->BoxArea(2);
    SetCursorPos(CentreOf(area).x, CentreOf(area).y);
    Key(VK_RETURN);
    ASSERT_TRUE(menu->pControlsPanel->bWaiting);
    const POINT at = Cursor();
    Key(VK_DOWN);  // a key for the box, not a move of the cursor
    Key(VK_RETURN);
    EXPECT_EQ(Cursor().x, at.x);
    EXPECT_EQ(Cursor().y, at.y);
    EXPECT_TRUE(menu->pControlsPanel->bWaiting);
    Key(VK_ESCAPE);  // goes back and drops the wait
    EXPECT_EQ(menu->nPage, MenuPage::Options);
    EXPECT_FALSE(menu->pControlsPanel->bWaiting);
}

// The controller, polled once a frame, posts key messages to the window.
class MenuJoystickTest : public test::MenuWithTestDevices {
protected:
    void SetUp() override {
        MenuWithTestDevices::SetUp();
        if (HasFatalFailure()) return;
        ASSERT_TRUE(pJoystick);
        Posted();  // whatever the window had queued
    }
    // The key messages queued since the last look, as "down 13", "up 37" and so on.
    static std::vector<std::string> Posted() {
        std::vector<std::string> keys;
        Message message;
        while (PeekMessage(message, true))
            if (message.message == WM_KEYDOWN || message.message == WM_KEYUP)
                keys.push_back((message.message == WM_KEYDOWN ? "down " : "up ") + std::to_string(message.wParam));
        return keys;
    }
    static JoystickState Stick(int x, int y, std::initializer_list<int> buttons) {
        JoystickState state;
        state.lX = x;
        state.lY = y;
        for (int b : buttons) state.rgbButtons[static_cast<std::size_t>(b)] = kDownBit;
        return state;
    }
};

TEST_F(MenuJoystickTest, ButtonsAndTheStickBecomeKeysWithARepeatLock) {
    nJoyFire = 0;
    nJoyJump = 1;
    nJoyESC = 2;
    const struct {
        JoystickState state;
        std::uint32_t after;  // milliseconds since the poll before
        std::vector<std::string> posted;
    } steps[] = {
        {Stick(0, 0, {}), 1000, {}},
        {Stick(0, 0, {1}), 200, {"down 13"}},  // Jump confirms as Fire does
        {Stick(0, 0, {1}), 500, {}},           // held: no repeat
        {Stick(0, 0, {}), 10, {"up 13"}},
        {Stick(-700, 0, {}), 200, {"down 37", "up 37"}},
        {Stick(-700, 0, {}), 150, {}},  // within the lock
        {Stick(-700, 0, {}), 1, {"down 37", "up 37"}},
        {Stick(700, -700, {}), 200, {"down 38"}},  // up before the sides
        {Stick(700, 0, {}), 200, {"down 39", "up 39"}},
        {Stick(0, 700, {}), 200, {"down 40"}},
        {Stick(0, 700, {2}), 200, {"down 27"}},  // Escape, on the way down only
        {Stick(0, 0, {2}), 500, {}},
        {Stick(0, 0, {}), 200, {}},
    };
    int i = 0;
    for (const auto& step : steps) {
        SetTestJoystick(step.state);
        AdvanceTestClock(step.after);
        menu->PollJoystick();
        EXPECT_EQ(Posted(), step.posted) << "step " << i;
        ++i;
    }
}

TEST_F(MenuJoystickTest, ButtonsOfNoneOrOutsideTheControllerAreNeverPressed) {
    nJoyFire = -1;
    nJoyJump = 600;
    nJoyESC = -1;
    JoystickState all = Stick(0, 0, {});
    all.rgbButtons.fill(kDownBit);
    SetTestJoystick(all);
    AdvanceTestClock(1000);
    menu->PollJoystick();
    EXPECT_EQ(Posted(), std::vector<std::string>{});
}

TEST_F(MenuJoystickTest, NothingIsPostedWithoutAControllerOrWithoutTheFocus) {
    SetTestJoystick(Stick(0, 0, {0}));
    SetTestFocus(false);
    AdvanceTestClock(1000);
    menu->PollJoystick();
    EXPECT_EQ(Posted(), std::vector<std::string>{});
    SetTestFocus(true);
    pJoystick.reset();
    AdvanceTestClock(1000);
    menu->PollJoystick();
    EXPECT_EQ(Posted(), std::vector<std::string>{});
}

}  // namespace
