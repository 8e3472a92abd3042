// The menu's object and Menu::Init: every page built from the two layout files.
#include <algorithm>

#include "engine/GameState.h"
#include "engine/LoadingScreen.h"
#include "engine/Sound.h"
#include "menus/Menu.h"
#include "platform/window.h"

// The screen's brightness from 0 to 100, moved by Menu::Frame; buttons also read it to skip their
// own fade while it is below 100.
double fMenuFade = 0.0;
// Init does not reset this, so the background goes on from where it stood before a game.
double fBackgroundScroll = 0.0;
bool bCursorOverButton = false;
int nMusicTrack = 0;
// Nonzero until the first Init has run; it tells the first build, which takes the stage from the
// profile, from a rebuild.
int bFirstMenuInit = 1;

namespace {

namespace P = MenuPicture;
namespace B = MenuButtonId;

constexpr const char* kCursorPath = "Data\\Menu\\cursor.dds";
constexpr const char* kFontSheet = "Data\\Menu\\highscorefont.dds";
constexpr const char* kFontDescription = "Data\\Menu\\highscorefont.fpt";
// The cursor: frames 0 (the arrow) to 3 (pointing) of 32 x 32, two to a row.
constexpr AnimParams kCursorFrames{3, 2, 0.0, 32, 32, 0.0};
// Every button but the five main ones animates its looks at this speed.
constexpr double kButtonAnimSpeed = 0.5;
// The start-level buttons rise and sink at the speeds of the first of them.
constexpr const char* kStartLevelSpeeds = "Level1_10";
// The list thumb travels this far below its top.
constexpr int kSliderTravel = 24;
// The player rows start this far above the list's picture.
constexpr int kPlayerRowsAbove = 33;
// Where the cursor waits when the menu has been built: on the Play button.
constexpr POINT kCursorHome{150, 500};

// Four corners as x, y pairs, in the order in which PageShapes holds its eight numbers. The keys
// are looked up in the layout file by this exact spelling.
constexpr const char* kCornerKeys[8] = {"ofsetx0", "ofsety0", "ofsetx1", "ofsety1",
                                        "ofsetx2", "ofsety2", "ofsetx3", "ofsety3"};

double SurfacesReal(const char* section, const char* key, const char* defaultText) {
    return LayoutReal(kMenuSurfacesPath, section, key, defaultText);
}

POINT SectionPosition(const char* path, const char* section) {
    return POINT{LayoutInt(path, section, "Xpos"), LayoutInt(path, section, "Ypos")};
}

// Needs the ids from Level1_10 to LevelDemoBoss to be consecutive; an id put between them would
// take on the start-level speeds.
bool IsStartLevelButton(int id) { return id >= B::Level1_10 && id <= B::LevelDemoBoss; }

}  // namespace

Menu::Menu() { fMenuFade = 0.0; }

Menu::~Menu() { Release(); }

// Creates the pictures in table order, then copies the places that text and hit tests need from
// the finished surfaces, so the second half must stay after the loop.
void Menu::CreatePictures(double speedApear, double speedDisapear) {
    for (const PictureRow& row : MenuPictureRows()) {
        // A row without a section has no place in the layout file and starts at the corner, like
        // the background halves that are moved as they are drawn.
        const POINT at = row.section != nullptr ? SectionPosition(kMenuSurfacesPath, row.section) : POINT{0, 0};
        auto surface = std::make_unique<MenuSurface>(at.x, at.y, row.path, speedApear, speedDisapear,
                                                     row.hasPart ? &row.part : nullptr);
        // Such a picture is there from the first frame instead of fading in.
        if (row.opaque) surface->Alpha = 255.0;
        Surfaces.push_back(std::move(surface));
        // The menu's first loading step is shown only when it is rebuilt after a game.
        if (row.loadingStep > 1 || (row.loadingStep == 1 && bReturnToMenu)) SetLoadingStep(row.loadingStep);
    }
    const MenuSurface& vsync = Picture(P::VSyncOn);
    VSyncBox = POINT{vsync.X, vsync.Y};
    PlayerPos = POINT{Picture(P::Player).X, Picture(P::Player).Y};
    PlayerChangePos = POINT{Picture(P::PlayerChange).X, Picture(P::PlayerChange).Y};

    PlayerWindowX = Picture(P::PlayerWindow).X;
    // A picture at 200 puts the rows' origin at 167.
    PlayerRowsY = Picture(P::PlayerWindow).Y - kPlayerRowsAbove;
    SliderTop = Picture(P::Slider).Y;
    SliderBottom = SliderTop + kSliderTravel;
    BestPlayersPos = SectionPosition(kMenuSurfacesPath, "BestPlayersPos");
    BestScoresPos = SectionPosition(kMenuSurfacesPath, "BestScoresPos");
}

