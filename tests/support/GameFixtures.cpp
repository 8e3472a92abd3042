/*
 * Builds the global state that game tests need, such as sounds, input, log, settings and level
 * grids, and mostly undoes it in destructors. Levels are written as text rows and turned into grid
 * codes by SetLevel. HeroLevelTest then steps a lone hero through fStepTime, while
 * GameOnShippedData runs the whole game frame by frame through fGameFrameTime on a test clock. The
 * waiting helpers are bounded, so a condition that never comes ends in a result and not in a hang.
 */
#include "support/GameFixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <random>
#include <sstream>

#include "ImageFile.h"
#include "LevelSource.h"
#include "app/Singletons.h"
#include "engine/AssetLoader.h"
#include "engine/GameState.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Sound.h"
#include "gamedata/GameResources.h"
#include "gamedata/Level.h"
#include "gamedata/Parameters.h"
#include "gamedata/TextureTableRows.h"
#include "gameplay/Game.h"
#include "platform/audio.h"
#include "platform/clock.h"

namespace test {

GameSounds::GameSounds() {
    pMusic = new Sound("Data\\Music\\MenuMusic.ogg", 1, true);
    LoadSounds();
}

GameSounds::~GameSounds() {
    // The table holds the address of each global pointer, so the pointer itself can be nulled
    // after the delete and no later test sees a dangling sound.
    for (const SoundFile& file : kSoundFiles) {
        delete *file.global;
        *file.global = nullptr;
    }
    delete pMusic;
    pMusic = nullptr;
}

// Forgets the channels started earlier, so that only sounds played from here on are found.
PlayedSounds::PlayedSounds() { PlayingChannels.clear(); }

bool PlayedSounds::Played(const Sound* effect) const {
    // An effect that is missing or has no sample counts as not played.
    if (effect == nullptr || effect->hSample == 0) return false;
    for (const DWORD channel : PlayingChannels)
        if (platform::SampleOfChannel(channel) == effect->hSample) return true;
    return false;
}

// Counts effects, not playings: one that sounds on three channels adds 1.
int PlayedSounds::CountPlayed(std::initializer_list<Sound*> effects) const {
    int played = 0;
    for (const Sound* effect : effects) played += Played(effect) ? 1 : 0;
    return played;
}

TestControls::TestControls(bool withController) {
    // Test input is switched on and cleared before the devices are made, so no real key or stick
    // state reaches the test.
    platform::UseTestInput();
    platform::ClearTestKeys();
    platform::SetTestFocus(true);
    platform::SetTestJoystick({});
    pKeyboard = std::make_unique<platform::KeyboardDevice>(nullptr);
    pKeyboard->Acquire();
    if (withController) AttachController();
}

TestControls::~TestControls() {
    // The devices go first, while test input is still in force; real input comes back last.
    pKeyboard.reset();
    pJoystick.reset();
    platform::ClearTestKeys();
    platform::SetTestJoystick({});
    platform::AttachTestJoystick(false);
    platform::UseRealInput();
}

void TestControls::AttachController() {
    // The test joystick has to be attached before the device that opens it is made.
    platform::AttachTestJoystick(true);
    pJoystick = std::make_unique<platform::JoystickDevice>(nullptr, -1);
    pJoystick->Acquire();
}

void TestControls::Hold(int keyCode, bool down) { platform::SetTestKey(keyCode, down); }

void TestControls::ReleaseKeys() { platform::ClearTestKeys(); }

void TestControls::SetController(const platform::JoystickState& state) { platform::SetTestJoystick(state); }

ScopedLog::ScopedLog() {
    std::random_device rd;
    // A random number in the name keeps test processes that run side by side out of each other's
    // log.
    path = (std::filesystem::temp_directory_path() / ("pomka-log-" + std::to_string(rd()) + ".log")).string();
    pLog = new Log(path);
}

ScopedLog::~ScopedLog() {
    // The log is deleted before its file is removed. The error code form of remove keeps a failure
    // from throwing out of the destructor.
    delete pLog;
    pLog = nullptr;
    std::error_code ec;
    std::filesystem::remove(path, ec);
}

std::string ScopedLog::Text() const {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void LoadShippedHeroSettings() {
    GameResources resources;
    resources.LoadParameters();
    resources.LoadControls();
    AssetLoader loader;
    // The first of the common tables holds the hero's strips. One strip row can fill several
    // records, all from the same section and prefix.
    const TableRows& hero = CommonTableRows()[0];
    for (const StripRow& row : hero.rows)
        for (int i = 0; i < row.recordCount; ++i)
            ASSERT_EQ(loader.LoadAnimation(&row.records[i], row.section, row.prefix, hero.settings), S_OK) << row.prefix;
}

namespace {

// An unknown character fails the test but yields code 0, so the rest of the level is still read.
std::uint16_t CodeOf(const std::vector<levelc::CellSymbol>& symbols, char c) {
    for (const levelc::CellSymbol& symbol : symbols)
        if (symbol.symbol == c) return symbol.code;
    ADD_FAILURE() << "no cell is written '" << c << "'";
    return 0;
}

}  // namespace

// Each row holds up to three fields parted by blanks: tiles, objects and markers. Tiles must fill
// the whole width, while the other two may be short or absent and leave their remaining cells
// empty. The row ".................... ....@" has blank tiles and one object in column 4.
void SetLevel(const std::vector<std::string>& rows) {
    ASSERT_EQ(rows.size(), static_cast<std::size_t>(kLevelRows));
    Level = TileGrid{};
    ObjectGrid = LayerGrid{};
    MarkerGrid = LayerGrid{};
    for (int r = 0; r < kLevelRows; ++r) {
        std::istringstream fields(rows[static_cast<std::size_t>(r)]);
        std::string tiles, objects, markers;
        fields >> tiles >> objects >> markers;
        ASSERT_EQ(tiles.size(), static_cast<std::size_t>(kLevelColumns)) << "row " << r;
        for (int c = 0; c < kLevelColumns; ++c) {
            const auto i = static_cast<std::size_t>(c);
            // Tiles sit one cell further right and down than objects and markers: the tile of
            // column 0, row 0 is Level.At(1, 1).
            Level.At(c + 1, r + 1) = CodeOf(levelc::TileSymbols(), tiles[i]);
            if (i < objects.size()) ObjectGrid.At(c, r) = CodeOf(levelc::ObjectSymbols(), objects[i]);
            if (i < markers.size()) MarkerGrid.At(c, r) = CodeOf(levelc::MarkerSymbols(), markers[i]);
        }
    }
    // Both rebuilds come after the loops, once the grids hold the new level.
    RebuildLevelEndPoints();
    RebuildBonusBoxPoints();
}

void SetLevel(const LevelRecord& record) {
    // The loop writes tiles from cell 1 on, so without this the cells of row and column 0 would
    // keep the previous level's values.
    Level = TileGrid{};
    for (int r = 0; r < kLevelRows; ++r) {
        for (int c = 0; c < kLevelColumns; ++c) {
            Level.At(c + 1, r + 1) = record.Tile(r, c);
            ObjectGrid.At(c, r) = record.Object(r, c);
            MarkerGrid.At(c, r) = record.Marker(r, c);
        }
    }
    RebuildLevelEndPoints();
    RebuildBonusBoxPoints();
}

HeroLevelTest::HeroLevelTest() {
    LoadShippedHeroSettings();
    bDemoMode = 0;
    nWorld = 0;
    bReturnToMenu = false;
    bQuitToMenu = 0;
}

HeroLevelTest::~HeroLevelTest() {
    // The hero goes while the globals are still as the test left them.
    hero.reset();
    bDemoMode = 0;
    bReturnToMenu = false;
    bQuitToMenu = 0;
    fStepTime = 0.0;
}

void HeroLevelTest::Enter(const std::vector<std::string>& rows) {
    // The level is set here just to search its object grid; EnterAt sets it again.
    SetLevel(rows);
    int startX = 0, startY = 0;
    for (int r = 0; r < kLevelRows; ++r)
        for (int c = 0; c < kLevelColumns; ++c)
            if (ObjectGrid.At(c, r) == 5) {
                // Cells are 40 pixels wide and high, so column 4, row 12 starts the hero at (160,
                // 480). With several such cells the last one wins, and with none the start is (0,
                // 0).
                startX = c * 40;
                startY = r * 40;
            }
    EnterAt(rows, startX, startY);
}

void HeroLevelTest::EnterAt(const std::vector<std::string>& rows, int startX, int startY) {
    SetLevel(rows);
    hero = std::make_unique<Hero>();
    // The start position is given before Init, which begins the hero's life on the level.
    hero->StartX = startX;
    hero->StartY = startY;
    hero->Init();
}

void HeroLevelTest::Step(double dt) {
    fStepTime = dt;
    hero->Update();
    // Draw follows with pass 0, which advances animations, so a step covers both movement and
    // animation.
    bDrawPass = 0;
    hero->Draw(0, 1);
}

void HeroLevelTest::Frame(double frameTime) {
    // A frame is cut into steps as the game cuts it, so long frames do not become one large step.
    for (double dt : CutFrameIntoSteps(frameTime)) Step(dt);
}

bool HeroLevelTest::Land(double frameTime) {
    for (int frame = 0; frame < 5000 && bHeroAppearing; ++frame) Frame(frameTime);
    return !bHeroAppearing;
}

namespace {

const std::vector<std::string> kFloorLevel = {
    "....................", "....................", "....................", "....................",
    "....................", "....................", "....................", "....................",
    "....................", "....................", "....................", "....................",
    ".................... ....@", "####################",
};

}  // namespace

GameOnShippedData::GameOnShippedData() {
    // The game start shows its loading steps through the screen drawer.
    g_Screen.Create();
    // A test clock keeps the run independent of real time.
    platform::UseTestClock(kClock);
    nDifficulty = 1;
    bDemoMode = 0;
    nWorld = 0;
    nScore = 0;
    nLives = 10;
    bLevelComplete = 0;
    bGameOver = 0;
    bFirstLevel = 0;
    SetLevel(kFloorLevel);
}

GameOnShippedData::~GameOnShippedData() {
    // The game releases what it holds before the screen drawer goes.
    game.ReleaseAll();
    g_Screen.Destroy();
    platform::UseRealClock();
    bLevelComplete = 0;
    bBossLevel = 0;
    bDemoMode = 0;
    bReturnToMenu = false;
    bQuitToMenu = 0;
}

void GameOnShippedData::Frames(int count, double frameTime) {
    for (int i = 0; i < count; ++i) {
        // Set before every update, so a change made during one frame does not carry into the next.
        fGameFrameTime = frameTime;
        game.Update();
    }
}

bool GameOnShippedData::FramesUntil(const std::function<bool()>& done, int limit) {
    for (int i = 0; i < limit; ++i) {
        if (done()) return true;
        Frames(1);
    }
    return done();
}

void GameOnShippedData::Land() {
    for (int i = 0; i < 2000 && bHeroAppearing; ++i) Frames(1);
    ASSERT_EQ(bHeroAppearing, 0);
}

void GameOnShippedData::Arrive() {
    Land();
    for (int i = 0; i < 300; ++i) {
        bool landed = true;
        // Every monster must have arrived and stand on the ground in the same frame; a level
        // without monsters passes at once.
        for (std::size_t m = 0; m < game.Monsters.size(); ++m)
            landed = landed && game.Monsters[m]->bArrived && game.Monsters[m]->OnGround;
        if (landed) return;
        Frames(1);
    }
    FAIL() << "the monsters did not land";
}

void GameOnShippedData::Freeze(Monster& monster) {
    // Filling the level to its maximum leaves the freezing itself to the game's own update,
    // checked two frames later.
    monster.FreezeLevel = monster.Freeze_Max;
    Frames(2);
    ASSERT_EQ(monster.bFrozen, 1);
}

std::vector<std::uint32_t> GameOverScenery::Render(bool withGame) {
    // With no time passing, two renders in a row show the same scenery, and what differs between
    // them comes from the game's drawing.
    fGameFrameTime = 0.0;
    device->Clear();
    world.Draw();
    if (withGame) game.Draw();
    return device->Frame();
}

void GameOverScenery::Keep(const std::vector<std::uint32_t>& frame, const std::string& name) { KeepFrame(frame, name); }

int GameOverScenery::ChangedAround(const std::vector<std::uint32_t>& scenery, const std::vector<std::uint32_t>& frame,
                                   int x, int y, int radius) {
    int changed = 0;
    // The square runs from x - radius up to but not including x + radius, cut to the frame: x = 10
    // with radius 40 covers columns 0 to 49.
    for (int py = std::max(y - radius, 0); py < std::min(y + radius, 600); ++py)
        for (int px = std::max(x - radius, 0); px < std::min(x + radius, 800); ++px)
            if (PixelAt(frame, px, py) != PixelAt(scenery, px, py)) ++changed;
    return changed;
}

}  // namespace test
