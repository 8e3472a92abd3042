#pragma once
// What the effect tests share: every effect list empty before and after, the globals
// the effects read put back, and ways to count and find the lists.

#include <gtest/gtest.h>

#include <cstddef>
#include <string>

#include "engine/Texture.h"
#include "gameplay/EffectRows.h"

namespace test {

// Empties every effect list when it goes, whatever the test did.
class EffectListsEmptied {
public:
    EffectListsEmptied();
    ~EffectListsEmptied();
    EffectListsEmptied(const EffectListsEmptied&) = delete;
    EffectListsEmptied& operator=(const EffectListsEmptied&) = delete;
};

// Empty lists, the direction tables built, the generator seeded with 1, and nWorld,
// fStepTime, bDrawPass and the spark life put back afterwards.
class EffectsTest : public ::testing::Test {
protected:
    EffectsTest();
    ~EffectsTest() override;

    EffectListsEmptied emptied;

private:
    int savedWorld;
    double savedStep;
    int savedPass;
    double savedSparkLife;
};

// The row whose lists include the one named; fails the test when there is none.
const EffectRow& RowOf(const std::string& listName);
// The strand of `row` named so.
int StrandOf(const EffectRow& row, const std::string& listName);
// Particles in every list of a row, and in every list of every row.
std::size_t CountIn(const EffectRow& row);
std::size_t CountAll();

// A record of one still 16 x 16 frame, and one that plays `frames` frames at `speed`.
AnimParams StillRecord();
AnimParams PlayingRecord(int lastFrame, double speed);

}  // namespace test
