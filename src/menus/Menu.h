#pragma once
// The menu: the game's whole front end, and the keeper of the packs, players and
// scores for the rest of the program (its PackManager). It shows one page at a time;
// Init builds every picture, button, slider and help animation from the two layout
// files, Frame fades, scrolls and draws the open page, DoAction runs what a button
// does, and Release tears the pictures down again before a game or a colour-depth
// switch. The pages and widgets are made anew by every Init; the page, the shown
// stage, table and help page and the player rows stay.

#include <array>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "engine/BitmapFont.h"
#include "engine/SpriteDrawer.h"
#include "gamedata/PackManager.h"
#include "menus/ControlsPanel.h"
#include "menus/MenuButton.h"
#include "menus/MenuLayout.h"
#include "menus/MenuState.h"
#include "menus/MenuSurface.h"
#include "menus/Regulator.h"
#include "platform/input.h"

// What the buttons fire (MenuButton has no code of its own: the input handlers know
// which button fires which). Codes not listed do nothing.
namespace MenuAction {
enum : int {
    MainPlay = 0,
    MainHighscore = 2,
    MainOptions = 3,
    MainHelp = 4,
    MainExit = 5,
    Back = 6,
    ExitYes = 7,
    OptionOk = 8,
    OptionCancel = 9,
    PlayStart = 10,
    HelpPrevious = 11,
    HelpNext = 12,
    LevelPrevious = 13,
    LevelNext = 14,
    LevelChange = 15,
    ChangeOk = 16,
    ChangeNew = 17,
    ChangeDelete = 18,
    DeleteYes = 19,
    DeleteNo = 20,
    NewPlayerOk = 21,
    AlreadyOk = 22,
    ScrollDown = 23,
    ScrollUp = 24,
    AdvancedOptions = 28,
    SendScore = 30,
    Level1_10 = 31,
    Level11_20 = 32,
    Level21_30 = 33,
    LevelBoss = 34,
    AdvancedOptionCancel = 35,
    AdvancedOptionOk = 36,
    ChangeDepth = 37,
    VSync = 38,
    EasyGame = 39,
    NormalGame = 40,
    HardGame = 41,
    PrevGame = 42,
    NextGame = 43,
    ResetToDefault = 44,
    MainMovie = 46,
};
}  // namespace MenuAction

// One animation of the help pages, centred at its position.
struct HelpAnimation {
    TextureSet Set;
    AnimParams Anim;
    POINT Pos;
};

class Menu : public SpriteDrawer {
public:
    static constexpr int kStages = 5;        // stage 0 is the warm-up
    static constexpr int kHelpPages = 6;
    static constexpr int kPlayerRows = 4;    // rows the player list shows at once
    static constexpr int kPlayerRowPitch = 22;
    static constexpr int kTableRowPitch = 22;

    Menu();
    ~Menu();
    Menu(const Menu&) = delete;
    Menu& operator=(const Menu&) = delete;

    // Builds every page (always true).
    bool Init();
    // One frame of the menu, inside the scene.
    void Frame();
    // Deletes what Init made; the plain fields stay.
    void Release();
    // The next track of the gameplay playlist when the last has ended, or at once.
    void PlayNextMusic(bool force);
    // The volume pictures take the colour of their slider: green low, red high.
    void UpdateVolumeColours();
    void DoAction(int code);

    // The mouse on the open page: the press half of a click (fromKeys: the keyboard's
    // Enter pressed at the cursor), the release half, and a move.
    void OnMouseDown(int x, int y, bool fromKeys);
    void OnMouseUp(int x, int y);
    void OnMouseMove(int x, int y);
    // Keys by virtual-key code: Enter presses on the way down and releases on the way
    // up at the cursor, the arrows move the cursor between the page's buttons, Escape
    // goes back on the way up.
    void OnKeyDown(int key);
    void OnKeyUp(int key);
    // The controller turned into key messages for the window, once a frame.
    void PollJoystick();
    // The menu's cheat: every stage and start level for the current player.
    void UnlockAllLevels();

    // The name of a new high score: the first call after a game puts the score into its
    // table, later ones take the keys (0 for none) and Enter ends the entry.
    void UpdateHighscoreEntry(int key);
    // The new player's name being typed (0 for none); Enter confirms it.
    void TypePlayerName(int key);

    MenuSurface& Picture(int id) { return *Surfaces[static_cast<std::size_t>(id)]; }
    MenuButton& Button(int id) { return *Buttons[static_cast<std::size_t>(id)]; }
    // Whether the shown stage can be started now: unlocked, with the chosen start level
    // in its pack.
    bool CanStartShownStage() const;

