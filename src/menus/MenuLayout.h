#pragma once
// What the menu is made of, one row per thing in the order Menu::Init makes it: the
// pictures, the buttons, the help pages' animations and the page shapes, with the
// layout-file sections that place them. The ids are the places in Menu::Surfaces and
// Menu::Buttons, so a row's id is its index.

#include <array>
#include <span>

#include "platform/types.h"

// The page shown (Menu::nPage).
enum class MenuPage : int {
    Main = 0,
    Options = 1,
    Highscore = 2,
    Help = 3,
    Exit = 4,
    Level = 6,
    ChangeName = 7,
    Aditional = 8,  // the controls page
    SelectDif = 9,
};

// The pictures, in creation order.
namespace MenuPicture {
enum : int {
    BackgroundLeft,
    BackgroundRight,
    Background2,
    Screen,
    Logo,
    Really,
    Help1, Help2, Help3, Help4, Help5, Help6,
    Preview1, Preview2, Preview3, Preview4,
    PreviewDemo,
    Options,
    OptionsVolume1,  // tinted by the sound volume
    OptionsVolume2,  // by the music volume
    VideoSettings,
    Video16, Video32,
    VSyncOn, VSyncOff,
    Player,
    PlayerChange,
    PlayerWindow, PlayerSelected, Scrollbar, Slider,
    DeletePlayer,
    NewPlayer,
    AlreadyExist,
    NotAvailable,
    CurrentLevel1_10, CurrentLevel11_20, CurrentLevel21_30, CurrentLevelBoss, CurrentLevelWarmUp,
    ControlsName, ControlsPage, ControlsPageJoystick,
    SelGameEasy, SelGameNormal, SelGameHard,
    SelEasyGame, SelNormalGame, SelHardGame,
    Knob,  // the sliders' knob, made after the others
    Count
};
}  // namespace MenuPicture

// The buttons, in creation order: the first five are the main buttons.
namespace MenuButtonId {
enum : int {
    MainPlay, MainHighscore, MainOptions, MainHelp, MainExit,
    MainMovie,
    ExitYes, ExitNo,
    OptionOk, OptionCancel, AdvancedOptions, AdvancedOptionOk, ChangeDepth1, ChangeDepth2,
    AdvancedOptionCancel, ResetToDefault,
    HighscoreOk, PrevGame, NextGame, ScoreBoard, SendScore,
    HelpOk, HelpPrevious, HelpNext,
    PlayStart, PlayCancel, LevelPrevious, LevelNext, LevelChange,
    Level1_10, Level11_20, Level21_30, LevelBoss, Level1_7, LevelDemoBoss,
    ChangeNew, ChangeDelete, ChangeOk, DeleteYes, DeleteNo, NewPlayerOk, AlreadyOk, ScrollDown, ScrollUp,
    EasyGame, NormalGame, HardGame,
    Count
};
constexpr int kMainButtons = 5;
}  // namespace MenuButtonId

inline constexpr const char* kMenuSurfacesPath = "Data\\Config\\MenuSurfaces.ini";
inline constexpr const char* kMenuButtonsPath = "Data\\Config\\MenuButtons.ini";
// The menu's own music, looped while it is shown.
inline constexpr const char* kMenuMusicPath = "Data\\Music\\menumusic.ogg";

struct PictureRow {
    int id;
    const char* path;
    const char* section;  // null: placed at (0, 0)
    bool hasPart;         // only the rectangle `part` of the picture is loaded
    RECT part;
    bool opaque;          // shown at full alpha from the start
    int loadingStep;      // the loading step reported once it is made; 0 none
};

enum class ButtonKind { Icon, Plain, Selectable, HoverAnimated };

struct ButtonRow {
    int id;
    const char* section;
    const char* normal;
    const char* second;  // empty: none
    const char* hover;
    ButtonKind kind;
    int loadingStep;
};

// One animation of the help pages: its strip, its record and where it is centred.
struct HelpAnimationRow {
    const char* texture;
    const char* settings;
    const char* section;
    const char* prefix;
    const char* position;  // a section of MenuSurfaces.ini
};

struct PageShapeRow {
    MenuPage page;
    const char* section;
};
inline constexpr int kPageCount = 9;

// Every picture but the knob, which Menu::Init makes with the sliders.
std::span<const PictureRow> MenuPictureRows();
const PictureRow& KnobPictureRow();
std::span<const ButtonRow> MenuButtonRows();
std::span<const HelpAnimationRow> HelpAnimationRows();
std::span<const PageShapeRow> PageShapeRows();

// The help animations by page: monsters on help page 0, bonuses on page 3, the three
// extra bonuses on page 4.
inline constexpr int kFirstMonsterAnimation = 14;
inline constexpr int kHelpAnimationCount = 23;
inline constexpr int kGreenTurnAnimation = 15;
inline constexpr int kBossTurnAnimation = 21;

// Layout-file values as the menu reads them: integers default to 600, reals are read
// as text of at most 19 characters and converted.
inline constexpr int kLayoutDefault = 600;
int LayoutInt(const char* path, const char* section, const char* key, int defaultValue = kLayoutDefault);
double LayoutReal(const char* path, const char* section, const char* key, const char* defaultText);
