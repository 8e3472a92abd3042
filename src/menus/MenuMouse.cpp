// The mouse on the menu's pages. A click works in two halves: the press marks the
// buttons under the cursor, the release fires the action of a marked button that is
// still under it. Presses and releases read the cursor where the frame draws it, so
// what is drawn and what is hit always agree.
#include <algorithm>
#include <vector>

#include "engine/GameState.h"
#include "engine/Sound.h"
#include "menus/Menu.h"
#include "platform/window.h"

namespace {

namespace B = MenuButtonId;
namespace A = MenuAction;
namespace P = MenuPicture;

// The vertical-sync switch is this square at its picture's top-left corner.
constexpr int kVSyncBoxSide = 20;
// The player list's thumb is grabbed inside this part of its picture, and its rows
// are clicked inside this part below the rows' top.
constexpr int kThumbLeft = 5, kThumbRight = 29, kThumbTop = 6, kThumbBottom = 23;
constexpr int kRowsLeft = 10, kRowsRight = 240, kRowsTop = 115, kRowsBottom = 203;

}  // namespace

std::vector<Menu::PageButton> Menu::ClickableButtons() const {
    const int unlocked = Unlocked();
    // In the order of their action codes: a release fires them in that order.
    switch (nPage) {
        case MenuPage::Main:
            return {{B::MainPlay, A::MainPlay},   {B::MainHighscore, A::MainHighscore}, {B::MainOptions, A::MainOptions},
                    {B::MainHelp, A::MainHelp},   {B::MainExit, A::MainExit},           {B::MainMovie, A::MainMovie}};
        case MenuPage::Options:
            return {{B::OptionOk, A::OptionOk},
                    {B::OptionCancel, A::OptionCancel},
                    {B::AdvancedOptions, A::AdvancedOptions},
                    {B::ChangeDepth1, A::ChangeDepth},
                    {B::ChangeDepth2, A::ChangeDepth}};
        case MenuPage::Highscore: {
            std::vector<PageButton> buttons = {{B::HighscoreOk, A::Back}};
            if (Buttons[B::SendScore]->bEnabled) buttons.push_back({B::SendScore, A::SendScore});
            buttons.push_back({B::PrevGame, A::PrevGame});
            buttons.push_back({B::NextGame, A::NextGame});
            return buttons;
        }
        case MenuPage::Help:
            return {{B::HelpOk, A::Back}, {B::HelpPrevious, A::HelpPrevious}, {B::HelpNext, A::HelpNext}};
        case MenuPage::Exit:
            return {{B::ExitNo, A::Back}, {B::ExitYes, A::ExitYes}};
        case MenuPage::Level: {
            std::vector<PageButton> buttons = {{B::PlayCancel, A::Back}};
            // A locked stage's start is never pressed, not even from the keys.
            if (nShownStage < unlocked) buttons.push_back({B::PlayStart, A::PlayStart});
            buttons.push_back({B::LevelPrevious, A::LevelPrevious});
            buttons.push_back({B::LevelNext, A::LevelNext});
            buttons.push_back({B::LevelChange, A::LevelChange});
            if (nShownStage == 0) {
                buttons.push_back({B::Level1_7, A::Level1_10});
                if (Buttons[B::LevelDemoBoss]->bEnabled) buttons.push_back({B::LevelDemoBoss, A::LevelBoss});
            } else {
                buttons.push_back({B::Level1_10, A::Level1_10});
                buttons.push_back({B::Level11_20, A::Level11_20});
                buttons.push_back({B::Level21_30, A::Level21_30});
                if (Buttons[B::LevelBoss]->bEnabled) buttons.push_back({B::LevelBoss, A::LevelBoss});
            }
            return buttons;
        }
        case MenuPage::ChangeName: {
            // A question over the list takes the clicks from the list's buttons.
            if (bTypingName) return {{B::NewPlayerOk, A::NewPlayerOk}};
            if (bConfirmDelete) return {{B::DeleteYes, A::DeleteYes}, {B::DeleteNo, A::DeleteNo}};
            if (bNameTaken) return {{B::AlreadyOk, A::AlreadyOk}};
            std::vector<PageButton> buttons = {{B::ChangeOk, A::ChangeOk}, {B::ChangeNew, A::ChangeNew}};
            if (PackManager.Players.size() >= 2) buttons.push_back({B::ChangeDelete, A::ChangeDelete});
            buttons.push_back({B::ScrollDown, A::ScrollDown});
            buttons.push_back({B::ScrollUp, A::ScrollUp});
            return buttons;
        }
        case MenuPage::Aditional:
            return {{B::AdvancedOptionCancel, A::AdvancedOptionCancel},
                    {B::AdvancedOptionOk, A::AdvancedOptionOk},
                    {B::ResetToDefault, A::ResetToDefault}};
        case MenuPage::SelectDif:
            return {{B::EasyGame, A::EasyGame}, {B::NormalGame, A::NormalGame}, {B::HardGame, A::HardGame}};
    }
    return {};
}