    ::PackManager PackManager;
    MenuPage nPage = MenuPage::Main;
    bool bActive = false;  // the menu takes input
    std::unique_ptr<Regulator> pSoundSlider;
    std::unique_ptr<Regulator> pMusicSlider;
    TextureSet CursorSet;
    AnimParams CursorAnim;
    std::vector<HelpAnimation> HelpAnimations;  // in the order of HelpAnimationRows
    std::vector<std::unique_ptr<MenuSurface>> Surfaces;  // by MenuPicture id
    int nHelpPage = 0;
    int nShownStage = 0;
    POINT ptCursor;
    POINT VSyncBox;  // top-left of the 20 x 20 box that switches vertical sync
    std::array<std::array<float, 8>, kPageCount> PageShapes{};  // in the order of PageShapeRows
    std::vector<std::unique_ptr<MenuButton>> Buttons;  // by MenuButtonId
    BitmapFont ScoreFont;
    int nShownTable = 0;    // the difficulty whose high scores are shown
    bool bEntryDone = true;  // no high-score name is being entered
    int PlayerWindowX = 0;
    int PlayerRowsY = 0;
    bool bStarting = false;  // a game or the demo starts once the screen is dark
    int nFirstRow = 0;      // the player rows shown: [nFirstRow, nEndRow)
    int nEndRow = 0;
    int SliderTop = 0;      // the list thumb's travel
    int SliderBottom = 0;
    POINT PlayerChangePos;
    POINT PlayerPos;
    POINT BestPlayersPos;
    POINT BestScoresPos;
    int SavedMusicPercent = 0;  // the sliders when Options opened, for Cancel
    int SavedSoundPercent = 0;
    bool bKeyboardNav = false;  // the last press came from the keys: page changes move the cursor
    bool bBossTurnForward = true;
    bool bGreenTurnForward = true;
    std::unique_ptr<ControlsPanel> pControlsPanel;

    // The player list's thumb while it is dragged: its y when grabbed and where in it.
    bool bThumbGrabbed = false;
    int ThumbGrabY = 0;
    int ThumbGrabOffset = 0;
    // The controller: a button that posted its key stays held until let go.
    bool bJoyHeld = false;
    platform::JoystickState JoyState;
    platform::JoystickState JoyPrevState;

    // The high-score entry: the row being named and the blinking cursor after it.
    int nEntryRow = 0;
    double EntryBlinkTime = 0.0;
    double NameBlinkTime = 0.0;
    std::string CursorChar;
    // The player page's questions: a new name being typed, the delete question, and
    // the message that the typed name is taken.
    bool bTypingName = false;
    bool bConfirmDelete = false;
    bool bNameTaken = false;
    // The new player's name while it is typed. It joins the player lists only once it
    // is confirmed, so no unfinished name ever reaches the player file.
    std::string NewPlayerName;

private:
    // A button the open page lets the mouse press, and the action it fires.
    struct PageButton {
        int button;
        int action;
    };
    std::vector<PageButton> ClickableButtons() const;
    // Where the arrow keys may put the cursor on the open page, in order; empty where
    // the page has arrows of its own or takes the keys for a name.
    std::vector<RECT> KeyStops() const;
    // The cursor to the next (or previous) of KeyStops, from wherever it is.
    void StepCursor(int step);
    // The press and the release half at the cursor, for Enter.
    void PressAtCursor();
    void ReleaseAtCursor();
    // Main-page Left and Right: the neighbouring main button in the row.
    void StepMainRow(int step);
    void StepDifficulty(int step);

    // Init's parts.
    void CreatePictures(double speedApear, double speedDisapear);
    void CreateSliders(double speedApear, double speedDisapear);
    void CreateButtons();
    void ReadPageShapes();
    void PlacePlayerRows();
    void LoadHelpAnimations();
    void TakeStageFromProfile();
    void SelectStartLevelButtons();

    // The pages, each drawn in its order.
    void DrawMainPage();
    void DrawOptionsPage();
    void DrawAditionalPage();
    void DrawHighscorePage();
    void DrawHelpPage();
    void DrawExitPage();
    void DrawLevelPage();
    void DrawChangeNamePage();
    void DrawSelectDifPage();
    void DrawBackground();
    void DrawButtons(std::initializer_list<int> ids);
    // The game starts once the fade-out has darkened the screen.
    void StartGame();

    // The Level page's buttons, enabled by the stages unlocked and the level reached.
    void UpdateLevelButtons();
    // A start-level button's action: the start level (0, 7, 14 or 21) chosen, with its
    // button selected.
    void ChooseStartLevel(int action);
    // Entering a stage from the arrows offers the start the player's progress allows.
    void OfferStartLevel(bool locked);
    // The selection that shows PackManager::nLevel: of the four start buttons of
    // stages 1 to 4 (a level past the boss changes nothing), and of the warm-up's two
    // when the profile is taken up again.
    void SelectStageStart(int level);
    void SelectProfileStartLevel();
    void SelectOnly(int chosen, std::initializer_list<int> group);
    void ShowPage(MenuPage page, int x, int y);
    void ResetOffsets();
    // The player page (MenuPlayers.cpp): its actions, its list's highlight and thumb
    // placed for the current player, the buttons that go quiet under a question, and
    // the questions closed when the page is left.
    void DoPlayerAction(int code);
    void ShowCurrentPlayerRow();
    void PlaceThumb();
    void SetPlayerButtonsResponsive(bool responsive);
    void CloseQuestions();
    bool ListHasQuestion() const;
    // A press on the list: the thumb grabbed, or a row chosen; and the thumb dragged.
    void PressPlayerList(int x, int y);
    void DragThumb(int y);
    // The start level offered after a game, from the level it ended on.
    void OfferStartAfterGame();
    // The first call after a game: the score into the working copy of its table.
    void EnterNewScore();
    // The player page's questions over the list.
    void DrawPlayerQuestions();
    void EnableMainButtons();
    // The cursor to (x, y) when the keys move it; WarpCursor moves it in any case.
    void MoveCursor(int x, int y);
    void MoveCursor(POINT at) { MoveCursor(at.x, at.y); }
    void WarpCursor(int x, int y);
    void SwitchVSync();
    // The current player's progress: stages unlocked and the level reached in the last
    // of them (0 for a player the lists do not hold), and name.
    int Unlocked() const;
    int Reached() const;
    std::string CurrentPlayerName() const;
    const std::array<float, 8>& PageShape(MenuPage page) const;
};
