/*
 * Reads the stage packs, demo levels and music list into memory once, then answers questions about
 * the current level from that memory. Construction sorts the stage paths before their packs are
 * read, so a path and its pack share one index, and loads the player profiles last; destruction
 * saves them. GetWorld, IsLastLevel and the grid builders go through CurrentLevel or CurrentPack,
 * which turn the difficulty, stage and level numbers into a pointer or null. nDifficulty and
 * bDemoMode live outside the object, so changing either one changes which level is current.
 */
#include "gamedata/PackManager.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "engine/GameState.h"
#include "engine/Log.h"
#include "gamedata/ByteStream.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "platform/profile.h"

namespace {

constexpr const char* kDemoPackPath = "Packs\\ForDemo.lvk";
// A pack of 22 levels is 37 KB; one of 1 MB would hold over 600.
constexpr std::size_t kMaxPackBytes = 1 << 20;
constexpr std::array<const char*, PackManager::kDifficulties> kPackFolders = {
    "Packs\\Easy\\", "Packs\\Normal\\", "Packs\\Hard\\"};

constexpr const char* kMusicFolder = "Data\\Music";
constexpr const char* kFirstTrack = "Data\\Music\\gameplay1.ogg";
// Tracks of the menu and the bosses, and the first track, which leads the list anyway.
// Compared with letter case, as the names have always been spelt.
constexpr std::array<const char*, 5> kNotGameplayMusic = {
    "menumusic.ogg", "MenuMusic.ogg", "bossmusic.ogg", "BossMusic.ogg", "gameplay1.ogg"};

}  // namespace

// Sorts in place: after pass i, paths[i] is the smallest of those left. The position becomes the
// stage number, so "10.lvk" would come before "2.lvk", because '1' is below '2'.
void SortStagePaths(std::vector<std::string>& paths) {
    // std::string compares its bytes as unsigned characters, as strcmp does.
    for (std::size_t i = 0; i < paths.size(); ++i)
        for (std::size_t j = i + 1; j < paths.size(); ++j)
            if (paths[i].compare(paths[j]) > 0) std::swap(paths[i], paths[j]);
}

std::vector<LevelRecord> ReadLevelPack(const std::string& gamePath) {
    const std::vector<std::uint8_t> bytes =
        platform::ReadWholeFile(gamePath, kMaxPackBytes).value_or(std::vector<std::uint8_t>{});
    ByteReader in(bytes);
    const auto magic = in.Uint32();
    in.Uint32();  // not used
    const auto counted = in.Uint32();
    std::vector<LevelRecord> levels;
    // A missing file has become an empty byte list by now, so it has no magic to read and gives no
    // levels.
    if (!magic || *magic != kLevelPackMagic || !counted) return levels;

    // A header may count more levels than the file holds: only whole records are read.
    levels.resize(std::min<std::size_t>(*counted, in.Remaining() / LevelRecord::kByteSize));
    // A file of 37324 bytes leaves 37312 after the header, which is 22 records of 1696 bytes; a
    // header count of 30 still gives 22. The list is sized to whole records, so the fallback to 0
    // does not come into play.
    for (LevelRecord& level : levels)
        for (std::uint16_t& value : level.values) value = in.Uint16().value_or(0);
    return levels;
}

PackManager::PackManager() {
    nPlayer = 0;

    nMusicVolume = platform::ProfileGetInt(kConfigSection, "DefaultVolume", 50, kConfigPath);

    DemoLevels = ReadLevelPack(kDemoPackPath);

    for (int d = 0; d < kDifficulties; ++d) {
        const std::string folder = kPackFolders[d];
        for (const std::string& name : platform::ListFiles(folder, ".lvk")) StagePaths[d].push_back(folder + name);
        SortStagePaths(StagePaths[d]);
    }

    // Goes in without a look at the disk, so the list has at least this entry after construction.
    MusicList.push_back(kFirstTrack);
    for (const std::string& name : platform::ListFiles(kMusicFolder, ".ogg")) {
        const bool excluded = std::find(kNotGameplayMusic.begin(), kNotGameplayMusic.end(), name) !=
                              kNotGameplayMusic.end();
        if (!excluded) MusicList.push_back(std::string(kMusicFolder) + "\\" + name);
    }

    // A file that is not a pack still counts as a stage, an empty one.
    for (int d = 0; d < kDifficulties; ++d)
        for (const std::string& path : StagePaths[d]) StageLevels[d].push_back(ReadLevelPack(path));

    nStage = 0;
    nLevel = 0;

    LoadProfiles();
}

PackManager::~PackManager() { SaveProfiles(); }

const std::vector<LevelRecord>* PackManager::CurrentPack() const {
    if (nDifficulty < 0 || nDifficulty >= kDifficulties) return nullptr;
    const auto& packs = StageLevels[static_cast<std::size_t>(nDifficulty)];
    if (nStage < 0 || static_cast<std::size_t>(nStage) >= packs.size()) return nullptr;
    return &packs[static_cast<std::size_t>(nStage)];
}

