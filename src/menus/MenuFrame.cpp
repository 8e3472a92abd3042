// One frame of the menu: the fades, the background, the open page's widgets in their
// order, the fading remains of the page before, and the cursor; with the release of
// everything Init made, the gameplay playlist and the volume pictures' colours.
#include <string>

#include "engine/GameState.h"
#include "engine/Sound.h"
#include "menus/Menu.h"
#include "platform/window.h"

namespace {

namespace P = MenuPicture;
namespace B = MenuButtonId;

// The screen fades in and out by this much (of 100) per time unit.
constexpr double kFadeSpeed = 3.0;
// The background strip's width: it repeats as it scrolls to the right.
constexpr double kBackgroundWidth = 1024.0;
// The pictures of each help page's animations: monsters on the first, the bonuses on
// the fourth, the three extra bonuses on the fifth.
struct HelpPageAnimations {
    int page;
    int first;
    int last;
};
// Pages count from 0 and both ends are included, so {0, 14, 22} is nine animations. The numbers
// index HelpAnimations, which is filled in the order of HelpAnimationRows; moving a row there
// means changing the ranges here. Pages 1 and 2 have no entry and show a still picture.
constexpr HelpPageAnimations kHelpPageAnimations[] = {{0, 14, 22}, {3, 0, 10}, {4, 11, 13}};
// The list's rows are printed from here, relative to the list's own rows.
constexpr int kRowTextDx = 17;
// PlayerRowsY lies 33 above the list's picture, so the first name is printed 95 below that
// picture's top.
constexpr int kRowTextDy = 128;

// Relies on the preview ids being consecutive: stage 1 gives Preview1, stage 3 gives Preview1 + 2.
int StagePreview(int stage) { return stage == 0 ? P::PreviewDemo : P::Preview1 + (stage - 1); }

// The caption of a stage's chosen start level.
int StartLevelCaption(int stage, int level) {
    if (stage == 0) return level == 7 ? P::CurrentLevelBoss : P::CurrentLevelWarmUp;
    // A start level is 0, 7, 14 or 21; other values fall back to the first caption.
    switch (level) {
        case 7: return P::CurrentLevel11_20;
        case 14: return P::CurrentLevel21_30;
        case 21: return P::CurrentLevelBoss;
        default: return P::CurrentLevel1_10;
    }
}

}  // namespace

// Runs in a fixed order: brightness, input, clearing the drawn flags, background, open page,
// fading leftovers, cursor. The page functions mark what they draw, and the leftovers are whatever
// stayed unmarked.
void Menu::Frame() {
    // Brightness is set before the step, so the first frame is fully dark. With a frame time of 1
    // the values run 0, 3, up to 99, then 102 is cut to 100 and set at once.
    if (fMenuFade < 100.0 && !bStarting) {
        SetBrightness(fMenuFade);
        fMenuFade += fUiFrameTime * kFadeSpeed;
        if (fMenuFade > 100.0) {
            SetBrightness(100.0);
            fMenuFade = 100.0;
        }
    }
    // The same counter runs down once a game has been chosen: from 100 with a frame time of 1 it
    // takes 34 frames to pass 0.
    if (bStarting) {
        SetBrightness(fMenuFade);
        fMenuFade -= fUiFrameTime * kFadeSpeed;
        if (fMenuFade <= 0.0) {
            StartGame();
            // StartGame has released the buttons and pictures that the rest of this function
            // draws, so the frame must end here.
            return;
        }
    }

    PollJoystick();
    // Read once, so the page's buttons, the controls panel and the cursor picture work with the
    // same point.
    ptCursor = platform::GetCursorPos();

    // Must come before the drawing: a flag left from the last frame would keep a widget of a
    // closed page from fading out.
    for (auto& button : Buttons) button->bDrawn = false;
    for (auto& surface : Surfaces) surface->bDrawn = false;
    if (pControlsPanel) pControlsPanel->bDrawn = false;

    DrawBackground();
    switch (nPage) {
        case MenuPage::Main: DrawMainPage(); break;
        case MenuPage::Options: DrawOptionsPage(); break;
        case MenuPage::Aditional: DrawAditionalPage(); break;
        case MenuPage::Highscore: DrawHighscorePage(); break;
        case MenuPage::Help: DrawHelpPage(); break;
        case MenuPage::Exit: DrawExitPage(); break;
        case MenuPage::Level: DrawLevelPage(); break;
        case MenuPage::ChangeName: DrawChangeNamePage(); break;
        case MenuPage::SelectDif: DrawSelectDifPage(); break;
    }
    // DrawBackground has already drawn the screen for this frame, so a change of page starts to
    // bend it in the next one.
    Picture(P::Screen).SetMorphTarget(PageShape(nPage).data());

    // Called after the page, so what remains of the old page is drawn over the new one while it
    // fades.
    for (auto& button : Buttons) button->FadeOut();
    for (auto& surface : Surfaces) surface->FadeOut();
    if (pControlsPanel) pControlsPanel->FadeOut();

    // The cursor points while it is over a button, and turns back elsewhere.
    DrawAnimation(CursorSet, &CursorAnim, ptCursor.x, ptCursor.y, fUiFrameTime, 1, 0, -1.0, 0,
                  bCursorOverButton ? 1 : 0, 0, 0xFFFFFFFF);
    // UpdateAndDraw can raise this flag but not lower it; without the reset the cursor would go on
    // pointing after leaving a button.
    bCursorOverButton = false;
}

