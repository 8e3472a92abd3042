// Level packs through the PackManager: the input is the first Easy stage and the
// attract demo's pack. Every level query answers for levels that exist, and the grids
// and point lists of whatever level is current are built without reading past it.

#include <cstddef>
#include <cstdint>

#include "FuzzSupport.h"
#include "engine/GameState.h"
#include "gamedata/Level.h"
#include "gamedata/PackManager.h"

namespace {

constexpr const char* kStage = "Packs\\Easy\\Stage0.lvk";

// The current level's layers and point lists, as a level start builds them.
void BuildTheLevel(const PackManager& packs) {
    Level = packs.BuildTileGrid();
    ObjectGrid = packs.BuildObjectGrid();
    MarkerGrid = packs.BuildMarkerGrid();
    RebuildLevelEndPoints();
    RebuildBonusBoxPoints();
    for (int r = 0; r <= kLevelRows + 1; ++r)
        for (int c = 0; c <= kLevelColumns + 1; ++c) {
            BlockAt(Level, c, r);
            if (TileGrid::InPlayfield(c, r)) AutoTileIndex(Level, c, r);
        }
    packs.GetWorld();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::StartInScratchFolder();
    fuzz::LinkGameFile("Packs\\ForDemo.lvk", "Packs/Easy/Stage0.lvk");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::WriteGameFile(kStage, data, size);
    nDifficulty = 0;
    bDemoMode = 0;
    PackManager packs;
    const std::size_t levels = packs.StageLevels[0].empty() ? 0 : packs.StageLevels[0][0].size();
    FUZZ_EXPECT(levels * LevelRecord::kByteSize <= size, "more levels than the file holds");
    FUZZ_EXPECT(packs.DemoLevels.size() == levels, "the demo pack reads otherwise than the stage");

    for (int stage : {-1, 0, 1}) {
        for (int level : {-1, 0, 1, static_cast<int>(levels) - 1, static_cast<int>(levels), 1 << 20}) {
            const bool exists = stage == 0 && level >= 0 && static_cast<std::size_t>(level) < levels;
            FUZZ_EXPECT(packs.SelectLevel(stage, level) == exists, "a level selected that does not exist");
            packs.IsLastLevel();
            packs.IsFirstLevel();
            BuildTheLevel(packs);
            packs.NextLevel(true);
            BuildTheLevel(packs);
        }
    }
    // Walk the whole stage as a game does, then the demo's levels round.
    packs.SelectLevel(0, 0);
    for (std::size_t i = 0; i <= levels && !packs.IsLastLevel(); ++i) packs.NextLevel(true);
    BuildTheLevel(packs);
    bDemoMode = 1;
    for (std::size_t i = 0; i <= levels + 1; ++i) {
        BuildTheLevel(packs);
        packs.NextDemoLevel(true);
    }
    bDemoMode = 0;
    return 0;
}
