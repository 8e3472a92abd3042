/*
 * Holds the menu's fixed tables (pictures, buttons, help animations, page shape names) as
 * compile-time constants, and reads numbers from profile files. The tables are private to the file
 * and go out through accessors as read-only spans, with the knob's picture handed out by itself.
 * Static assertions compare the tables with the ids and counts declared elsewhere, so a row added,
 * dropped or, for pictures and buttons, moved without its id stops the build. The two Layout
 * readers use none of the tables: the caller names the file, section and key on each call, and
 * nothing is kept between calls.
 */
#include "menus/MenuLayout.h"

#include <string>

#include "platform/numbers.h"
#include "platform/profile.h"

namespace {

namespace P = MenuPicture;
namespace B = MenuButtonId;

// An all-zero rectangle that fills the part column of rows whose flag just before it is false.
// Rows with that flag true carry one of the real rectangles below, so the flag and the rectangle
// have to be changed together.
constexpr RECT kNoPart{};
// The two halves meet at x = 512. With the usual RECT convention the right edge is exclusive, so
// the left half covers columns 0 to 511 and the right half 512 to 1023, with no column drawn twice
// or left out. Moving one edge means moving the other.
constexpr RECT kLeftHalf{0, 0, 512, 600};
constexpr RECT kRightHalf{512, 0, 1024, 600};
// 800 by 600, as tall as the halves above but narrower than the 1024 columns they make together.
constexpr RECT kWholeScreen{0, 0, 800, 600};
constexpr RECT kScreenPanel{0, 0, 700, 450};

// Row order is part of the data: each id must equal the row's index, so a new picture goes in at
// the position of its id, before the knob's. The third column is not a unique key. Video16 and
// Video32 share one name, as do the four rows from PlayerWindow to Slider and the five
// CurrentLevel rows, so identify a row by its id. Files repeat too: BackGround1.dds serves both
// background halves with different parts, and volume.dds, player.dds and level_1-10.dds each serve
// two ids.
constexpr PictureRow kPictures[] = {
    {P::BackgroundLeft, "Data\\Menu\\BackGround1.dds", nullptr, true, kLeftHalf, true, 0},
    {P::BackgroundRight, "Data\\Menu\\BackGround1.dds", nullptr, true, kRightHalf, true, 0},
    {P::Background2, "Data\\Menu\\Custom\\BackGround2.dds", nullptr, true, kWholeScreen, true, 0},
    {P::Screen, "Data\\Menu\\screen.dds", "Screen", true, kScreenPanel, true, 0},
    {P::Logo, "Data\\Menu\\logo.dds", "Logo", false, kNoPart, true, 1},
    {P::Really, "Data\\Menu\\really.dds", "Really", false, kNoPart, false, 0},
    {P::Help1, "Data\\Menu\\helppage0.dds", "Help1", false, kNoPart, false, 0},
    {P::Help2, "Data\\Menu\\helppage1.dds", "Help2", false, kNoPart, false, 0},
    {P::Help3, "Data\\Menu\\helppage2.dds", "Help3", false, kNoPart, false, 0},
    {P::Help4, "Data\\Menu\\helppage3.dds", "Help4", false, kNoPart, false, 0},
    {P::Help5, "Data\\Menu\\helppage4.dds", "Help5", false, kNoPart, false, 0},
    {P::Help6, "Data\\Menu\\Custom\\helppage5.dds", "Help6", false, kNoPart, false, 2},
    {P::Preview1, "Data\\Menu\\preview1.dds", "Preview1", false, kNoPart, false, 0},
    {P::Preview2, "Data\\Menu\\preview2.dds", "Preview2", false, kNoPart, false, 0},
    {P::Preview3, "Data\\Menu\\preview3.dds", "Preview3", false, kNoPart, false, 0},
    {P::Preview4, "Data\\Menu\\preview4.dds", "Preview4", false, kNoPart, false, 0},
    {P::PreviewDemo, "Data\\Menu\\previewwarmup.dds", "PreviewDemo", false, kNoPart, false, 0},
    {P::Options, "Data\\Menu\\optionspage.dds", "Options", false, kNoPart, false, 3},
    {P::OptionsVolume1, "Data\\Menu\\volume.dds", "OptionsVolume1", false, kNoPart, false, 0},
    {P::OptionsVolume2, "Data\\Menu\\volume.dds", "OptionsVolume2", false, kNoPart, false, 0},
    {P::VideoSettings, "Data\\Menu\\video_settings.dds", "VideoSettings", false, kNoPart, false, 0},
    {P::Video16, "Data\\Menu\\16bits.dds", "Video16", false, kNoPart, false, 0},
    {P::Video32, "Data\\Menu\\32bits.dds", "Video16", false, kNoPart, false, 0},
    {P::VSyncOn, "Data\\Menu\\vsync_on.dds", "VideoVsyncOn", false, kNoPart, false, 0},
    {P::VSyncOff, "Data\\Menu\\vsync_off.dds", "VideoVsyncOn", false, kNoPart, false, 0},
    {P::Player, "Data\\Menu\\player.dds", "Player", false, kNoPart, false, 0},
    {P::PlayerChange, "Data\\Menu\\player.dds", "PlayerChange", false, kNoPart, false, 0},
    {P::PlayerWindow, "Data\\Menu\\player_window.dds", "PlayerWindow", false, kNoPart, false, 0},
    {P::PlayerSelected, "Data\\Menu\\player_selected.dds", "PlayerWindow", false, kNoPart, false, 0},
    {P::Scrollbar, "Data\\Menu\\scrollbar.dds", "PlayerWindow", false, kNoPart, false, 0},
    {P::Slider, "Data\\Menu\\slider.dds", "PlayerWindow", false, kNoPart, false, 0},
    {P::DeletePlayer, "Data\\Menu\\del_player_screen.dds", "DeletePlayer", false, kNoPart, false, 0},
    {P::NewPlayer, "Data\\Menu\\new_player_screen.dds", "NewPlayer", false, kNoPart, false, 0},
    {P::AlreadyExist, "Data\\Menu\\alreadyexist.dds", "AlreadyExist", false, kNoPart, false, 0},
    {P::NotAvailable, "Data\\Menu\\na.dds", "NotAvailable", false, kNoPart, false, 4},
    {P::CurrentLevel1_10, "Data\\Menu\\level_1-10.dds", "CurrentLevel", false, kNoPart, false, 0},
    {P::CurrentLevel11_20, "Data\\Menu\\level_11-20.dds", "CurrentLevel", false, kNoPart, false, 0},
    {P::CurrentLevel21_30, "Data\\Menu\\level_21-30.dds", "CurrentLevel", false, kNoPart, false, 0},
    {P::CurrentLevelBoss, "Data\\Menu\\level_boss.dds", "CurrentLevel", false, kNoPart, false, 0},
    {P::CurrentLevelWarmUp, "Data\\Menu\\level_1-10.dds", "CurrentLevel", false, kNoPart, false, 0},
    {P::ControlsName, "Data\\Menu\\controls.dds", "ControlsName", false, kNoPart, false, 0},
    {P::ControlsPage, "Data\\Menu\\controlspage.dds", "ControlsPage", false, kNoPart, false, 0},
    {P::ControlsPageJoystick, "Data\\Menu\\controlspage_joystick.dds", "ControlsPageJoystick", false, kNoPart, false, 0},
    {P::SelGameEasy, "Data\\Menu\\easy.dds", "SelGame", false, kNoPart, false, 0},
    {P::SelGameNormal, "Data\\Menu\\normal.dds", "SelGame", false, kNoPart, false, 0},
    {P::SelGameHard, "Data\\Menu\\hard.dds", "SelGame", false, kNoPart, false, 0},
    {P::SelEasyGame, "Data\\Menu\\easy.dds", "SelEasyGame", false, kNoPart, false, 0},
    {P::SelNormalGame, "Data\\Menu\\normal.dds", "SelNormalGame", false, kNoPart, false, 0},
    {P::SelHardGame, "Data\\Menu\\hard.dds", "SelHardGame", false, kNoPart, false, 5},
};

// Kept out of kPictures although its id belongs to the same numbering, where it takes the last
// place. Code that walks the picture rows will not meet it and has to ask for it separately. It
// has no name, like the three backgrounds.
constexpr PictureRow kKnob{P::Knob, "Data\\Menu\\regulator.dds", nullptr, false, kNoPart, false, 0};

// Short names for the four kinds, so that the button rows below stay readable. They add no kinds
// of their own.
constexpr ButtonKind Icon = ButtonKind::Icon;
constexpr ButtonKind Plain = ButtonKind::Plain;
constexpr ButtonKind Selectable = ButtonKind::Selectable;
constexpr ButtonKind HoverAnimated = ButtonKind::HoverAnimated;

// The kind goes with how many pictures a row names. Icon and Selectable rows name three,
// HoverAnimated rows the first and the third, and Plain rows the first and sometimes a second, so
// changing a kind means looking at the files too. The first ids are the main row:
// Menu::StepMainRow counts up from id 0 and takes each id as an index into x positions that grow
// to the right, so these ids must stay in screen order. Level1_7 and LevelDemoBoss reuse the
// pictures of Level1_10 and LevelBoss but are separate buttons, offered to the arrow keys when
// nShownStage is 0.
constexpr ButtonRow kButtons[] = {
    {B::MainPlay, "MainPlay", "Data\\Menu\\play.dds", "Data\\Menu\\menuplay.dds", "Data\\Menu\\hover_play.dds", Icon, 0},
    {B::MainHighscore, "MainHighscore", "Data\\Menu\\highscore.dds", "Data\\Menu\\menuscore.dds",
     "Data\\Menu\\hover_highscore.dds", Icon, 0},
    {B::MainOptions, "MainOptions", "Data\\Menu\\options.dds", "Data\\Menu\\menuoptions.dds",
     "Data\\Menu\\hover_options.dds", Icon, 0},
    {B::MainHelp, "MainHelp", "Data\\Menu\\help.dds", "Data\\Menu\\menuhelp.dds", "Data\\Menu\\hover_help.dds", Icon, 0},
    {B::MainExit, "MainExit", "Data\\Menu\\exit.dds", "Data\\Menu\\menuexit.dds", "Data\\Menu\\hover_exit.dds", Icon, 0},
    {B::MainMovie, "MainMovie", "Data\\Menu\\movie.dds", "", "", Plain, 0},
    {B::ExitYes, "ExitYes", "Data\\Menu\\yes.dds", "", "", Plain, 0},
    {B::ExitNo, "ExitNo", "Data\\Menu\\no.dds", "", "", Plain, 0},
    {B::OptionOk, "OptionOk", "Data\\Menu\\ok.dds", "", "", Plain, 0},
    {B::OptionCancel, "OptionCancel", "Data\\Menu\\cancel.dds", "", "", Plain, 0},
    {B::AdvancedOptions, "AdvancedOptions", "Data\\Menu\\controls_setup.dds", "", "", Plain, 0},
    {B::AdvancedOptionOk, "AdvancedOptionOk", "Data\\Menu\\ok.dds", "", "", Plain, 0},
    {B::ChangeDepth1, "ChangeDepth1", "Data\\Menu\\previous.dds", "", "", Plain, 0},
    {B::ChangeDepth2, "ChangeDepth2", "Data\\Menu\\next.dds", "", "", Plain, 0},
    {B::AdvancedOptionCancel, "AdvancedOptionCancel", "Data\\Menu\\cancel.dds", "", "", Plain, 0},
    {B::ResetToDefault, "ResetToDefault", "Data\\Menu\\default.dds", "", "", Plain, 7},
    {B::HighscoreOk, "HighscoreOk", "Data\\Menu\\ok.dds", "", "", Plain, 0},
    {B::PrevGame, "PrevGame", "Data\\Menu\\previous.dds", "Data\\Menu\\m_previous.dds", "", Plain, 0},
    {B::NextGame, "NextGame", "Data\\Menu\\next.dds", "Data\\Menu\\m_next.dds", "", Plain, 0},
    {B::ScoreBoard, "ScoreBoard", "Data\\Menu\\online_scoreboard.dds", "", "", Plain, 0},
    {B::SendScore, "SendScore", "Data\\Menu\\send_score_online.dds", "Data\\Menu\\send_score_online_dis.dds", "", Plain,
     0},
    {B::HelpOk, "HelpOk", "Data\\Menu\\ok.dds", "", "", Plain, 0},
    {B::HelpPrevious, "HelpPrevious", "Data\\Menu\\previous.dds", "Data\\Menu\\m_previous.dds", "", Plain, 0},
    {B::HelpNext, "HelpNext", "Data\\Menu\\next.dds", "Data\\Menu\\m_next.dds", "", Plain, 0},
    {B::PlayStart, "PlayStart", "Data\\Menu\\start.dds", "Data\\Menu\\start_dis.dds", "", Plain, 0},
    {B::PlayCancel, "PlayCancel", "Data\\Menu\\cancel.dds", "", "", Plain, 0},
    {B::LevelPrevious, "LevelPrevious", "Data\\Menu\\previous.dds", "Data\\Menu\\m_previous.dds", "", Plain, 0},
    {B::LevelNext, "LevelNext", "Data\\Menu\\next.dds", "Data\\Menu\\m_next.dds", "", Plain, 0},
    {B::LevelChange, "LevelChange", "Data\\Menu\\change_player.dds", "", "", Plain, 0},
    {B::Level1_10, "Level1_10", "Data\\Menu\\level_button_1-10.dds", "Data\\Menu\\level_button_dis_1-10.dds",
     "Data\\Menu\\level_button_act_1-10.dds", Selectable, 0},
    {B::Level11_20, "Level11_20", "Data\\Menu\\level_button_11-20.dds", "Data\\Menu\\level_button_dis_11-20.dds",
     "Data\\Menu\\level_button_act_11-20.dds", Selectable, 0},
    {B::Level21_30, "Level21_30", "Data\\Menu\\level_button_21-30.dds", "Data\\Menu\\level_button_dis_21-30.dds",
     "Data\\Menu\\level_button_act_21-30.dds", Selectable, 8},
    {B::LevelBoss, "LevelBoss", "Data\\Menu\\level_button_boss.dds", "Data\\Menu\\level_button_dis_boss.dds",
     "Data\\Menu\\level_button_act_boss.dds", Selectable, 0},
    {B::Level1_7, "Level1_7", "Data\\Menu\\level_button_1-10.dds", "Data\\Menu\\level_button_dis_1-10.dds",
     "Data\\Menu\\level_button_act_1-10.dds", Selectable, 0},
    {B::LevelDemoBoss, "LevelDemoBoss", "Data\\Menu\\level_button_boss.dds", "Data\\Menu\\level_button_dis_boss.dds",
     "Data\\Menu\\level_button_act_boss.dds", Selectable, 0},
    {B::ChangeNew, "ChangeNew", "Data\\Menu\\new_player.dds", "", "", Plain, 0},
    {B::ChangeDelete, "ChangeDelete", "Data\\Menu\\del_player.dds", "Data\\Menu\\del_player_dis.dds", "", Plain, 0},
    {B::ChangeOk, "ChangeOk", "Data\\Menu\\ok.dds", "", "", Plain, 0},
    {B::DeleteYes, "DeleteYes", "Data\\Menu\\yes.dds", "", "", Plain, 0},
    {B::DeleteNo, "DeleteNo", "Data\\Menu\\no.dds", "", "", Plain, 0},
    {B::NewPlayerOk, "NewPlayerOk", "Data\\Menu\\ok.dds", "", "", Plain, 0},
    {B::AlreadyOk, "AlreadyOk", "Data\\Menu\\ok.dds", "", "", Plain, 0},
    {B::ScrollDown, "ScrollDown", "Data\\Menu\\scrolldown.dds", "", "", Plain, 0},
    {B::ScrollUp, "ScrollUp", "Data\\Menu\\scrollup.dds", "", "", Plain, 0},
    {B::EasyGame, "EasyGame", "Data\\Menu\\easygame.dds", "", "Data\\Menu\\easygame_h.dds", HoverAnimated, 0},
    {B::NormalGame, "NormalGame", "Data\\Menu\\normalgame.dds", "", "Data\\Menu\\normalgame_h.dds", HoverAnimated, 0},
    {B::HardGame, "HardGame", "Data\\Menu\\hardgame.dds", "", "Data\\Menu\\hardgame_h.dds", HoverAnimated, 9},
};

// These rows have no id, so a row is known only by its position: 14 bonuses first, then 9
// monsters. The build checks how many there are but not their order, and swapping two rows would
// pass unnoticed. File, section and key are all written out because none follows from another:
// Monster_Dog.ini goes with DOG but Monster_Tusk.ini with MONSTERTUSK, and Great, Nice and Good
// sit in EXTRABONUS of the same Bonus.ini as the other bonuses.
constexpr HelpAnimationRow kHelpAnimations[] = {
    {"Data\\Game\\Bonuses\\Life.dds", "Data\\Config\\Bonus.ini", "BONUS", "Life", "Bonus_Life"},
    {"Data\\Game\\Bonuses\\Power.dds", "Data\\Config\\Bonus.ini", "BONUS", "Power", "Bonus_Power"},
    {"Data\\Game\\Bonuses\\Range.dds", "Data\\Config\\Bonus.ini", "BONUS", "Range", "Bonus_Range"},
    {"Data\\Game\\Bonuses\\Speed.dds", "Data\\Config\\Bonus.ini", "BONUS", "Speed", "Bonus_Speed"},
    {"Data\\Game\\Bonuses\\God.dds", "Data\\Config\\Bonus.ini", "BONUS", "God", "Bonus_God"},
    {"Data\\Game\\Bonuses\\Score1.dds", "Data\\Config\\Bonus.ini", "BONUS", "Score1", "Bonus_Score1"},
    {"Data\\Game\\Bonuses\\Score2.dds", "Data\\Config\\Bonus.ini", "BONUS", "Score2", "Bonus_Score2"},
    {"Data\\Game\\Bonuses\\Score3.dds", "Data\\Config\\Bonus.ini", "BONUS", "Score3", "Bonus_Score3"},
    {"Data\\Game\\Bonuses\\Score4.dds", "Data\\Config\\Bonus.ini", "BONUS", "Score4", "Bonus_Score4"},
    {"Data\\Game\\Bonuses\\Score5.dds", "Data\\Config\\Bonus.ini", "BONUS", "Score5", "Bonus_Score5"},
    {"Data\\Game\\Bonuses\\Score6.dds", "Data\\Config\\Bonus.ini", "BONUS", "Score6", "Bonus_Score6"},
    {"Data\\Game\\Bonuses\\Great.dds", "Data\\Config\\Bonus.ini", "EXTRABONUS", "Great", "Bonus_Great"},
    {"Data\\Game\\Bonuses\\Nice.dds", "Data\\Config\\Bonus.ini", "EXTRABONUS", "Nice", "Bonus_Nice"},
    {"Data\\Game\\Bonuses\\Good.dds", "Data\\Config\\Bonus.ini", "EXTRABONUS", "Good", "Bonus_Good"},
    {"Data\\Game\\Monsters\\Red\\Run.dds", "Data\\Config\\RedMonster.ini", "REDMONSTER", "Run", "Monster_Red"},
    {"Data\\Game\\Monsters\\Green\\Turn.dds", "Data\\Config\\GreenMonster.ini", "GREENMONSTER", "Turn", "Monster_Green"},
    {"Data\\Game\\Monsters\\Dog\\Run.dds", "Data\\Config\\Monster_Dog.ini", "DOG", "Run", "Monster_Dog"},
    {"Data\\Game\\Monsters\\Bird\\Fly.dds", "Data\\Config\\Monster_Bird.ini", "BIRD", "Fly", "Monster_Bird"},
    {"Data\\Game\\Monsters\\Tusk\\Run.dds", "Data\\Config\\Monster_Tusk.ini", "MONSTERTUSK", "Run", "Monster_Tusk"},
    {"Data\\Game\\Monsters\\Tornado\\Run.dds", "Data\\Config\\Monster_Tornado.ini", "MONSTERTORNADO", "Run",
     "Monster_Tornado"},
    {"Data\\Game\\Monsters\\Bomber\\Run.dds", "Data\\Config\\Monster_Bomber.ini", "BOMBER", "Run", "Monster_Bomber"},
    {"Data\\Game\\Monsters\\BossMonster\\Turn.dds", "Data\\Config\\BossMonster.ini", "BOSSMONSTER", "Turn",
     "Monster_Boss"},
    {"Data\\Game\\Monsters\\Ghost\\Fly.dds", "Data\\Config\\Ghost.ini", "GHOST", "Fly", "Monster_Ghost"},
};

// One row for each page, tied to it by the page value in the row. Only the number of rows is
// checked at compile time, so a page listed twice in place of another would still build.
constexpr PageShapeRow kPageShapes[] = {
    {MenuPage::Main, "MainOffSet"},
    {MenuPage::Options, "OptionsOffSet"},
    {MenuPage::Highscore, "HighscoreOffSet"},
    {MenuPage::Help, "HelpOffSet"},
    {MenuPage::Exit, "ExitOffset"},
    {MenuPage::Level, "LevelOffSet"},
    {MenuPage::ChangeName, "ChangeNameOffSet"},
    {MenuPage::Aditional, "AditionalOffSet"},
    {MenuPage::SelectDif, "SelectDifOffSet"},
};

// Each row sits at the index its id names.
template <class Row, std::size_t N>
constexpr bool InIdOrder(const Row (&rows)[N]) {
    // N comes from the array itself, so the loop covers the whole table. The first row out of
    // place ends it: if the rows with ids 3 and 4 were swapped, index 3 would hold id 4 and the
    // answer would be false.
    for (std::size_t i = 0; i < N; ++i)
        if (rows[i].id != static_cast<int>(i)) return false;
    // Getting here means the ids are exactly 0 to N - 1, each once, which rules out gaps and
    // duplicates as well as wrong order.
    return true;
}
// The added 1 stands for the knob, which lives outside the table. The 49 rows take ids 0 to 48,
// the knob has 49, and P::Count must be 50. A new picture id therefore has to come before Knob in
// the numbering.
static_assert(InIdOrder(kPictures) && std::size(kPictures) + 1 == P::Count && kKnob.id == P::Count - 1);
// No button is kept apart, so here the row count equals B::Count with nothing added.
static_assert(InIdOrder(kButtons) && std::size(kButtons) == B::Count);
// Count only, since these rows carry no id to compare with their index.
static_assert(std::size(kHelpAnimations) == kHelpAnimationCount);
static_assert(std::size(kPageShapes) == kPageCount);

// Reals are read into a buffer of this many characters, terminator included.
constexpr std::size_t kRealBuffer = 20;

}  // namespace

