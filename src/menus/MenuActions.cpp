// What the menu's buttons do: the page graph, the options, the start of a game or the
// attract demo, and the rules that enable and select the Level page's buttons.
#include <algorithm>
#include <string>
#include <vector>

#include "engine/GameState.h"
#include "menus/Menu.h"
#include "menus/MenuSounds.h"
#include "platform/dialog.h"
#include "platform/profile.h"
#include "platform/window.h"

namespace {

namespace B = MenuButtonId;
namespace A = MenuAction;

constexpr const char* kScoresPage = "Data\\Highscore.html";
// The stages run from 0 to 4 and the help pages from 0 to 5, so these are last indexes, not
// counts.
constexpr int kLastStage = Menu::kStages - 1;
constexpr int kLastHelpPage = Menu::kHelpPages - 1;
// The start levels of a stage: its groups of seven and its boss.
constexpr int kSecondGroup = 7;
constexpr int kThirdGroup = 14;
// The groups are levels 0 to 6, 7 to 13 and 14 to 20, with the boss alone at 21. The warm-up is
// shorter: its boss sits at kSecondGroup, level 7.
constexpr int kBossLevel = 21;

// The start-level action the player's reached level offers on the last unlocked stage.
int StartForReachedLevel(int reached) {
    // The tests run from the highest group down, so the first match wins. A reached level of 6
    // still gives Level1_10, 7 gives Level11_20, 20 gives Level21_30 and 21 gives LevelBoss. The
    // numbers in the action names are not the level numbers used here.
    if (reached > 20) return A::LevelBoss;
    if (reached > 13) return A::Level21_30;
    if (reached > 6) return A::Level11_20;
    return A::Level1_10;
}

// The current player's entry of one of the player lists, or `absent` when the list has
// none for the player.
template <class T>
T OfCurrentPlayer(const PackManager& packs, const std::vector<T>& list, T absent) {
    // The index is checked against the very list being read, so a negative player or a list
    // shorter than the others yields `absent` instead of a read out of range.
    const int player = packs.nPlayer;
    return player >= 0 && static_cast<std::size_t>(player) < list.size() ? list[static_cast<std::size_t>(player)]
                                                                        : absent;
}

}  // namespace

// This is a count, not a stage index: 3 means that stages 0, 1 and 2 are open, and 0 means that
// none is. Hence the comparisons with nShownStage + 1 below.
int Menu::Unlocked() const { return OfCurrentPlayer(PackManager, PackManager.UnlockedStages, 0); }

int Menu::Reached() const { return OfCurrentPlayer(PackManager, PackManager.ReachedLevel, 0); }

std::string Menu::CurrentPlayerName() const {
    return OfCurrentPlayer(PackManager, PackManager.Players, std::string());
}

// The answer depends on PackManager.nLevel as well as on the shown stage, so it can change with
// every start level chosen. The pack is asked only once the stage is known to be unlocked.
bool Menu::CanStartShownStage() const {
    return nShownStage < Unlocked() && PackManager.HasLevel(nShownStage, PackManager.nLevel);
}

// Puts the menu on the player's last unlocked stage: a count of 3 shows stage 2, while 0 shows
// stage 0 and 7 shows stage 4. nLevel takes the reached level as it is, say 9, not rounded down to
// the start of its group.
void Menu::TakeStageFromProfile() {
    PackManager.nLevel = Reached();
    // A profile may count more stages than there are, or none.
    nShownStage = std::clamp(Unlocked() - 1, 0, kLastStage);
    // The arrow actions update these two buttons only when clicked, so a stage set directly must
    // bring them into line itself.
    Button(B::LevelPrevious).bEnabled = nShownStage > 0;
    Button(B::LevelNext).bEnabled = nShownStage < kLastStage;
}

