// The player data file Data\data.pfd: players and their progress, the three high-score
// tables and the two volumes, kept from one run to the next.
//
// Layout, little-endian, no gaps: a 20-byte header ("PF", two zero bytes; 16; the
// bytes 10, the number of Easy packs, 1, 1; the music and the sound volume as int32);
// 30 score entries (Easy 0-9, Normal 0-9, Hard 0-9: a length byte, the name, an int32
// score); a player count byte and that many players (a length byte, the name, the
// unlocked-stage count, the last stage and the reached level as bytes); the current
// player as int32 and a final byte 1.
//
// The reader trusts no length or count: it takes every field that is whole and valid,
// brings progress into the range the game can use and keeps the defaults for the rest.
// The writer never touches the old file until the new one is complete and on the disk.

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/GameState.h"
#include "gamedata/ByteStream.h"
#include "gamedata/PackManager.h"
#include "platform/files.h"

namespace {

constexpr const char* kPlayerDataPath = "Data\\data.pfd";
// The largest file the game writes, 127 players and every name 100 bytes, is 16 KB.
constexpr std::size_t kMaxPlayerDataBytes = 64 << 10;
constexpr std::uint32_t kPlayerDataMagic = 0x4650;
constexpr std::size_t kHeaderSize = 20;
constexpr const char* kEmptyTableName = "NONAME";
constexpr const char* kDefaultPlayer = "ANONYMOUS";

// A new player: stage 0 unlocked, last started stage 1, no level reached.
constexpr int kNewUnlockedStages = 1;
constexpr int kNewLastStage = 1;
constexpr int kNewReachedLevel = 0;

bool IsVolume(std::int32_t value) { return value >= 0 && value <= 100; }

// A progress byte as the file stores it, brought into the range the game can use: the
// new player's value below it, the highest value above it.
int ProgressValue(int value, int lowest, int highest, int fallback) {
    return value < lowest ? fallback : std::min(value, highest);
}

}  // namespace

bool PackManager::IsPlayer(int index) const {
    if (index < 0) return false;
    const auto i = static_cast<std::size_t>(index);
    return i < Players.size() && i < UnlockedStages.size() && i < ReachedLevel.size() && i < LastStage.size();
}

void PackManager::SetDefaultProfiles() {
    Players.assign(1, kDefaultPlayer);
    UnlockedStages.assign(1, kNewUnlockedStages);
    LastStage.assign(1, kNewLastStage);
    ReachedLevel.assign(1, kNewReachedLevel);
    nPlayer = 0;
}

bool PackManager::WriteProfiles() const {
    ByteWriter out;
    out.Int32(static_cast<std::int32_t>(kPlayerDataMagic));
    out.Int32(16);
    out.Byte(10);
    out.Byte(static_cast<int>(StagePaths[0].size() & 0xFF));
    out.Byte(1);
    out.Byte(1);
    out.Int32(nMusicVolume);
    out.Int32(nSoundVolume);

    for (int d = 0; d < kDifficulties; ++d) {
        for (int i = 0; i < kTableSize; ++i) {
            out.Name(BestPlayers[d][i], kMaxNameLength);
            out.Int32(BestScores[d][i]);
        }
    }

    // Only players with all their progress are written (a name being typed in the menu
    // has none yet), and no more than the count byte holds.
    std::size_t count = 0;
    while (count < kMaxPlayers && IsPlayer(static_cast<int>(count))) ++count;
    out.Byte(static_cast<int>(count));
    for (std::size_t i = 0; i < count; ++i) {
        out.Name(Players[i], kMaxNameLength);
        out.Byte(UnlockedStages[i]);
        out.Byte(LastStage[i]);
        out.Byte(ReachedLevel[i]);
    }
    out.Int32(nPlayer >= 0 && static_cast<std::size_t>(nPlayer) < count ? nPlayer : 0);
    out.Byte(1);

    return platform::ReplaceFile(kPlayerDataPath, out.bytes);
}