// Sets the page for the menu's return, hands the chosen stage and level over, then frees the
// menu's pictures before the game mode is switched.
void Menu::StartGame() {
    bStarting = false;
    fMenuFade = 0.0;
    // After a game the menu opens on the high scores, for the entry of the new score.
    if (bDemoMode) {
        nPage = MenuPage::Main;
    } else {
        nPage = MenuPage::Highscore;
        // Reopens the name entry, which DrawHighscorePage then runs frame by frame until it is
        // done.
        bEntryDone = false;
    }
    PackManager.SelectLevel(PackManager.nStage, PackManager.nLevel);
    // A negative player number turns into a huge unsigned one and fails the range test below, so
    // nothing is written for it.
    const auto player = static_cast<std::size_t>(PackManager.nPlayer);
    if (player < PackManager.LastStage.size()) PackManager.LastStage[player] = PackManager.nStage;

    bStartLevel = true;
    nScore = 0;
    if (pMusic != nullptr) pMusic->Stop();
    Release();
    nGameMode = 1;
    ClearScreen(0xFF000000);
}

void Menu::DrawBackground() {
    fBackgroundScroll += fUiFrameTime;
    // At 1024 the strip has moved by its whole width and looks as it did at 0, so the restart is
    // not seen.
    if (fBackgroundScroll >= kBackgroundWidth) fBackgroundScroll = 0.0;
    const double s = fBackgroundScroll;
    // Two copies of the strip cover the screen at whatever scroll: at 300 the pieces stand at
    // -724, -212, 300 and 812. Two surfaces serve for four pieces, so the loop must place and draw
    // one before it moves on.
    const struct {
        int picture;
        double x;
    } strip[] = {{P::BackgroundLeft, s - 1024}, {P::BackgroundRight, s - 512}, {P::BackgroundLeft, s},
                 {P::BackgroundRight, s + 512}};
    for (const auto& piece : strip) {
        MenuSurface& half = Picture(piece.picture);
        half.X = static_cast<int>(piece.x);
        half.Y = 0;
        half.Draw();
    }
    Picture(P::Background2).Draw();
    Picture(P::Screen).DrawMorphed();
}

// The order of the ids is the drawing order. A button left out of the list begins to fade in the
// same frame.
void Menu::DrawButtons(std::initializer_list<int> ids) {
    for (int id : ids) Button(id).UpdateAndDraw(ptCursor.x, ptCursor.y);
}

void Menu::DrawMainPage() {
    Picture(P::Logo).Draw();
    DrawButtons({B::MainPlay, B::MainHighscore, B::MainOptions, B::MainHelp, B::MainExit, B::MainMovie});
}

void Menu::DrawOptionsPage() {
    Picture(P::Options).Draw();
    Picture(P::OptionsVolume1).Draw();
    Picture(P::OptionsVolume2).Draw();
    pSoundSlider->Draw();
    pMusicSlider->Draw();
    Picture(P::VideoSettings).Draw();
    // The picture of the setting not in use goes undrawn and fades out while the other fades in.
    Picture(nDepth == 16 ? P::Video16 : P::Video32).Draw();
    Picture(bVSync ? P::VSyncOn : P::VSyncOff).Draw();
    DrawButtons({B::ChangeDepth1, B::ChangeDepth2, B::MainOptions, B::OptionOk, B::OptionCancel, B::AdvancedOptions});
}