void Menu::UpdateLevelButtons() {
    const int s = nShownStage, u = Unlocked(), r = Reached();
    Button(B::PlayStart).bEnabled = CanStartShownStage();
    // The warm-up uses only its own boss button here and leaves the other four as they were. The
    // reached level belongs to the last unlocked stage, so once a second stage is open it says
    // nothing about the warm-up; u > 1 then keeps the boss available even with r at 0.
    if (s == 0) {
        Button(B::LevelDemoBoss).bEnabled = r > 6 || u > 1;
        return;
    }
    // These limits hold only when the shown stage is the last unlocked one, u == s + 1; otherwise
    // the loop below overrides them. With u = 3, stage 1 gets all four buttons, stage 2 follows r,
    // and stage 3 gets none.
    Button(B::Level1_10).bEnabled = true;
    Button(B::Level11_20).bEnabled = r > 6;
    Button(B::Level21_30).bEnabled = r > 13;
    Button(B::LevelBoss).bEnabled = r > 20;
    // A locked stage offers no start, a finished one every start.
    if (u < s + 1 || u > s + 1)
        for (int id : {B::Level1_10, B::Level11_20, B::Level21_30, B::LevelBoss}) Button(id).bEnabled = u > s + 1;
}

// Clears the rest of the group while setting the chosen button, so `chosen` has to be in the group
// or nothing in it stays selected.
void Menu::SelectOnly(int chosen, std::initializer_list<int> group) {
    for (int id : group) Button(id).bSelected = id == chosen;
}

// Sets nLevel and the selected button together, so that what the page shows is what PlayStart will
// start. The meaning of an action depends on nShownStage, which must be up to date before the
// call.
void Menu::ChooseStartLevel(int action) {
    PlayMenuSound(sndClickButton);
    const bool warmUp = nShownStage == 0;
    const std::initializer_list<int> kStageStarts = {B::Level1_10, B::Level11_20, B::Level21_30, B::LevelBoss};
    switch (action) {
        case A::Level1_10:
            PackManager.nLevel = 0;
            if (warmUp) SelectOnly(B::Level1_7, {B::Level1_7, B::LevelDemoBoss});
            else SelectOnly(B::Level1_10, kStageStarts);
            break;
        case A::Level11_20:
            PackManager.nLevel = kSecondGroup;
            SelectOnly(B::Level11_20, kStageStarts);
            break;
        case A::Level21_30:
            PackManager.nLevel = kThirdGroup;
            SelectOnly(B::Level21_30, kStageStarts);
            break;
        case A::LevelBoss:
            // The same action stands for two levels: 7 on the warm-up, 21 on the later stages.
            if (warmUp) {
                PackManager.nLevel = kSecondGroup;
                SelectOnly(B::LevelDemoBoss, {B::Level1_7, B::LevelDemoBoss});
            } else {
                PackManager.nLevel = kBossLevel;
                SelectOnly(B::LevelBoss, kStageStarts);
            }
            break;
    }
}

// Each branch plays one sound, as ChooseStartLevel has its own. With 3 stages unlocked, stage 1 is
// finished and offers level 21; stage 2 with a reached level of 9 offers level 7. On a locked
// stage nLevel keeps its old value, and CanStartShownStage refuses the start by the unlocked
// count.
void Menu::OfferStartLevel(bool locked) {
    // A locked stage changes nothing; a finished one offers its boss; the last unlocked
    // stage offers the start of the group the player reached.
    if (locked) PlayMenuSound(sndClickArrow);
    else if (Unlocked() > nShownStage + 1) ChooseStartLevel(A::LevelBoss);
    else ChooseStartLevel(StartForReachedLevel(Reached()));
}

// The main buttons hold the ids below kMainButtons and keep their offsets; only the buttons after
// them go back to rest.
void Menu::ResetOffsets() {
    for (std::size_t i = B::kMainButtons; i < Buttons.size(); ++i) Buttons[i]->Offset = 0.0;
}

void Menu::EnableMainButtons() {
    for (int id = 0; id < B::kMainButtons; ++id) Button(id).bEnabled = true;
}

