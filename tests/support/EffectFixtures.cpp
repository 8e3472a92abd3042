/*
 * Isolates effect tests from one another and finds effect lists by name. Each EffectRow holds one
 * or more named strands, and each strand has row.count lists, so counting walks both.
 */
#include "support/EffectFixtures.h"

#include "engine/GameState.h"
#include "engine/ParticleEmitter.h"
#include "engine/Random.h"
#include "gamedata/Parameters.h"
#include "gameplay/EffectLists.h"

namespace test {

EffectListsEmptied::EffectListsEmptied() { EmptyEffectLists(); }

EffectListsEmptied::~EffectListsEmptied() { EmptyEffectLists(); }

// `emptied` is the first member, so the lists are cleared before the globals are saved, and
// cleared again after the destructor body has put them back.
EffectsTest::EffectsTest()
    : savedWorld(nWorld), savedStep(fStepTime), savedPass(bDrawPass), savedSparkLife(BonusSparkParams.SparkLife) {
    ParticleEmitter::BuildSinCosTables();
    GameSrand(1);
}

EffectsTest::~EffectsTest() {
    nWorld = savedWorld;
    fStepTime = savedStep;
    bDrawPass = savedPass;
    BonusSparkParams.SparkLife = savedSparkLife;
    GameSrand(1);
}

const EffectRow& RowOf(const std::string& listName) {
    for (const EffectRow& row : EffectRows())
        for (int s = 0; s < row.strandCount; ++s)
            if (listName == row.strands[s].name) return row;
    ADD_FAILURE() << "no effect list " << listName;
    // A reference must be returned, so after the failure the first row stands in.
    return EffectRows().front();
}

int StrandOf(const EffectRow& row, const std::string& listName) {
    for (int s = 0; s < row.strandCount; ++s)
        if (listName == row.strands[s].name) return s;
    ADD_FAILURE() << "no strand " << listName;
    return 0;
}

std::size_t CountIn(const EffectRow& row) {
    std::size_t n = 0;
    for (int s = 0; s < row.strandCount; ++s)
        for (int i = 0; i < row.count; ++i) n += row.List(s, i).size();
    return n;
}

std::size_t CountAll() {
    std::size_t n = 0;
    for (const EffectRow& row : EffectRows()) n += CountIn(row);
    return n;
}

// The first field is the last frame's index, so 0 means one frame; speed 0 keeps it still.
AnimParams StillRecord() { return AnimParams{0, 1, 0.0, 16, 16, 0.0}; }

// Four frames to a row; lastFrame 7 plays eight frames.
AnimParams PlayingRecord(int lastFrame, double speed) { return AnimParams{lastFrame, 4, 0.0, 16, 16, speed}; }

}  // namespace test
