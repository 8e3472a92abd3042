// The parameter loader: every settings file the game reads at a game start is the
// input (each name a link to it, so each finds its own sections in it), read into the
// parameter blocks, the play controls and the hero's animation records. Then the hero
// enters a flat level with those parameters: whatever the file says, the entry ends,
// in bounded game time, on his start cell.

#include <cstddef>
#include <cstdint>
#include <set>
#include <string>

#include "FuzzSupport.h"
#include "engine/AssetLoader.h"
#include "engine/GameState.h"
#include "engine/Sound.h"
#include "gamedata/Controls.h"
#include "gamedata/GameResources.h"
#include "gamedata/Level.h"
#include "gamedata/ParameterTable.h"
#include "gamedata/TextureTableRows.h"
#include "hero/Hero.h"

namespace {

constexpr const char* kInput = "input.ini";
constexpr int kStartX = 160;
constexpr int kStartY = 480;  // the start cell sits on the floor of the bottom row
// The entry ends within six seconds of game time; a little more for the last steps.
constexpr double kEntryTime = 520.0;

std::set<std::string> SettingsFiles() {
    std::set<std::string> files = {kControlsPath};
    for (const ParameterKey& key : ParameterKeys()) files.insert(key.settingsPath);
    return files;
}

// The hero's animation records; every other table reads its records the same way.
void LoadTheHerosRecords() {
    AssetLoader loader;
    const TableRows& hero = CommonTableRows()[0];
    for (const StripRow& row : hero.rows)
        for (int i = 0; row.records != nullptr && i < row.recordCount; ++i)
            loader.LoadAnimation(&row.records[i], row.section, row.prefix, hero.settings);
}

void EnterTheFlatLevel() {
    Level = TileGrid{};
    for (int c = 1; c <= kLevelColumns; ++c) Level.At(c, kLevelRows) = kBlockCell;
    Hero hero;
    hero.StartX = kStartX;
    hero.StartY = kStartY;
    hero.Init();
    double time = 0.0;
    for (; bHeroAppearing && time <= kEntryTime; time += 1.0) {
        fStepTime = 1.0;
        hero.Update();
    }
    FUZZ_EXPECT(!bHeroAppearing, "the entry flight never ended");
    FUZZ_EXPECT(hero.OnGround && hero.FootY == kStartY + kCellSize && hero.posx == kStartX + 20,
                "the entry ended off the start cell");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::StartInScratchFolder();
    for (const std::string& file : SettingsFiles()) fuzz::LinkGameFile(file, kInput);
    // The hero plays his sounds: silent ones, as without sound files.
    pMusic = new Sound("Data\\Music\\MenuMusic.ogg", 1, true);
    LoadSounds();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::WriteGameFile(kInput, data, size);
    GameResources resources;
    resources.LoadParameters();
    resources.LoadControls();
    LoadTheHerosRecords();
    EnterTheFlatLevel();
    return 0;
}