void Menu::WarpCursor(int x, int y) {
    platform::SetCursorPos(x, y);
    ptCursor = POINT{x, y};  // the next key reads it before the next frame does
}

void Menu::MoveCursor(int x, int y) {
    if (bKeyboardNav) WarpCursor(x, y);
}

// The values are chosen to pass every test in UpdateLevelButtons: a count of 5 makes stages 0 to 3
// finished, and a reached level of 21 opens the boss of stage 4, the last one.
void Menu::UnlockAllLevels() {
    const auto player = static_cast<std::size_t>(PackManager.nPlayer);
    if (PackManager.nPlayer < 0) return;
    if (player < PackManager.ReachedLevel.size()) PackManager.ReachedLevel[player] = kBossLevel;
    if (player < PackManager.UnlockedStages.size()) PackManager.UnlockedStages[player] = kStages;
}

// The position matters only in keyboard navigation, where the cursor is put on the new page.
// Actions that set nPage directly leave the cursor where it is.
void Menu::ShowPage(MenuPage page, int x, int y) {
    nPage = page;
    PlaySwitchSound();
    MoveCursor(x, y);
}

void Menu::SwitchVSync() {
    PlayMenuSound(sndClickButton);
    if (bFullScreen) {
        // The colour-depth switch flips the depth back and rebuilds the device with
        // the new vertical-sync setting.
        bSwitchDepth = true;
        // Flipping the depth here cancels the flip made by the switch: 32 becomes 16 now and 32
        // again then, so only the vertical sync ends up different.
        nDepth = nDepth == 32 ? 16 : 32;
        bVSync = !bVSync;
        return;
    }
    // A window never serves the depth switch: the setting changes at once, alone.
    bVSync = !bVSync;
    // The presentation parameters are changed along with the live device so that the two agree.
    // Without a device the setting is still kept and written to the configuration.
    d3dpp.bPresentOnRetrace = bVSync;
    if (pd3dDevice) pd3dDevice->SetVSync(bVSync != 0);
    platform::ProfileWriteString(kConfigSection, "VSync", std::to_string(bVSync), kConfigPath);
}

