#pragma once
// A boss alone on its arena, with the shipped settings and records (no pictures) and
// the sounds, stepped the way the game's boss rules step it: Update, then the animate
// pass. The generator starts from a fixed seed; the difficulty is Normal unless the
// test sets another before making the boss, and the boss's life follows it.

#include <gtest/gtest.h>

#include <functional>

#include "engine/GameObject.h"
#include "support/GameFixtures.h"
#include "support/ShippedData.h"

namespace test {

class BossArenaTest : public ::testing::Test {
protected:
    static constexpr unsigned kSeed = 11;

    BossArenaTest();
    ~BossArenaTest() override;

    // The boss life of a difficulty, as the level set-up gives it: 4 on Easy, 6 else.
    static void SetDifficulty(int difficulty);

    // One time step, as the game runs it.
    static void Step(GameObject& boss, double dt = 1.0);
    // Steps of 1.0 until `done` holds; false after `limit` steps.
    static bool StepUntil(GameObject& boss, const std::function<bool()>& done, int limit = 5000);

    RunFolder run;
    GameSounds sounds;
};

}  // namespace test