// The span points into a constant array that lives as long as the program, so callers may keep it.
// It ends one short of P::Count because the knob is not in it; an index of P::Count - 1 would run
// past the end.
std::span<const PictureRow> MenuPictureRows() { return kPictures; }
const PictureRow& KnobPictureRow() { return kKnob; }
// A button id from 0 to B::Count - 1 can be used directly as an index here, which the order check
// guarantees.
std::span<const ButtonRow> MenuButtonRows() { return kButtons; }
std::span<const HelpAnimationRow> HelpAnimationRows() { return kHelpAnimations; }
// Find a page's row by comparing its page field; nothing checks that the position matches the
// page's value.
std::span<const PageShapeRow> PageShapeRows() { return kPageShapes; }

// The path comes first here but last in the platform call. Path, section and key are all plain C
// strings, so the compiler would not notice two of them exchanged.
int LayoutInt(const char* path, const char* section, const char* key, int defaultValue) {
    return platform::ProfileGetInt(section, key, defaultValue, path);
}

// The default is given as text, not as a number, so that it goes through the same conversion as a
// value from the file. The buffer leaves room for 19 characters and the terminator, so a longer
// number loses its last digits: of 0.12345678901234567890 only 0.12345678901234567 would be
// converted.
double LayoutReal(const char* path, const char* section, const char* key, const char* defaultText) {
    const std::string text = platform::ProfileGetString(section, key, defaultText, path, kRealBuffer);
    return platform::AsciiToDouble(text.c_str());
}