void Menu::DrawAditionalPage() {
    pControlsPanel->CaptureInput();
    Picture(P::ControlsName).Draw();
    Picture(P::ControlsPage).Draw();
    Picture(P::ControlsPageJoystick).Draw();
    DrawButtons({B::MainOptions, B::AdvancedOptionOk, B::AdvancedOptionCancel, B::ResetToDefault});
    pControlsPanel->Draw(ptCursor.x, ptCursor.y);
}

void Menu::DrawHighscorePage() {
    // Done before the rows are printed, so a letter typed in this frame is already in the table.
    if (!bEntryDone) UpdateHighscoreEntry(0);
    // A disabled icon button draws its title animation, which marks this page as the open one.
    Button(B::MainHighscore).bEnabled = false;
    const auto table = static_cast<std::size_t>(nShownTable);
    // Read before DrawButtons runs below, so it is the colour the button had after the last frame.
    const DWORD colour = Button(B::HighscoreOk).Colour;  // the table fades with the buttons
    for (int i = 0; i < ::PackManager::kTableSize; ++i) {
        const auto row = static_cast<std::size_t>(i);
        const int y = BestPlayersPos.y + kTableRowPitch * i;
        // The row being named shows the cursor after the name.
        std::string name = PackManager.BestPlayers[table][row];
        // Added to the local copy, so the cursor sign does not get into the stored name.
        if (!bEntryDone && nShownTable == nDifficulty && i == nEntryRow) name += CursorChar;
        ScoreFont.PrintText(name.c_str(), BestPlayersPos.x, y, 1.0, 0, 0, colour);
        const std::string score = std::to_string(PackManager.BestScores[table][row]);
        // Scores are right-aligned: BestScoresPos.x is the right edge, so with an edge of 600 a
        // text 48 wide starts at 552.
        ScoreFont.PrintText(score.c_str(), BestScoresPos.x - ScoreFont.GetTextWidth(1.0, score.c_str()),
                            BestScoresPos.y + kTableRowPitch * i, 1.0, 0, 0, colour);
    }
    Picture(P::SelGameEasy + nShownTable).Draw();
    DrawButtons({B::PrevGame, B::NextGame, B::MainHighscore, B::HighscoreOk, B::ScoreBoard, B::SendScore});
}

void Menu::DrawHelpPage() {
    DrawButtons({B::MainHelp, B::HelpOk, B::HelpPrevious, B::HelpNext});
    Picture(P::Help1 + nHelpPage).Draw();
    for (const HelpPageAnimations& shown : kHelpPageAnimations) {
        if (shown.page != nHelpPage) continue;
        for (int k = shown.first; k <= shown.last; ++k) {
            HelpAnimation& help = HelpAnimations[static_cast<std::size_t>(k)];
            // The green monster and the boss minion turn to and fro.
            bool* turnForward = k == kGreenTurnAnimation ? &bGreenTurnForward
                                : k == kBossTurnAnimation ? &bBossTurnForward
                                                          : nullptr;
            // NumFrames is the index of the last frame, not a count. The direction flips at both
            // ends and is kept in between: with 5 it runs 0 to 5 and back to 0.
            if (turnForward != nullptr) {
                const int frame = static_cast<int>(help.Anim.Frame);
                if (frame == help.Anim.NumFrames) *turnForward = false;
                else if (frame == 0) *turnForward = true;
            }
            DrawAnimation(help.Set, &help.Anim, help.Pos.x, help.Pos.y, fUiFrameTime, 1, turnForward == nullptr, -1.0,
                          0, turnForward == nullptr || *turnForward, 1, 0xFFFFFFFF);
        }
    }
}

void Menu::DrawExitPage() {
    Picture(P::Really).Draw();
    DrawButtons({B::MainExit, B::ExitYes, B::ExitNo});
}

void Menu::DrawLevelPage() {
    UpdateLevelButtons();
    DrawButtons({B::MainPlay, B::PlayStart, B::PlayCancel, B::LevelNext, B::LevelPrevious, B::LevelChange});
    Picture(P::Player).Draw();
    Picture(StagePreview(nShownStage)).Draw();
    // Unlocked counts stages from 1 while nShownStage counts from 0: a value of 2 opens stages 0
    // and 1 and locks stage 2.
    const bool locked = Unlocked() < nShownStage + 1;
    if (nShownStage == 0) {
        Picture(StartLevelCaption(0, PackManager.nLevel)).Draw();
        DrawButtons({B::Level1_7, B::LevelDemoBoss});
    } else {
        if (!locked) Picture(StartLevelCaption(nShownStage, PackManager.nLevel)).Draw();
        DrawButtons({B::Level1_10, B::Level11_20, B::Level21_30, B::LevelBoss});
    }
    if (locked) Picture(P::NotAvailable).Draw();
    ScoreFont.PrintText(CurrentPlayerName().c_str(), PlayerPos.x, PlayerPos.y, 1.0, 0, 0, Button(B::LevelChange).Colour);
}

