// The player page: the list of players four rows at a time with its highlight and
// thumb, a new player by typed name, deleting the current one after a question, and
// Ok, which takes the chosen player's progress to the Level page.
#include <algorithm>

#include "engine/GameState.h"
#include "menus/Menu.h"
#include "menus/MenuSounds.h"

namespace {

namespace A = MenuAction;
namespace B = MenuButtonId;
namespace P = MenuPicture;

// The questions' texts: the name to delete and the taken name centred, the typed name
// from its left end.
constexpr POINT kDeleteNameAt{370, 300};
// The typed name is drawn from a fixed left end, so it does not shift sideways as letters are
// added or the cursor blinks.
constexpr POINT kTypedNameAt{260, 300};
constexpr POINT kTakenNameAt{370, 285};

}  // namespace

// Spreads the list evenly over the thumb's travel: with five players each step is a quarter of it,
// so nPlayer 2 sits halfway down. The test for two players also keeps count - 1 from being a zero
// divisor.
void Menu::PlaceThumb() {
    const int count = static_cast<int>(PackManager.Players.size());
    Picture(P::Slider).Y =
        count >= 2 ? SliderTop + static_cast<int>(static_cast<double>(SliderBottom - SliderTop) / (count - 1) *
                                                  PackManager.nPlayer)
                   : SliderTop;
}

// To be called after nPlayer or nFirstRow changes. The highlight is placed relative to the first
// shown row, so the window must already contain nPlayer: with nFirstRow 2 and nPlayer 4 it lies
// two pitches below PlayerRowsY.
void Menu::ShowCurrentPlayerRow() {
    Picture(P::PlayerSelected).Y = PlayerRowsY + kPlayerRowPitch * (PackManager.nPlayer - nFirstRow);
    PlaceThumb();
}

// Covers the list's own buttons and not those of the questions. Whatever opens a question passes
// false, and each way out of it must pass true again.
void Menu::SetPlayerButtonsResponsive(bool responsive) {
    for (int id : {B::ChangeDelete, B::ChangeOk, B::ChangeNew, B::ScrollUp, B::ScrollDown})
        Button(id).bResponsive = responsive;
}

void Menu::CloseQuestions() {
    // Leaving the page answers its questions: nothing half-made stays for the next visit.
    bTypingName = false;
    bConfirmDelete = false;
    bNameTaken = false;
    NewPlayerName.clear();
    SetPlayerButtonsResponsive(true);
}

