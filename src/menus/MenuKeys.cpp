// The keys and the controller on the menu's pages. Enter works the two halves of a
// click at the cursor (the press on the way down, the release on the way up), the
// arrows move the cursor between the page's buttons, and Escape goes back on the way
// up. The controller is turned into the same key messages, posted to the window, so
// everything the keys do it does too.
#include <vector>

#include "engine/GameState.h"
#include "engine/Input.h"
#include "gamedata/Controls.h"
#include "menus/Menu.h"
#include "platform/clock.h"
#include "platform/window.h"

bool bJoyRepeatLock = false;
std::uint32_t JoyRepeatTime = 0;

namespace {

namespace A = MenuAction;
namespace B = MenuButtonId;
using namespace platform;

// The main buttons' row, and the difficulties, where Left and Right put the cursor.
constexpr int kMainRowX[B::kMainButtons] = {150, 281, 412, 543, 674};
constexpr int kMainRowY = 500;
constexpr int kDifficultyX[3] = {260, 410, 560};
constexpr int kDifficultyY = 300;
// Where Left and Right put the cursor on the pages with two answers: go on, or back.
struct TwoAnswers {
    MenuPage page;
    POINT left;
    POINT right;
};
constexpr TwoAnswers kTwoAnswers[] = {
    {MenuPage::Options, {370, 380}, {440, 380}},
    {MenuPage::Exit, {370, 385}, {440, 385}},
    {MenuPage::Level, {370, 440}, {440, 440}},
};
const TwoAnswers& AnswersOf(MenuPage page) {
    for (const TwoAnswers& answers : kTwoAnswers)
        if (answers.page == page) return answers;
    return kTwoAnswers[0];
}
constexpr POINT kHelpOk{420, 415};
// A key from the controller blocks the next one for this long.
constexpr std::uint32_t kJoyRepeatMs = 150;

bool Inside(const RECT& r, POINT p) { return r.left < p.x && p.x < r.right && r.top < p.y && p.y < r.bottom; }

// -1 for Up (and Left where `sideways`), 1 for Down (and Right), else 0.
int ArrowStep(int key, bool sideways) {
    if (key == static_cast<int>(VK_UP) || (sideways && key == static_cast<int>(VK_LEFT))) return -1;
    if (key == static_cast<int>(VK_DOWN) || (sideways && key == static_cast<int>(VK_RIGHT))) return 1;
    return 0;
}

}  // namespace

std::vector<RECT> Menu::KeyStops() const {
    std::vector<RECT> stops;
    auto add = [&](std::initializer_list<int> ids) {
        for (int id : ids) {
            const MenuButton& button = *Buttons[static_cast<std::size_t>(id)];
            if (button.bEnabled) stops.push_back(button.HitRect);
        }
    };
    switch (nPage) {
        case MenuPage::Options:
            add({B::ChangeDepth1, B::ChangeDepth2});
            stops.push_back(RECT{VSyncBox.x, VSyncBox.y, VSyncBox.x + 20, VSyncBox.y + 20});
            add({B::AdvancedOptions, B::OptionOk, B::OptionCancel});
            break;
        case MenuPage::Highscore:
            add({B::PrevGame, B::NextGame, B::HighscoreOk, B::SendScore});
            break;
        case MenuPage::Level:
            add({B::LevelChange, B::LevelPrevious, B::LevelNext});
            if (nShownStage == 0) add({B::Level1_7, B::LevelDemoBoss});
            else add({B::Level1_10, B::Level11_20, B::Level21_30, B::LevelBoss});
            add({B::PlayStart, B::PlayCancel});
            break;
        case MenuPage::ChangeName:
            if (bConfirmDelete) add({B::DeleteYes, B::DeleteNo});
            else if (bNameTaken) add({B::AlreadyOk});
            else if (!bTypingName) add({B::ScrollUp, B::ScrollDown, B::ChangeNew, B::ChangeDelete, B::ChangeOk});
            break;
        case MenuPage::Aditional:
            for (int n = 0; n < ControlsPanel::kBoxes; ++n) stops.push_back(pControlsPanel->BoxArea(n));
            add({B::ResetToDefault, B::AdvancedOptionOk, B::AdvancedOptionCancel});
            break;
        default:
            break;
    }
    return stops;
}

