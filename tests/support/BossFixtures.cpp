/*
 * Prepares the global level, generator and difficulty, then drives a boss by setting fStepTime
 * before its Update and Draw.
 */
#include "support/BossFixtures.h"

#include "engine/GameState.h"
#include "engine/Random.h"
#include "gameplay/RuleGlobals.h"
#include "support/MonsterFixtures.h"

namespace test {

BossArenaTest::BossArenaTest() {
    LoadShippedRecords();
    SetLevel(FloorLevel());
    GameSrand(kSeed);
    SetDifficulty(1);
}

BossArenaTest::~BossArenaTest() {
    fStepTime = 0.0;
    bDrawPass = 0;
}

void BossArenaTest::SetDifficulty(int difficulty) {
    nDifficulty = difficulty;
    // Sets both values, so the boss begins at full life.
    nBossMaxLife = nBossLife = difficulty == 0 ? 4 : 6;
}

void BossArenaTest::Step(GameObject& boss, double dt) {
    fStepTime = dt;
    boss.Update();
    bDrawPass = 0;
    boss.Draw();
}

// The last check lets a condition met by the final step still count.
bool BossArenaTest::StepUntil(GameObject& boss, const std::function<bool()>& done, int limit) {
    for (int i = 0; i < limit; ++i) {
        if (done()) return true;
        Step(boss);
    }
    return done();
}

}  // namespace test