void Menu::OnMouseDown(int, int, bool fromKeys) {
    if (!bActive || bReturnToMenu) return;
    bKeyboardNav = fromKeys;
    ptCursor = platform::GetCursorPos();
    const int x = ptCursor.x, y = ptCursor.y;
    for (const PageButton& clickable : ClickableButtons()) Button(clickable.button).Press(x, y);
    if (nPage == MenuPage::Options) {
        pSoundSlider->Grab(x, y);
        pMusicSlider->Grab(x, y);
    }
    if (nPage == MenuPage::ChangeName && !ListHasQuestion()) PressPlayerList(x, y);
    if (nPage == MenuPage::Aditional) pControlsPanel->UpdateHover(x, y, true);
}

bool Menu::ListHasQuestion() const { return bTypingName || bConfirmDelete || bNameTaken; }

void Menu::PressPlayerList(int x, int y) {
    const int count = static_cast<int>(PackManager.Players.size());
    const MenuSurface& thumb = Picture(P::Slider);
    if (count >= 2 && thumb.Y + kThumbTop < y && y < thumb.Y + kThumbBottom && thumb.X + kThumbLeft < x &&
        x < thumb.X + kThumbRight) {
        bThumbGrabbed = true;
        ThumbGrabY = thumb.Y;
        ThumbGrabOffset = y - thumb.Y;
    }
    if (!(PlayerRowsY + kRowsTop < y && y < PlayerRowsY + kRowsBottom && PlayerWindowX + kRowsLeft < x &&
          x < PlayerWindowX + kRowsRight))
        return;
    const int row = (y - PlayerRowsY - kRowsTop) / kPlayerRowPitch;
    if (nFirstRow + row >= count) return;
    PackManager.nPlayer = nFirstRow + row;
    ShowCurrentPlayerRow();
}

void Menu::DragThumb(int y) {
    const int count = static_cast<int>(PackManager.Players.size());
    if (count < 2 || SliderBottom <= SliderTop) return;
    // Worked out in signed numbers: above the window's top the thumb stays at the top.
    const int t = std::clamp(y - ThumbGrabOffset, SliderTop, SliderBottom);
    Picture(P::Slider).Y = t;
    int& current = PackManager.nPlayer;
    current = std::min(static_cast<int>(static_cast<double>(t - SliderTop) * (count - 1) / (SliderBottom - SliderTop)),
                       count - 1);
    if (current < nFirstRow) {
        nFirstRow = current;
        nEndRow = current + kPlayerRows;
    } else if (current >= nEndRow) {
        nFirstRow = std::max(current - (kPlayerRows - 1), 0);
        nEndRow = nFirstRow + kPlayerRows;
    }
    Picture(P::PlayerSelected).Y = PlayerRowsY + kPlayerRowPitch * (current - nFirstRow);
}

void Menu::OnMouseUp(int, int) {
    if (!bActive) return;
    ptCursor = platform::GetCursorPos();
    const int x = ptCursor.x, y = ptCursor.y;
    const MenuPage page = nPage;
    for (const PageButton& clickable : ClickableButtons()) {
        if (!Button(clickable.button).Release(x, y)) continue;
        // The scores go out with the new name as it stands.
        if (clickable.action == A::SendScore && !bEntryDone) UpdateHighscoreEntry(platform::VK_RETURN);
        DoAction(clickable.action);
    }
    if (page == MenuPage::Options) {
        // The sound's level, heard as the knob is let go.
        if (pSoundSlider->bDragging && sndActivateButton != nullptr) sndActivateButton->Play(false);
        if (VSyncBox.x < x && x < VSyncBox.x + kVSyncBoxSide && VSyncBox.y < y && y < VSyncBox.y + kVSyncBoxSide)
            DoAction(A::VSync);
        pSoundSlider->Drop();
        pMusicSlider->Drop();
    }
    if (page == MenuPage::ChangeName) bThumbGrabbed = false;
    if (page == MenuPage::Aditional) pControlsPanel->OnClick(x, y);
}

void Menu::OnMouseMove(int x, int y) {
    if (!bActive) return;
    if (nPage == MenuPage::Options) {
        pSoundSlider->Drag(x & 0xFFFF);
        pMusicSlider->Drag(x & 0xFFFF);
        UpdateVolumeColours();
        if (pMusic != nullptr) {
            pMusic->SetMusicVolume(pMusicSlider->GetPercent());
            pMusic->SetSoundVolume(pSoundSlider->GetPercent());
        }
    }
    if (nPage == MenuPage::ChangeName && bThumbGrabbed) DragThumb(y);
}