void Menu::StepCursor(int step) {
    const std::vector<RECT> stops = KeyStops();
    if (stops.empty() || step == 0) return;
    const int count = static_cast<int>(stops.size());
    int at = -1;
    for (int i = 0; i < count; ++i)
        if (Inside(stops[static_cast<std::size_t>(i)], ptCursor)) at = i;
    const int next = at < 0 ? (step > 0 ? 0 : count - 1) : (at + step + count) % count;
    MoveCursor(CentreOf(stops[static_cast<std::size_t>(next)]));
}

void Menu::StepMainRow(int step) {
    int at = -1;  // the last main button under the cursor
    for (int id = 0; id < B::kMainButtons; ++id)
        if (Button(id).HitTest(ptCursor.x, ptCursor.y)) at = id;
    int to = 0;
    if (at < 0) to = step < 0 ? 0 : B::kMainButtons - 1;
    else if (at + step < 0 || at + step >= B::kMainButtons) return;
    else to = at + step;
    MoveCursor(kMainRowX[to], kMainRowY);
}

void Menu::StepDifficulty(int step) {
    int at = -1;
    for (int id : {B::EasyGame, B::NormalGame, B::HardGame})
        if (Button(id).HitTest(ptCursor.x, ptCursor.y)) at = id;
    // Left from Hard and Right from Easy go to the middle, any other to the end.
    const int middle = kDifficultyX[1];
    if (step < 0) MoveCursor(at == B::HardGame ? middle : kDifficultyX[0], kDifficultyY);
    else MoveCursor(at == B::EasyGame ? middle : kDifficultyX[2], kDifficultyY);
}

void Menu::PressAtCursor() { OnMouseDown(ptCursor.x, ptCursor.y, true); }

void Menu::ReleaseAtCursor() { OnMouseUp(ptCursor.x, ptCursor.y); }

void Menu::OnKeyDown(int key) {
    if (!bActive || bReturnToMenu) return;
    bKeyboardNav = true;
    const bool enter = key == static_cast<int>(VK_RETURN);
    const bool left = key == static_cast<int>(VK_LEFT);
    const bool right = key == static_cast<int>(VK_RIGHT);
    switch (nPage) {
        case MenuPage::Main:
            if (enter) PressAtCursor();
            else if (left || right) StepMainRow(left ? -1 : 1);
            break;
        case MenuPage::Options:
        case MenuPage::Exit:
        case MenuPage::Level:
            if (enter) {
                PressAtCursor();
            } else if (left || right) {
                const TwoAnswers& answers = AnswersOf(nPage);
                MoveCursor(left ? answers.left : answers.right);
            } else {
                StepCursor(ArrowStep(key, false));
            }
            break;
        case MenuPage::Highscore:
            // The name of a new score takes every key.
            if (!bEntryDone) UpdateHighscoreEntry(key);
            else if (enter) PressAtCursor();
            else StepCursor(ArrowStep(key, true));
            break;
        case MenuPage::Help:
            if (enter) PressAtCursor();
            break;
        case MenuPage::ChangeName:
            if (bTypingName) TypePlayerName(key);
            else if (enter) PressAtCursor();
            else StepCursor(ArrowStep(key, true));
            break;
        case MenuPage::Aditional:
            // A waiting box takes the next key itself.
            if (pControlsPanel->bWaiting) break;
            if (enter) PressAtCursor();
            else StepCursor(ArrowStep(key, true));
            break;
        case MenuPage::SelectDif:
            if (enter) PressAtCursor();
            else if (left || right) StepDifficulty(left ? -1 : 1);
            break;
    }
}