void Menu::DrawChangeNamePage() {
    // The last remaining player cannot be deleted. Set before the button is drawn, so its look
    // fits at once.
    Button(B::ChangeDelete).bEnabled = PackManager.Players.size() > 1;
    DrawButtons({B::MainPlay, B::ChangeNew, B::ChangeOk, B::ChangeDelete});
    for (int id : {P::PlayerChange, P::PlayerWindow, P::PlayerSelected, P::Scrollbar, P::Slider}) Picture(id).Draw();
    DrawButtons({B::ScrollDown, B::ScrollUp});
    const DWORD colour = Button(B::ChangeOk).Colour;
    const int count = static_cast<int>(PackManager.Players.size());
    // nEndRow is one past the last row shown; the test against count covers a list shorter than
    // the window.
    for (int i = nFirstRow; i < nEndRow && i < count; ++i)
        ScoreFont.PrintText(PackManager.Players[static_cast<std::size_t>(i)].c_str(), PlayerWindowX + kRowTextDx,
                            PlayerRowsY + kRowTextDy + kPlayerRowPitch * (i - nFirstRow), 1.0, 0, 0, colour);
    ScoreFont.PrintText(CurrentPlayerName().c_str(), PlayerChangePos.x, PlayerChangePos.y, 1.0, 0, 0, colour);
    // Drawn last so that a question lies over the list.
    DrawPlayerQuestions();
}

void Menu::DrawSelectDifPage() {
    for (int id : {P::SelEasyGame, P::SelNormalGame, P::SelHardGame}) Picture(id).Draw();
    DrawButtons({B::MainPlay, B::EasyGame, B::NormalGame, B::HardGame});
}

// Also runs on an empty menu, as Init and the destructor call it after StartGame may have done so.
// The sliders were given the address of the knob in Surfaces and must go with it. The controls
// panel is emptied but kept.
void Menu::Release() {
    Surfaces.clear();
    Buttons.clear();
    pSoundSlider.reset();
    pMusicSlider.reset();
    ReleaseTextureSet(CursorSet);
    ReleaseTexture(ScoreFont.texFont);
    if (pControlsPanel) pControlsPanel->Release();
    // The sets are reached through the records, so they are released before the list is cleared.
    for (HelpAnimation& help : HelpAnimations) ReleaseTextureSet(help.Set);
    HelpAnimations.clear();
}

void Menu::PlayNextMusic(bool force) {
    if (pMusic == nullptr || PackManager.MusicList.empty()) return;
    // A track paused with the window has not ended: it resumes, it is not skipped.
    if (!force && (pMusic->IsMusicPlaying() || pMusic->IsMusicPaused())) return;
    // Catches an index left over from a longer list. After the call nMusicTrack names the track to
    // play next: three tracks go 0, 1, 2, 0.
    if (nMusicTrack < 0 || static_cast<std::size_t>(nMusicTrack) >= PackManager.MusicList.size()) nMusicTrack = 0;
    pMusic->ChangeMusic(PackManager.MusicList[static_cast<std::size_t>(nMusicTrack)], false);
    nMusicTrack += 1;
    if (static_cast<std::size_t>(nMusicTrack) >= PackManager.MusicList.size()) nMusicTrack = 0;
}

// Reads both sliders and colours both volume pictures, so they must exist and the percents must be
// set first.
void Menu::UpdateVolumeColours() {
    // Green when low, yellow in the middle, red when high.
    auto tint = [](MenuSurface& picture, int p) {
        // Expects 0 to 100, beyond which the byte would wrap. At 25 red is 127 and green 255, at
        // 50 both are 255, at 75 red is 255 and green 128.
        picture.R = static_cast<std::uint8_t>(p < 50 ? static_cast<int>(2 * p * 2.55) : 255);
        picture.G = static_cast<std::uint8_t>(p > 50 ? 255 - static_cast<int>((2 * p - 100) * 2.55) : 255);
        picture.B = 55;
    };
    tint(Picture(P::OptionsVolume1), pSoundSlider->GetPercent());
    tint(Picture(P::OptionsVolume2), pMusicSlider->GetPercent());
}