// In the demo the index applies to DemoLevels alone. Only when no demo levels were loaded does the
// demo fall through to the pack level.
const LevelRecord* PackManager::CurrentLevel() const {
    if (bDemoMode && !DemoLevels.empty()) {
        if (nDemoLevel < 0 || static_cast<std::size_t>(nDemoLevel) >= DemoLevels.size()) return nullptr;
        return &DemoLevels[static_cast<std::size_t>(nDemoLevel)];
    }
    const auto* pack = CurrentPack();
    if (pack == nullptr || nLevel < 0 || static_cast<std::size_t>(nLevel) >= pack->size()) return nullptr;
    return &(*pack)[static_cast<std::size_t>(nLevel)];
}

bool PackManager::HasLevel(int stage, int level) const {
    if (nDifficulty < 0 || nDifficulty >= kDifficulties) return false;
    const auto& packs = StageLevels[static_cast<std::size_t>(nDifficulty)];
    // A negative number turns into a huge unsigned one (-1 into 4294967295), so one comparison
    // rejects both ends of the range.
    const auto s = static_cast<unsigned>(stage);
    return s < packs.size() && static_cast<unsigned>(level) < packs[s].size();
}

bool PackManager::SelectLevel(int stage, int level) {
    if (!HasLevel(stage, level)) return false;
    const auto s = static_cast<unsigned>(stage);

    // Starting a stage, or reaching it from the end of the one before, unlocks it.
    if (IsPlayer(nPlayer)) {
        const auto p = static_cast<std::size_t>(nPlayer);
        // UnlockedStages holds a count, not an index: reaching stage 2 stores 3. Going back to a
        // lower stage leaves both lists alone.
        if (static_cast<unsigned>(UnlockedStages[p]) < s + 1) {
            UnlockedStages[p] = stage + 1;
            ReachedLevel[p] = 0;
        }
    }
    nLevel = level;
    nStage = stage;
    return true;
}

// Steps within the current stage only. The result is true even on the last level, where nLevel
// stays put, so the end has to be asked of IsLastLevel.
bool PackManager::NextLevel(bool advance) {
    const auto* pack = CurrentPack();
    if (advance && pack != nullptr && nLevel >= 0 && static_cast<std::size_t>(nLevel) + 1 < pack->size()) nLevel += 1;
    return true;
}

bool PackManager::IsLastLevel() const {
    const auto* pack = CurrentPack();
    // With no such pack, or an empty one, no level follows.
    if (pack == nullptr || pack->empty()) return true;
    // With 22 levels, level 21 is the last. The check for an empty pack must come first, as size()
    // - 1 would wrap round to a huge number.
    return static_cast<unsigned>(nLevel) >= pack->size() - 1;
}

bool PackManager::IsFirstLevel() const { return nStage == 0 && nLevel == 0; }

unsigned PackManager::GetWorld() const {
    const LevelRecord* level = CurrentLevel();
    return level != nullptr ? level->World() : 0;
}

int PackManager::GetPlayableWorld() const {
    const unsigned world = GetWorld();
    if (world <= 3) return static_cast<int>(world);
    LogPrintf(pLog, "The level's world %u is not one of the worlds 0 to 3: world 0 is used\n", world);
    return 0;
}

void PackManager::NextDemoLevel(bool advance) {
    if (!advance) {
        nDemoLevel = 0;
        return;
    }
    nDemoLevel += 1;
    if (nDemoLevel < 0 || static_cast<std::size_t>(nDemoLevel) >= DemoLevels.size()) nDemoLevel = 0;
}

TileGrid PackManager::BuildTileGrid() const {
    TileGrid grid;
    if (const LevelRecord* level = CurrentLevel()) {
        // The border shifts each cell by one: record cell (0, 0) lands at At(1, 1) and cell (13,
        // 19) at At(20, 14). At takes the column first, Value the row.
        for (int r = 0; r < kLevelRows; ++r)
            for (int c = 0; c < kLevelColumns; ++c) grid.At(c + 1, r + 1) = level->Value(LevelRecord::kTileLayer, r, c);
    }
    return grid;
}

LayerGrid PackManager::BuildObjectGrid() const { return BuildLayerGrid(LevelRecord::kObjectLayer); }

LayerGrid PackManager::BuildMarkerGrid() const { return BuildLayerGrid(LevelRecord::kMarkerLayer); }

// Unlike the tile grid, this layout has no border shift: record cell (13, 19) lands at At(19, 13).
LayerGrid PackManager::BuildLayerGrid(std::size_t layer) const {
    LayerGrid grid;
    if (const LevelRecord* level = CurrentLevel()) {
        for (int r = 0; r < kLevelRows; ++r)
            for (int c = 0; c < kLevelColumns; ++c) grid.At(c, r) = level->Value(layer, r, c);
    }
    return grid;
}
