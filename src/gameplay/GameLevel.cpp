// Building a level from its object layer: what a level reset deletes and keeps, which
// monster resources are loaded, and the clock, monsters, boss and hero start that the
// layer's codes place.

#include <cstdint>

#include "engine/GameState.h"
#include "engine/Log.h"
#include "engine/Sound.h"
#include "gamedata/GameResources.h"
#include "gamedata/Level.h"
#include "gamedata/TextureTables.h"
#include "gameplay/EffectLists.h"
#include "gameplay/Game.h"
#include "gameplay/RuleGlobals.h"
#include "hero/Hero.h"
#include "monsters/BirdMonster.h"
#include "monsters/DogMonster.h"
#include "monsters/GreenMonster.h"
#include "monsters/RedMonster.h"
#include "monsters/TuskMonster.h"

namespace {

constexpr std::uint16_t kHeroStartCode = 5;

// The monsters in the order of their MonsterKind, then the bosses.
enum class Placed { Red, Green, Dog, Bird, Tusk, Tornado, Bomber, BossBag, BossTeapot, BossBalloon, BossMask };
static_assert(static_cast<int>(Placed::Bomber) == MonsterKind::Bomber);

// What a code of the object layer places. Even codes face right (1), odd ones left (0);
// the flags are the kind's variants in the order its constructor takes them: Red
// bRollOnSlopes, bRollAtHero; Green bAttackDown; Dog bHunter, bWanderer; Bomber
// bHunter, bWallHops, bWanderer. A boss has neither. Codes not listed place nothing.
struct ObjectCode {
    std::uint16_t code;
    Placed object;
    int facing;
    int flags[3];
};

constexpr ObjectCode kObjectCodes[] = {
    {6, Placed::Red, 1, {0, 0}},
    {7, Placed::Red, 0, {0, 0}},
    {8, Placed::Red, 1, {1, 0}},
    {9, Placed::Red, 0, {1, 0}},
    {28, Placed::Red, 1, {1, 1}},
    {29, Placed::Red, 0, {1, 1}},
    {10, Placed::Green, 1, {0}},
    {11, Placed::Green, 0, {0}},
    {12, Placed::Green, 1, {1}},
    {13, Placed::Green, 0, {1}},
    {14, Placed::Dog, 1, {0, 0}},
    {15, Placed::Dog, 0, {0, 0}},
    {16, Placed::Dog, 1, {1, 0}},
    {17, Placed::Dog, 0, {1, 0}},
    {38, Placed::Dog, 1, {1, 1}},
    {39, Placed::Dog, 0, {1, 1}},
    {18, Placed::Bird, 1, {}},
    {19, Placed::Bird, 0, {}},
    {20, Placed::Tusk, 1, {}},
    {21, Placed::Tusk, 0, {}},
    {22, Placed::Tornado, 1, {}},
    {23, Placed::Tornado, 0, {}},
    {24, Placed::Bomber, 1, {0, 0, 0}},
    {25, Placed::Bomber, 0, {0, 0, 0}},
    {26, Placed::Bomber, 1, {1, 0, 0}},
    {27, Placed::Bomber, 0, {1, 0, 0}},
    {42, Placed::Bomber, 1, {1, 1, 0}},
    {43, Placed::Bomber, 0, {1, 1, 0}},
    {40, Placed::Bomber, 1, {1, 0, 1}},
    {41, Placed::Bomber, 0, {1, 0, 1}},
    {31, Placed::BossBag, 0, {}},
    {33, Placed::BossTeapot, 0, {}},
    {35, Placed::BossBalloon, 0, {}},
    {37, Placed::BossMask, 0, {}},
};

const ObjectCode* FindObjectCode(std::uint16_t code) {
    for (const ObjectCode& entry : kObjectCodes)
        if (entry.code == code) return &entry;
    return nullptr;
}

// The four bosses in the order of their MonsterKindLoaded entries, with their life and
// the most minions they throw at once, by difficulty (Easy, Normal, Hard).
struct BossRow {
    Placed boss;
    const char* name;
    int loadedEntry;
    int kind;
    int life[3];
    int minions[3];
};

constexpr BossRow kBossRows[] = {
    {Placed::BossBag, "Bag", LoadedKind::BossBag, MonsterKind::BossBag, {4, 6, 6}, {3, 4, 5}},
    {Placed::BossTeapot, "Teapot", LoadedKind::BossTeapot, MonsterKind::BossTeapot, {4, 6, 6}, {2, 3, 3}},
    {Placed::BossBalloon, "Balloon", LoadedKind::BossBalloon, MonsterKind::BossBalloon, {4, 6, 6}, {2, 3, 4}},
    {Placed::BossMask, "Mask", LoadedKind::BossMask, MonsterKind::BossMask, {4, 6, 6}, {1, 1, 2}},
};

// The boss row of a placed object, or null for a monster.
const BossRow* BossRowOf(Placed object) {
    for (const BossRow& row : kBossRows)
        if (row.boss == object) return &row;
    return nullptr;
}

// The monster kind of a placed monster: its resource group.
int MonsterKindOf(Placed object) { return static_cast<int>(object); }

// The monster a code places, standing on the middle of its cell's bottom edge (x, y);
// null for the kinds still to come.
Monster* MakeMonster(const ObjectCode& entry, double x, double y) {
    const int* flags = entry.flags;
    switch (entry.object) {
        case Placed::Red:
            return new RedMonster(x, y, entry.facing, flags[0], flags[1]);
        case Placed::Green:
            return new GreenMonster(x, y, entry.facing, flags[0]);
        case Placed::Dog:
            return new DogMonster(x, y, entry.facing, flags[0], flags[1]);
        case Placed::Bird:
            return new BirdMonster(x, y, entry.facing);
        case Placed::Tusk:
            return new TuskMonster(x, y, entry.facing);
        default:
            // Not yet built: TornadoMonster and BomberMonster, made with their facing
            // and flags.
            return nullptr;
    }
}

// Where the hero enters when the level has no start of its own: the lowest empty cell
// standing on a block, else the middle of the bottom row.
void SafeHeroStart(int& column, int& row) {
    for (int r = kLevelRows - 2; r >= 0; --r)
        for (int c = 0; c < kLevelColumns; ++c)
            if (BlockAt(Level, c + 1, r + 1) == kEmptyCell && BlockAt(Level, c + 1, r + 2) == kBlockCell) {
                column = c;
                row = r;
                return;
            }
    column = kLevelColumns / 2 - 1;
    row = kLevelRows - 2;
}

}  // namespace

