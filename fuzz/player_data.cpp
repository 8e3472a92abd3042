// The player data file: loaded, saved and loaded again. What the first load takes is
// within the ranges the game uses, and the save keeps all of it.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "engine/GameState.h"
#include "gamedata/PackManager.h"

namespace {

constexpr const char* kPlayerFile = "Data\\data.pfd";

// A copy of what a load took, the two global volumes included, so that it can outlive its
// PackManager and be compared with a later load.
struct Profiles {
    std::vector<std::string> players;
    std::vector<int> unlocked, last, reached;
    int current = 0;
    std::array<std::array<std::string, PackManager::kTableSize>, PackManager::kDifficulties> names;
    std::array<std::array<int, PackManager::kTableSize>, PackManager::kDifficulties> scores{};
    int music = 0, sound = 0;

    explicit Profiles(const PackManager& packs)
        : players(packs.Players),
          unlocked(packs.UnlockedStages),
          last(packs.LastStage),
          reached(packs.ReachedLevel),
          current(packs.nPlayer),
          names(packs.BestPlayers),
          scores(packs.BestScores),
          music(nMusicVolume),
          sound(nSoundVolume) {}
    // Compares member by member, so a new field joins the check once the constructor fills it.
    bool operator==(const Profiles&) const = default;
};

// An empty list passes, so CheckRanges tests the list lengths first.
bool Within(const std::vector<int>& values, int lowest, int highest) {
    for (int v : values)
        if (v < lowest || v > highest) return false;
    return true;
}

void CheckRanges(const Profiles& p) {
    const std::size_t count = p.players.size();
    FUZZ_EXPECT(count >= 1 && count <= PackManager::kMaxPlayers, "a player count the file cannot hold");
    FUZZ_EXPECT(p.unlocked.size() == count && p.last.size() == count && p.reached.size() == count,
                "player lists of different lengths");
    FUZZ_EXPECT(p.current >= 0 && static_cast<std::size_t>(p.current) < count, "a current player who does not exist");
    // Unlocked stages are a count from 1 to kStages, while the last stage is an index from 0.
    FUZZ_EXPECT(Within(p.unlocked, 1, PackManager::kStages), "unlocked stages out of range");
    FUZZ_EXPECT(Within(p.last, 0, PackManager::kStages - 1), "a last stage out of range");
    FUZZ_EXPECT(Within(p.reached, 0, PackManager::kLevelsPerStage - 1), "a reached level out of range");
    FUZZ_EXPECT(p.music >= 0 && p.music <= 100 && p.sound >= 0 && p.sound <= 100, "a volume out of range");
    for (const std::string& name : p.players)
        FUZZ_EXPECT(name.size() <= PackManager::kMaxNameLength, "a name past its buffer");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::StartInScratchFolder();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::WriteGameFile(kPlayerFile, data, size);
    // The volumes are globals that outlast an input; fixed values here keep one input's result
    // from depending on the one before.
    nMusicVolume = 50;
    nSoundVolume = 100;
    std::optional<Profiles> first;
    {
        PackManager packs;  // saves when it goes
        // Copied before the closing brace, where the destructor writes the file back.
        first.emplace(packs);
    }
    CheckRanges(*first);
    // Neither 50 nor 100, so a volume the save dropped shows: if the first load kept 50, the
    // second must bring 50 back over the 7.
    nMusicVolume = nSoundVolume = 7;
    PackManager again;
    FUZZ_EXPECT(Profiles(again) == *first, "the save lost or changed what the load took");
    return 0;
}