// The shown rows run from nFirstRow up to, but not including, nEndRow. Actions that change the
// list or the selection correct this window first and then call ShowCurrentPlayerRow, which reads
// it.
void Menu::DoPlayerAction(int code) {
    auto& players = PackManager.Players;
    // Taken before the action runs, so the cases that add or delete a player read the size again.
    const int count = static_cast<int>(players.size());
    int& current = PackManager.nPlayer;
    switch (code) {
        case A::ChangeOk:
            CloseQuestions();
            TakeStageFromProfile();
            SelectProfileStartLevel();
            ShowPage(MenuPage::Level, 370, 440);
            break;
        case A::ChangeNew:
            // The player file holds no more players than its count byte.
            if (players.size() >= ::PackManager::kMaxPlayers) {
                PlayMenuSound(sndError);
                break;
            }
            bTypingName = true;
            NewPlayerName.clear();
            SetPlayerButtonsResponsive(false);
            PlaySwitchSound();
            break;
        case A::ChangeDelete:
            bConfirmDelete = true;
            SetPlayerButtonsResponsive(false);
            PlayMenuSound(sndError);
            // With the cursor put on No, a click made without moving it keeps the player.
            MoveCursor(CentreOf(Button(B::DeleteNo).HitRect));
            break;
        case A::DeleteYes: {
            PackManager.DeletePlayer();
            const int left = static_cast<int>(players.size());
            // The window ran past the shortened list, so it is pulled back to end with it: with
            // rows 2 to 5 shown of six players, a deletion leaves nEndRow 5 and nFirstRow 1.
            if (left < nEndRow) {
                nEndRow = left;
                nFirstRow = std::max(left - kPlayerRows, 0);
            }
            // Keeps the index inside the list after the last row goes; the inner max makes the
            // upper bound 0 when no player is left.
            current = std::clamp(current, 0, std::max(left - 1, 0));
            ShowCurrentPlayerRow();
            bConfirmDelete = false;
            SetPlayerButtonsResponsive(true);
            PlaySwitchSound();
            break;
        }
        case A::DeleteNo:
            bConfirmDelete = false;
            SetPlayerButtonsResponsive(true);
            PlaySwitchSound();
            break;
        case A::NewPlayerOk: {
            // Typing ends whatever the name turns out to be; only a taken name blocks the list's
            // buttons again, for its own question.
            bTypingName = false;
            SetPlayerButtonsResponsive(true);
            if (NewPlayerName.empty()) break;  // dropped without a word
            if (std::find(players.begin(), players.end(), NewPlayerName) != players.end()) {
                // NewPlayerName is kept here because DrawPlayerQuestions still prints it;
                // AlreadyOk clears it.
                bNameTaken = true;
                SetPlayerButtonsResponsive(false);
                PlayMenuSound(sndError);
                MoveCursor(CentreOf(Button(B::AlreadyOk).HitRect));
                break;
            }
            if (!PackManager.AddPlayer(NewPlayerName)) {
                PlayMenuSound(sndError);
                NewPlayerName.clear();
                break;
            }
            NewPlayerName.clear();
            // Shows the end of the list; with fewer players than rows the window starts at 0.
            nEndRow = static_cast<int>(players.size());
            nFirstRow = std::max(nEndRow - kPlayerRows, 0);
            ShowCurrentPlayerRow();
            PlaySwitchSound();
            break;
        }
        case A::AlreadyOk:
            SetPlayerButtonsResponsive(true);
            NewPlayerName.clear();
            bNameTaken = false;
            PlaySwitchSound();
            break;
        case A::ScrollDown:
            if (count == 1) {
                PlaceThumb();
                break;
            }
            current = std::min(current + 1, count - 1);
            // Makes the current player the last row shown. From rows 0 to 3 of six players,
            // stepping from 3 to 4 gives nEndRow 5 and nFirstRow 1.
            if (current >= nEndRow - 1) {
                nEndRow = current + 1;
                nFirstRow = std::max(nEndRow - kPlayerRows, 0);
            }
            ShowCurrentPlayerRow();
            PlayMenuSound(sndClickArrow);
            break;
        case A::ScrollUp:
            if (count == 1) {
                PlaceThumb();
                break;
            }
            current = std::max(current - 1, 0);
            // The window moves only when the selection passes its top: with nFirstRow 2, stepping
            // from 2 to 1 shows rows from 1.
            if (current < nFirstRow) {
                nFirstRow = current;
                nEndRow = std::min(nFirstRow + kPlayerRows, count);
            }
            ShowCurrentPlayerRow();
            PlayMenuSound(sndClickArrow);
            break;
        default:
            break;
    }
}

void Menu::DrawPlayerQuestions() {
    if (bConfirmDelete) {
        Picture(P::DeletePlayer).Draw();
        DrawButtons({B::DeleteYes, B::DeleteNo});
        ScoreFont.PrintText(CurrentPlayerName().c_str(), kDeleteNameAt.x, kDeleteNameAt.y, 1.0, 0, 1,
                            Button(B::DeleteYes).Colour);
    }
    if (bTypingName) {
        Picture(P::NewPlayer).Draw();
        DrawButtons({B::NewPlayerOk});
        // Key 0 is no name key, so this call types nothing and only advances the cursor's blink by
        // the frame's time.
        TypePlayerName(0);
        // The cursor is joined to a temporary string, so it never becomes part of the name.
        ScoreFont.PrintText((NewPlayerName + CursorChar).c_str(), kTypedNameAt.x, kTypedNameAt.y, 1.0, 0, 0,
                            Button(B::NewPlayerOk).Colour);
    }
    if (bNameTaken) {
        Picture(P::AlreadyExist).Draw();
        ScoreFont.PrintText(NewPlayerName.c_str(), kTakenNameAt.x, kTakenNameAt.y, 1.0, 0, 1,
                            Button(B::AlreadyOk).Colour);
        DrawButtons({B::AlreadyOk});
    }
}