void Game::ResetLevel() {
    // Nothing to reset before a game has started.
    if (!pHero) return;

    pHero->bFinished = 0;
    pHero->nKicks = 0;
    pHero->Rating = 0;
    bGreatKickPlayed = 0;
    if (pMusic != nullptr) pMusic->StopAllSamples();
    pDyingHero.Delete();
    DeleteLevelObjects();
    EmptyEffectLists();
    LoadLevelMonsterKinds();
    PopulateLevel();
}

HRESULT Game::LoadLevelMonsterKinds() {
    bool needed[LoadedKind::Count] = {};
    for (std::uint16_t code : ObjectGrid.cells) {
        const ObjectCode* entry = FindObjectCode(code);
        if (entry == nullptr) continue;
        if (const BossRow* boss = BossRowOf(entry->object)) needed[boss->loadedEntry] = true;
        else needed[MonsterKindOf(entry->object)] = true;
    }

    HRESULT result = S_OK;
    auto keep = [&result](HRESULT loaded) {
        if (loaded < 0 && result >= 0) result = loaded;
    };
    // A kind that two levels in a row use is not loaded again.
    for (int kind = MonsterKind::Red; kind <= MonsterKind::Bomber; ++kind) {
        if (needed[kind] && !MonsterKindLoaded[kind]) {
            keep(pResources->LoadMonsterKind(kind));
            MonsterKindLoaded[kind] = 1;
        } else if (!needed[kind] && MonsterKindLoaded[kind]) {
            pResources->ReleaseMonsterKind(kind);
            MonsterKindLoaded[kind] = 0;
        }
    }
    bool anyBoss = false;
    for (const BossRow& boss : kBossRows) {
        const int entry = boss.loadedEntry;
        anyBoss = anyBoss || needed[entry];
        if (needed[entry] && !MonsterKindLoaded[entry]) {
            keep(pResources->LoadMonsterKind(boss.kind));
            MonsterKindLoaded[entry] = 1;
        } else if (!needed[entry] && MonsterKindLoaded[entry]) {
            pResources->ReleaseMonsterKind(boss.kind);
            MonsterKindLoaded[entry] = 0;
        }
    }
    // The minions serve every boss: they stay loaded from one boss level to the next,
    // whichever bosses those are.
    if (anyBoss && !bMinionKindLoaded) {
        keep(pResources->LoadMonsterKind(MonsterKind::BossMonster));
        bMinionKindLoaded = 1;
    } else if (!anyBoss && bMinionKindLoaded) {
        pResources->ReleaseMonsterKind(MonsterKind::BossMonster);
        bMinionKindLoaded = 0;
    }
    return result;
}