void Menu::DoAction(int code) {
    // PlayStart and MainMovie set this flag, and while it is set no further action runs, so a
    // second click during the fade cannot start another game or change the page.
    if (bStarting) return;
    switch (code) {
        case A::MainPlay:
            ResetOffsets();
            Button(B::MainPlay).bEnabled = false;
            nWorld = PackManager.GetPlayableWorld();
            ShowPage(MenuPage::SelectDif, 410, 300);
            break;
        case A::MainHighscore:
            ResetOffsets();
            Button(B::MainHighscore).bEnabled = false;
            ShowPage(MenuPage::Highscore, 420, 430);
            break;
        case A::MainOptions:
            ResetOffsets();
            Button(B::MainOptions).bEnabled = false;
            // The volumes are saved on entry because moving a knob takes effect at once. Coming
            // back from the Aditional page does not pass through here, so Cancel still restores
            // the values from when Options was first opened.
            SavedMusicPercent = pMusicSlider->GetPercent();
            SavedSoundPercent = pSoundSlider->GetPercent();
            ShowPage(MenuPage::Options, 370, 380);
            break;
        case A::MainHelp:
            ResetOffsets();
            Button(B::MainHelp).bEnabled = false;
            ShowPage(MenuPage::Help, 420, 415);
            break;
        case A::MainExit:
            ResetOffsets();
            Button(B::MainExit).bEnabled = false;
            ShowPage(MenuPage::Exit, 440, 385);
            break;
        case A::Back:
            ResetOffsets();
            EnableMainButtons();
            nHelpPage = 0;
            Button(B::HelpPrevious).bEnabled = false;
            Button(B::HelpNext).bEnabled = true;
            // Leaving in the middle of a name counts as pressing Enter, so the entry is ended
            // rather than left open. This must come before ShowPage, which changes the nPage
            // tested here.
            if (!bEntryDone && nPage == MenuPage::Highscore) UpdateHighscoreEntry(platform::VK_RETURN);
            ShowPage(MenuPage::Main, 150, 500);
            break;
        case A::ExitYes:
            PlayMenuSound(sndClickButton);
            platform::PostQuitMessage(0);
            break;
        case A::OptionOk:
            // The volumes were set while the knobs moved.
            Button(B::MainOptions).bEnabled = true;
            ShowPage(MenuPage::Main, 150, 500);
            break;
        case A::OptionCancel:
            // The sliders go first, since the colours and the volumes below are taken from them.
            // Without pMusic only the sliders and their pictures are restored.
            pSoundSlider->SetPercent(SavedSoundPercent);
            pMusicSlider->SetPercent(SavedMusicPercent);
            UpdateVolumeColours();
            if (pMusic != nullptr) {
                pMusic->SetMusicVolume(pMusicSlider->GetPercent());
                pMusic->SetSoundVolume(pSoundSlider->GetPercent());
            }
            Button(B::MainOptions).bEnabled = true;
            ShowPage(MenuPage::Main, 150, 500);
            break;
        case A::PlayStart:
            // A stage or start level the packs do not hold cannot be started.
            if (!CanStartShownStage()) {
                PlayMenuSound(sndError);
                break;
            }
            // Input is shut off and the fade begins; the game itself starts only when the screen
            // is dark. The level is selected before GetPlayableWorld is called, so that the world
            // is asked for with the choice in place.
            bActive = false;
            bDemoMode = 0;
            bStarting = true;
            fMenuFade = 100.0;
            PackManager.SelectLevel(nShownStage, PackManager.nLevel);
            nWorld = PackManager.GetPlayableWorld();
            PlayMenuSound(sndClickButton);
            break;
        case A::HelpPrevious:
            nHelpPage -= 1;
            if (nHelpPage <= 0) {
                nHelpPage = 0;
                Button(B::HelpPrevious).bEnabled = false;
            }
            Button(B::HelpNext).bEnabled = true;
            PlayMenuSound(sndClickArrow);
            break;
        case A::HelpNext:
            nHelpPage += 1;
            // Going from page 4 to 5 reaches the last page and turns this arrow off. The other
            // arrow is always turned on, as a step forward leaves a page behind it.
            if (nHelpPage > kLastHelpPage - 1) {
                nHelpPage = kLastHelpPage;
                Button(B::HelpNext).bEnabled = false;
            }
            Button(B::HelpPrevious).bEnabled = true;
            PlayMenuSound(sndClickArrow);
            break;
        case A::LevelPrevious:
            nShownStage -= 1;
            if (nShownStage <= 0) {
                nShownStage = 0;
                Button(B::LevelPrevious).bEnabled = false;
            }
            Button(B::LevelNext).bEnabled = true;
            OfferStartLevel(Unlocked() < nShownStage);
            break;
        case A::LevelNext:
            nShownStage += 1;
            if (nShownStage >= kLastStage) {
                nShownStage = kLastStage;
                Button(B::LevelNext).bEnabled = false;
            }
            Button(B::LevelPrevious).bEnabled = true;
            // The stage has already been advanced, so stage 2 needs a count of 3: with 2 unlocked
            // it is shown but counts as locked.
            OfferStartLevel(Unlocked() < nShownStage + 1);
            break;
        case A::LevelChange:
            PlaySwitchSound();
            nPage = MenuPage::ChangeName;
            break;
        case A::ChangeOk:
        case A::ChangeNew:
        case A::ChangeDelete:
        case A::DeleteYes:
        case A::DeleteNo:
        case A::NewPlayerOk:
        case A::AlreadyOk:
        case A::ScrollDown:
        case A::ScrollUp:
            DoPlayerAction(code);
            break;
        case A::AdvancedOptions:
            PlayMenuSound(sndClickButton);
            nPage = MenuPage::Aditional;
            break;
        case A::SendScore:
            PlayMenuSound(sndClickButton);
            platform::OpenLocalPage(kScoresPage);
            break;
        case A::Level1_10:
        case A::Level11_20:
        case A::Level21_30:
        case A::LevelBoss:
            ChooseStartLevel(code);
            break;
        case A::AdvancedOptionCancel:
            PlayMenuSound(sndClickButton);
            // This reads Controls.ini again, so a Default pressed earlier is not undone:
            // ResetToDefault has already written its set there.
            pControlsPanel->LoadControls();  // the changes are dropped
            nPage = MenuPage::Options;
            break;
        case A::AdvancedOptionOk:
            PlayMenuSound(sndClickButton);
            pControlsPanel->SaveControls();
            nPage = MenuPage::Options;
            break;
        case A::ChangeDepth:
            // The test is for the depth being switched to, 32 bits from 16 and 16 from 32. If that
            // mode is not available the button does nothing. nDepth is left alone here, unlike in
            // SwitchVSync.
            if (IsDisplayModeAvailable(800, 600, nDepth == 16 ? D3DFMT_X8R8G8B8 : D3DFMT_R5G6B5)) {
                PlayMenuSound(sndClickButton);
                bSwitchDepth = true;
            }
            break;
        case A::VSync:
            SwitchVSync();
            break;
        case A::EasyGame:
        case A::NormalGame:
        case A::HardGame:
            // The three codes must stay consecutive and in this order: 39, 40 and 41 become
            // difficulties 0, 1 and 2, which also pick the high-score table.
            nDifficulty = code - A::EasyGame;
            nShownTable = nDifficulty;
            ShowPage(MenuPage::Level, 370, 440);
            break;
        case A::PrevGame:
            PlayMenuSound(sndClickArrow);
            // The tables wrap round at both ends, so these arrows are never turned off. The
            // leading :: reaches the class, which the member of the same name hides inside Menu.
            nShownTable = nShownTable == 0 ? ::PackManager::kDifficulties - 1 : nShownTable - 1;
            break;
        case A::NextGame:
            PlayMenuSound(sndClickArrow);
            nShownTable = nShownTable == ::PackManager::kDifficulties - 1 ? 0 : nShownTable + 1;
            break;
        case A::ResetToDefault:
            PlayMenuSound(sndClickButton);
            pControlsPanel->ResetToDefault();
            break;
        case A::MainMovie:
            bActive = false;
            bDemoMode = 1;
            // The demo picks its own level, so neither the shown stage nor CanStartShownStage
            // plays a part. As in PlayStart, the level is settled before the world is asked for.
            PackManager.NextDemoLevel(true);
            bStarting = true;
            fMenuFade = 100.0;
            nWorld = PackManager.GetPlayableWorld();
            PlayMenuSound(sndClickButton);
            break;
        default:
            break;
    }
}

// Marks a button without touching nLevel or playing a sound, unlike ChooseStartLevel. Any level
// inside a group selects that group's button, so 9 selects Level11_20 and 20 selects Level21_30.
void Menu::SelectStageStart(int level) {
    if (level > kBossLevel) return;
    const int chosen = level < kSecondGroup  ? B::Level1_10
                       : level < kThirdGroup ? B::Level11_20
                       : level < kBossLevel  ? B::Level21_30
                                             : B::LevelBoss;
    SelectOnly(chosen, {B::Level1_10, B::Level11_20, B::Level21_30, B::LevelBoss});
}

// Reads nShownStage and nLevel, so both must be set first. On the warm-up, levels 0 to 6 select
// Level1_7 and exactly 7 selects the boss; a higher level leaves the selection as it was.
void Menu::SelectProfileStartLevel() {
    const int level = PackManager.nLevel;
    if (nShownStage != 0) {
        SelectStageStart(level);
    } else if (level < kSecondGroup) {
        SelectOnly(B::Level1_7, {B::Level1_7, B::LevelDemoBoss});
    } else if (level == kSecondGroup) {
        SelectOnly(B::LevelDemoBoss, {B::Level1_7, B::LevelDemoBoss});
    }
}