void Menu::CreateSliders(double speedApear, double speedDisapear) {
    const PictureRow& knob = KnobPictureRow();
    // The knob must be in Surfaces before its address is taken below. One knob surface serves both
    // sliders. It is held by pointer, so its address stays good if the list grows.
    Surfaces.push_back(std::make_unique<MenuSurface>(0, 0, knob.path, speedApear, speedDisapear));
    auto value = [](const char* key) { return LayoutInt(kMenuSurfacesPath, "Regulator", key); };
    pSoundSlider = std::make_unique<Regulator>();
    pMusicSlider = std::make_unique<Regulator>();
    pSoundSlider->Init(value("XposSound"), value("YposSound"), value("MinX"), value("MaxX"), &Picture(P::Knob),
                       value("rLeft"), value("rTop"), value("rRight"), value("rBottom"));
    pMusicSlider->Init(value("XposMusic"), value("YposMusic"), value("MinX"), value("MaxX"), &Picture(P::Knob),
                       value("rLeft"), value("rTop"), value("rRight"), value("rBottom"));
    SetLoadingStep(6);
}

void Menu::CreateButtons() {
    const double speedApear = LayoutReal(kMenuButtonsPath, "SpeedApDis", "SpeedApear", "50.0");
    const double speedDisapear = LayoutReal(kMenuButtonsPath, "SpeedApDis", "SpeedDisapear", "50.0");
    for (const ButtonRow& row : MenuButtonRows()) {
        auto value = [&](const char* key) { return LayoutInt(kMenuButtonsPath, row.section, key); };
        // Place and size still come from the button's own section; the shared section supplies
        // just the two movement speeds.
        const char* speeds = IsStartLevelButton(row.id) ? kStartLevelSpeeds : row.section;
        // The main buttons have the lowest ids. They read their own animation speed and start
        // fully visible.
        const bool main = row.id < B::kMainButtons;
        MenuButtonRecord record;
        record.Xpos = value("Xpos");
        record.Ypos = value("Ypos");
        record.ButtonXpos = value("ButtonXpos");
        record.ButtonYpos = value("ButtonYpos");
        record.ButtonWidth = value("ButtonWidth");
        record.ButtonHeight = value("ButtonHeight");
        record.NormalPath = row.normal;
        record.SecondPath = row.second;
        record.HoverPath = row.hover;
        record.PixelsUp = value("PixelsUp");
        record.PixelsPress = value("PixelsPress");
        record.SpeedUp = LayoutReal(kMenuButtonsPath, speeds, "SpeedUp", "0.1");
        record.SpeedPress = LayoutReal(kMenuButtonsPath, speeds, "SpeedPress", "0.1");
        record.SpeedApear = speedApear;
        record.SpeedDisapear = speedDisapear;
        record.bIcon = row.kind == ButtonKind::Icon;
        record.DisAnim = main ? LayoutReal(kMenuButtonsPath, row.section, "DisAnim", "0.1") : kButtonAnimSpeed;
        record.bSelectable = row.kind == ButtonKind::Selectable;
        record.bHoverAnimated = row.kind == ButtonKind::HoverAnimated;
        auto button = std::make_unique<MenuButton>(record);
        if (main) button->Alpha = 255.0;
        Buttons.push_back(std::move(button));
        if (row.loadingStep > 0) SetLoadingStep(row.loadingStep);
    }
}

// Shape i belongs to row i of PageShapeRows. PageShape walks the same rows to find a page, so both
// depend on that order.
void Menu::ReadPageShapes() {
    const auto rows = PageShapeRows();
    for (std::size_t i = 0; i < rows.size(); ++i)
        for (std::size_t k = 0; k < 8; ++k)
            PageShapes[i][k] = static_cast<float>(SurfacesReal(rows[i].section, kCornerKeys[k], "0"));
    SetLoadingStep(10);
}

const std::array<float, 8>& Menu::PageShape(MenuPage page) const {
    const auto rows = PageShapeRows();
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (rows[i].page == page) return PageShapes[i];
    // A page without a row of its own gets the first row's shape.
    return PageShapes[0];
}