void PackManager::LoadProfiles() {
    for (int d = 0; d < kDifficulties; ++d) {
        BestPlayers[d].fill(kEmptyTableName);
        BestScores[d].fill(0);
    }

    const std::vector<std::uint8_t> bytes =
        platform::ReadWholeFile(kPlayerDataPath, kMaxPlayerDataBytes).value_or(std::vector<std::uint8_t>{});
    ByteReader in(bytes);
    const auto magic = in.Int32();
    if (bytes.size() < kHeaderSize || static_cast<std::uint32_t>(*magic) != kPlayerDataMagic) {
        // No file, a short one or another kind of file: start from the defaults and
        // write them at once.
        SetDefaultProfiles();
        WriteProfiles();
        return;
    }

    in.Int32();
    for (int i = 0; i < 4; ++i) in.Byte();
    const auto music = in.Int32();
    const auto sound = in.Int32();
    if (IsVolume(*music)) nMusicVolume = *music;
    if (IsVolume(*sound)) nSoundVolume = *sound;

    Players.clear();
    UnlockedStages.clear();
    ReachedLevel.clear();
    LastStage.clear();
    bool whole = true;
    for (int d = 0; d < kDifficulties && whole; ++d) {
        for (int i = 0; i < kTableSize && whole; ++i) {
            const auto name = in.Name(kMaxNameLength);
            const auto score = in.Int32();
            whole = name && score;
            if (whole) {
                BestPlayers[d][i] = *name;
                BestScores[d][i] = *score;
            }
        }
    }

    // The count is a signed byte: a negative one names no player.
    const auto count = whole ? in.SignedByte() : std::nullopt;
    for (int i = 0; count && i < *count; ++i) {
        const auto name = in.Name(kMaxNameLength);
        const auto unlocked = in.SignedByte();
        const auto last = in.SignedByte();
        const auto reached = in.SignedByte();
        if (!name || !unlocked || !last || !reached) break;
        Players.push_back(*name);
        UnlockedStages.push_back(ProgressValue(*unlocked, 1, kStages, kNewUnlockedStages));
        LastStage.push_back(ProgressValue(*last, 0, kStages - 1, kNewLastStage));
        ReachedLevel.push_back(ProgressValue(*reached, 0, kLevelsPerStage - 1, kNewReachedLevel));
    }
    const bool allPlayers = count && Players.size() == static_cast<std::size_t>(std::max(*count, 0));
    std::int32_t current = 0;
    if (allPlayers) current = in.Int32().value_or(0);
    in.Byte();  // the final byte means nothing

    if (Players.empty()) {
        SetDefaultProfiles();
        return;
    }
    nPlayer = current >= 0 && static_cast<std::size_t>(current) < Players.size() ? current : 0;
}

void PackManager::SaveProfiles() {
    // The level the game stands at raises the current player's reached level; a replay
    // of an earlier level must not take the progress away.
    if (IsPlayer(nPlayer)) {
        int& reached = ReachedLevel[static_cast<std::size_t>(nPlayer)];
        reached = std::max(reached, nLevel);
    }
    WriteProfiles();
}

bool PackManager::AddPlayer(const std::string& name) {
    if (name.empty() || Players.size() >= kMaxPlayers) return false;
    for (const std::string& other : Players)
        if (other == name) return false;
    Players.push_back(name);
    UnlockedStages.push_back(kNewUnlockedStages);
    ReachedLevel.push_back(kNewReachedLevel);
    LastStage.push_back(kNewLastStage);
    nPlayer = static_cast<int>(Players.size()) - 1;
    nLevel = 0;
    return true;
}

void PackManager::DeletePlayer() {
    if (nPlayer >= 0) {
        const auto i = static_cast<std::ptrdiff_t>(nPlayer);
        for (auto* list : {&UnlockedStages, &ReachedLevel, &LastStage})
            if (i < static_cast<std::ptrdiff_t>(list->size())) list->erase(list->begin() + i);
        if (i < static_cast<std::ptrdiff_t>(Players.size())) Players.erase(Players.begin() + i);
    }
    nPlayer = std::min(nPlayer, static_cast<int>(Players.size()) - 1);
    if (nPlayer < 0) nPlayer = 0;
}

void PackManager::SelectPlayer(int index) { nPlayer = index; }

void PackManager::InsertScore(int difficulty, int score, const std::string& name) {
    if (difficulty < 0 || difficulty >= kDifficulties) return;
    auto& names = BestPlayers[static_cast<std::size_t>(difficulty)];
    auto& scores = BestScores[static_cast<std::size_t>(difficulty)];
    int p = 0;
    while (p < kTableSize && scores[p] >= score) ++p;
    if (p == kTableSize) return;
    for (int i = kTableSize - 1; i > p; --i) {
        names[i] = names[i - 1];
        scores[i] = scores[i - 1];
    }
    names[p] = name;
    scores[p] = score;
}