void Menu::OnKeyUp(int key) {
    if (!bActive || bReturnToMenu) return;
    const bool enter = key == static_cast<int>(VK_RETURN);
    const bool escape = key == static_cast<int>(VK_ESCAPE);
    switch (nPage) {
        case MenuPage::Main:
            if (enter) ReleaseAtCursor();
            break;
        case MenuPage::Options:
            if (enter) ReleaseAtCursor();
            else if (escape) DoAction(A::OptionCancel);
            break;
        case MenuPage::Highscore:
            if (enter && bEntryDone) ReleaseAtCursor();
            else if (escape) DoAction(A::Back);
            break;
        case MenuPage::Help:
            if (enter) {
                WarpCursor(kHelpOk.x, kHelpOk.y);
                PressAtCursor();
                ReleaseAtCursor();
            } else if (escape) {
                DoAction(A::Back);
            } else if (key == static_cast<int>(VK_LEFT) || key == static_cast<int>(VK_RIGHT)) {
                DoAction(key == static_cast<int>(VK_LEFT) ? A::HelpPrevious : A::HelpNext);
                WarpCursor(kHelpOk.x, kHelpOk.y);
            }
            break;
        case MenuPage::Exit:
        case MenuPage::Level:
        case MenuPage::SelectDif:
            if (enter) ReleaseAtCursor();
            else if (escape) DoAction(A::Back);
            break;
        case MenuPage::ChangeName:
            if (bTypingName) break;  // Enter has confirmed the name on its way down
            if (enter) ReleaseAtCursor();
            else if (escape) DoAction(A::ChangeOk);
            break;
        case MenuPage::Aditional:
            if (escape) DoAction(A::AdvancedOptionCancel);
            else if (enter && !pControlsPanel->bWaiting) ReleaseAtCursor();
            break;
    }
}

void Menu::PollJoystick() {
    if (!pJoystick) return;
    pJoystick->Poll();
    JoyPrevState = JoyState;
    pJoystick->GetDeviceState(JoyState);
    // Buttons that no setting names, or that name nothing (-1), are never down.
    auto confirms = [](const JoystickState& state) {
        return Input::IsJoyButtonPressed(state, nJoyFire) || Input::IsJoyButtonPressed(state, nJoyJump);
    };
    const bool confirm = confirms(JoyState);
    const bool escape = Input::IsJoyButtonPressed(JoyState, nJoyESC);
    if (confirms(JoyPrevState) && !confirm) PostKeyMessage(WM_KEYUP, VK_RETURN);
    // A button fires once however long it is held.
    if (bJoyHeld && (confirm || escape)) return;
    bJoyHeld = false;

    const std::uint32_t now = TimeGetTime();
    if (bJoyRepeatLock && now - JoyRepeatTime <= kJoyRepeatMs) return;
    bJoyRepeatLock = false;

    if (confirm) {
        PostKeyMessage(WM_KEYDOWN, VK_RETURN);
        bJoyHeld = true;
    } else if (escape) {
        PostKeyMessage(WM_KEYDOWN, VK_ESCAPE);
        bJoyHeld = true;
    } else if (JoyState.lY < -nJoyMinusY) {
        PostKeyMessage(WM_KEYDOWN, VK_UP);
    } else if (JoyState.lX < -nJoyMinusX || JoyState.lX > nJoyPlusX) {
        const WPARAM side = JoyState.lX < -nJoyMinusX ? VK_LEFT : VK_RIGHT;
        PostKeyMessage(WM_KEYDOWN, side);
        PostKeyMessage(WM_KEYUP, side);
    } else if (JoyState.lY > nJoyPlusY) {
        PostKeyMessage(WM_KEYDOWN, VK_DOWN);
    } else {
        return;
    }
    bJoyRepeatLock = true;
    JoyRepeatTime = now;
}