void Menu::PlacePlayerRows() {
    const int count = static_cast<int>(PackManager.Players.size());
    const int current = PackManager.nPlayer;
    // Keeps the current player in view. If kPlayerRows were 5, player 7 of 10 would give rows 3 to
    // 7 with the player last, and player 2 rows 0 to 4. With 3 players the end is cut to 3.
    nEndRow = std::min(current >= kPlayerRows ? current + 1 : kPlayerRows, count);
    // A list shorter than the window would give a negative start, hence the floor at 0.
    nFirstRow = std::max(nEndRow - kPlayerRows, 0);
    ShowCurrentPlayerRow();
}

void Menu::LoadHelpAnimations() {
    // DrawHelpPage picks animations by their position, so the list must be empty when this loop
    // starts; Release sees to that.
    for (const HelpAnimationRow& row : HelpAnimationRows()) {
        HelpAnimation animation;
        LoadTextureSet(&animation.Set, row.texture);
        LoadAnimation(&animation.Anim, row.section, row.prefix, row.settings);
        animation.Pos = SectionPosition(kMenuSurfacesPath, row.position);
        HelpAnimations.push_back(animation);
    }
    SetLoadingStep(12);
}

// The order matters: pictures before sliders, which need the knob; font before the controls panel,
// which gets its address; buttons before the calls that enable or select them.
bool Menu::Init() {
    // Built anew every time: whatever an earlier Init left goes first.
    Release();
    LoadTextureSet(&CursorSet, kCursorPath);
    fMenuFade = 0.0;
    bStarting = false;

    CursorAnim = kCursorFrames;
    // The constant carries a speed of 0, and the real one comes from the layout file.
    CursorAnim.AnimSpeed = SurfacesReal("Speed", "CursorSpeed", "50.0");
    const double speedApear = SurfacesReal("SpeedApDis", "SpeedApear", "50.0");
    const double speedDisapear = SurfacesReal("SpeedApDis", "SpeedDisapear", "50.0");

    CreatePictures(speedApear, speedDisapear);
    CreateSliders(speedApear, speedDisapear);
    CreateButtons();
    ReadPageShapes();
    ScoreFont.LoadFont(kFontSheet, kFontDescription);
    PlacePlayerRows();

    if (pMusic != nullptr) pMusic->SetMusicVolume(static_cast<unsigned>(nMusicVolume));
    // Both percents go in before UpdateVolumeColours, which reads them back from the sliders.
    pSoundSlider->SetPercent(nSoundVolume);
    pMusicSlider->SetPercent(nMusicVolume);
    UpdateVolumeColours();
    SetLoadingStep(11);

    LoadHelpAnimations();
    bGreenTurnForward = bBossTurnForward = true;

    if (bFirstMenuInit) {
        // The stage shown comes from the profile and is made the chosen one too, so the two agree
        // from the start. A rebuild keeps the current choice.
        TakeStageFromProfile();
        PackManager.nStage = nShownStage;
    } else if (!bDemoMode) {
        Button(B::MainOptions).bEnabled = false;  // its title look, as after a colour-depth switch
    }
    SelectStartLevelButtons();

    bFirstMenuInit = 0;
    platform::SetCursorPos(kCursorHome.x, kCursorHome.y);

    // Created once and kept through Release, but set up again on each Init, since Release has
    // emptied it.
    if (!pControlsPanel) pControlsPanel = std::make_unique<ControlsPanel>();
    pControlsPanel->Init(&ScoreFont);

    bActive = true;
    if (pMusic != nullptr) pMusic->ChangeMusic(kMenuMusicPath, true);
    // Cleared at the end because CreatePictures reads it to decide on the first loading step.
    bReturnToMenu = false;
    return true;
}

void Menu::SelectStartLevelButtons() {
    const int level = PackManager.nLevel;
    // The demo pair is set first, then the stage's own buttons. At stage 0 and level 3 Level1_7 is
    // selected. At stage 2 and level 0 this line picks it too, but the next one replaces it with
    // LevelDemoBoss, so their order counts.
    if (level < 7) SelectOnly(B::Level1_7, {B::Level1_7, B::LevelDemoBoss});
    if (level == 7 || nShownStage != 0) SelectOnly(B::LevelDemoBoss, {B::Level1_7, B::LevelDemoBoss});
    SelectStageStart(level);
}
