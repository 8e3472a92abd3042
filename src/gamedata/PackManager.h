#pragma once
// Every level of the game in memory: the stage packs of the three difficulties, the
// attract-demo levels and the gameplay playlist, read once when the object is built;
// the current place in the game and the level-flow questions; and the players, their
// progress, the high-score tables and the volumes of the player data file, read at
// construction and written by the destructor.
//
// The object reads everything relative to the working directory at the moment it is
// built, so a test builds one in a scratch folder.

#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "gamedata/Level.h"
#include "gamedata/LevelRecord.h"

class PackManager {
public:
    static constexpr int kDifficulties = 3;      // Easy, Normal, Hard
    static constexpr int kTableSize = 10;        // entries of a high-score table
    // The player data file stores the player count in a signed byte.
    static constexpr std::size_t kMaxPlayers = 127;
    // The file passes every name through a buffer of this size.
    static constexpr std::size_t kMaxNameLength = 100;
    // The progress a player can have: a difficulty has five stages of 22 levels.
    static constexpr int kStages = 5;
    static constexpr int kLevelsPerStage = 22;

    PackManager();
    ~PackManager();
    PackManager(const PackManager&) = delete;
    PackManager& operator=(const PackManager&) = delete;

    // Level flow. A stage or level that does not exist is never current for long: the
    // queries below answer for it as for the end of the game (no next level, world 0,
    // empty grids) instead of reading past the packs.
    bool SelectLevel(int stage, int level);
    // Whether the current difficulty has that stage with that level in it.
    bool HasLevel(int stage, int level) const;
    bool NextLevel(bool advance);
    bool IsLastLevel() const;
    bool IsFirstLevel() const;
    unsigned GetWorld() const;
    // The world of the current level as the game plays it: 0 to 3. A pack may hold any
    // number there; one outside the four worlds is logged and played as world 0, so
    // that nothing indexes past the tables of the worlds.
    int GetPlayableWorld() const;
    void NextDemoLevel(bool advance);

    // The current level's layers in the grids' layouts (the tile layer inside the
    // border of Level), handed over by value; all zero when there is no such level.
    TileGrid BuildTileGrid() const;
    LayerGrid BuildObjectGrid() const;
    LayerGrid BuildMarkerGrid() const;

    // Player data (PlayerData.cpp).
    void LoadProfiles();
    void SaveProfiles();
    // False, changing nothing, for an empty or taken name or when the list is full.
    bool AddPlayer(const std::string& name);
    void DeletePlayer();
    void SelectPlayer(int index);
    void InsertScore(int difficulty, int score, const std::string& name);

    int nLevel = 0;
    int nStage = 0;
    std::array<std::array<std::string, kTableSize>, kDifficulties> BestPlayers;
    std::array<std::array<int, kTableSize>, kDifficulties> BestScores{};
    std::vector<std::string> Players;
    std::vector<int> UnlockedStages;
    std::vector<int> ReachedLevel;
    std::vector<int> LastStage;
    int nPlayer = 0;
    std::array<std::vector<std::string>, kDifficulties> StagePaths;
    std::vector<std::string> MusicList;
    std::array<std::vector<std::vector<LevelRecord>>, kDifficulties> StageLevels;
    std::vector<LevelRecord> DemoLevels;
    int nDemoLevel = 0;

private:
    // The pack of the current difficulty and stage, or null when there is none.
    const std::vector<LevelRecord>* CurrentPack() const;
    // The demo level in the attract demo, else the current pack level; null when the
    // current stage or level does not exist.
    const LevelRecord* CurrentLevel() const;
    // One layer of the current level (LevelRecord::kObjectLayer or kMarkerLayer) in the
    // layout of ObjectGrid.
    LayerGrid BuildLayerGrid(std::size_t layer) const;
    // Whether the player lists have an entry `index` in all four of them.
    bool IsPlayer(int index) const;
    void SetDefaultProfiles();
    bool WriteProfiles() const;
};

// Sorts pack paths by a byte-wise comparison of the whole strings, the way the packs
// have always been ordered into stages.
void SortStagePaths(std::vector<std::string>& paths);

// The whole records of a pack file: none when it is missing, not a pack or far larger
// than any pack (over 1 MB), and no more than the file really holds whatever its
// header counts.
std::vector<LevelRecord> ReadLevelPack(const std::string& gamePath);