void Game::PopulateLevel() {
    bBossLevel = 0;
    bFirstSnowballHintShown = 0;

    // Every level has a clock, boss levels too, where it is never stepped.
    pClock.Delete();
    // Not yet built: the hurry-up clock (pClock = new Clock, then its Init).

    // Monsters enter their list in reading order, row by row from the top.
    bool bossPlaced[std::size(kBossRows)] = {};
    for (int r = 0; r < kLevelRows; ++r) {
        for (int c = 0; c < kLevelColumns; ++c) {
            const ObjectCode* entry = FindObjectCode(ObjectGrid.At(c, r));
            if (entry == nullptr) continue;
            const BossRow* boss = BossRowOf(entry->object);
            if (boss == nullptr) {
                const double x = c * kCellSize + kCellSize / 2, y = r * kCellSize + kCellSize;
                if (Monster* monster = MakeMonster(*entry, x, y)) Monsters.Add(monster);
                continue;
            }
            const std::size_t index = static_cast<std::size_t>(boss - kBossRows);
            if (bossPlaced[index]) {
                // A boss holds the level alone: a second one of its kind is left out.
                LogPrintf(pLog, "Level %d: a second %s boss at column %d, row %d is ignored\n", nLevelIndex,
                          boss->name, c, r);
                continue;
            }
            bossPlaced[index] = true;
            if (nDifficulty >= 0 && nDifficulty <= 2) {
                nBossMaxLife = nBossLife = boss->life[nDifficulty];
                nBossMinionCap = boss->minions[nDifficulty];
            }
            // Not yet built: the boss itself, in its pointer and Init-ed (BossBag and
            // BossTeapot on the cell's foot point, BossBalloon at (400, 300), BossMask
            // without a place).
            bBossLevel = 1;
            pHero->bGodMode = 0;
            pHero->GodTime = 0.0;
        }
    }

    // The hero enters towards the start cell; of several, the last one read.
    auto enterAt = [this](int c, int r) {
        if (bBossLevel) {
            pHero->bGodMode = 0;
            pHero->GodTime = 0.0;
        }
        pHero->StartX = c * kCellSize;
        pHero->StartY = r * kCellSize;
        pHero->Init();
    };
    int starts = 0;
    for (int r = 0; r < kLevelRows; ++r) {
        for (int c = 0; c < kLevelColumns; ++c) {
            if (ObjectGrid.At(c, r) != kHeroStartCode) continue;
            enterAt(c, r);
            ++starts;
        }
    }
    if (starts == 0) {
        int c = 0, r = 0;
        SafeHeroStart(c, r);
        LogPrintf(pLog, "Level %d has no hero start: the hero enters at column %d, row %d\n", nLevelIndex, c, r);
        enterAt(c, r);
    }

    if (bPrevLevelWasBoss < 0) bPrevLevelWasBoss = bBossLevel;
    if (bBossLevel) {
        if (pMusic != nullptr) pMusic->ChangeMusic("Data\\Music\\bossmusic.ogg", true);
    } else if (bPrevLevelWasBoss && pfnPlayNextMusic != nullptr) {
        // Out of a boss level the gameplay music comes back at once.
        pfnPlayNextMusic(true);
    }
    bPrevLevelWasBoss = bBossLevel;
}
