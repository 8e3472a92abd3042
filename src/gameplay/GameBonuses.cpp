// Bonuses and scores: what knocked monsters and burst bonus boxes leave behind, the
// effect of each bonus the hero picks up with its points, popup and sound, the bonus
// box that comes once in some levels, and the level-clear rewards.

#include <string>
#include <utility>

#include "engine/GameState.h"
#include "engine/Random.h"
#include "engine/Sound.h"
#include "gamedata/Level.h"
#include "gamedata/Parameters.h"
#include "gamedata/TextureTables.h"
#include "gameplay/EffectLists.h"
#include "gameplay/Game.h"
#include "gameplay/RuleGlobals.h"
#include "hero/Bonus.h"
#include "hero/BonusBox.h"
#include "hero/Hero.h"
#include "hero/HintLetter.h"
#include "hero/ScorePopup.h"

namespace {

// How far above the ground each kind lies: its Bonus.ini height, by kind.
constexpr int BonusParameters::*kLifts[BonusKind::Count] = {
    &BonusParameters::Life_Height,   &BonusParameters::Power_Height,  &BonusParameters::Range_Height,
    &BonusParameters::Speed_Height,  &BonusParameters::God_Height,    &BonusParameters::Score1_Height,
    &BonusParameters::Score2_Height, &BonusParameters::Score3_Height, &BonusParameters::Score4_Height,
    &BonusParameters::Score5_Height, &BonusParameters::Score6_Height, &BonusParameters::Great_Height,
    &BonusParameters::Nice_Height,   &BonusParameters::Good_Height,
};

int LiftOf(int kind) { return BonusParams.*kLifts[kind]; }

// The points of the treats and the rewards, by kind from Score1.
constexpr int kPoints[BonusKind::Count - BonusKind::Score1] = {300, 500, 800, 1000, 1200, 1500, 10000, 5000, 2000};

// A power-up the hero already has scores this instead.
constexpr int kPowerUpOwnedPoints = 5000;

// The power-ups of lives, snowballs and speed: whether the hero has it already, what it
// gives him, the word its popup shows and its sound.
struct PowerUp {
    int kind;
    bool (*owned)(const Hero&);
    void (*give)(Hero&);
    const char* word;
    Sound** sound;
};

constexpr PowerUp kPowerUps[] = {
    {BonusKind::Life, [](const Hero&) { return false; }, [](Hero&) { nLives += 1; }, PopupWord::Life,
     &sndGetLifeBonus},
    {BonusKind::Power, [](const Hero& h) { return h.Power == kPowerUpPower; },
     [](Hero& h) { h.Power = kPowerUpPower; }, PopupWord::Power, &sndGetPowerUpBonus},
    {BonusKind::Range, [](const Hero& h) { return h.Range == kRangeUpRange; },
     [](Hero& h) { h.Range = kRangeUpRange; }, PopupWord::Range, &sndGetRangeUpBonus},
    {BonusKind::Speed, [](const Hero& h) { return h.bSpeedUp != 0; }, [](Hero& h) { h.bSpeedUp = 1; },
     PopupWord::Speed, &sndGetSpeedUpBonus},
};

const PowerUp* FindPowerUp(int kind) {
    for (const PowerUp& powerUp : kPowerUps)
        if (powerUp.kind == kind) return &powerUp;
    return nullptr;
}

Sound** const kScoreSounds[] = {&sndGetScoreBonus1, &sndGetScoreBonus2, &sndGetScoreBonus3, &sndGetScoreBonus4};

// A treat or a reward picked up bursts into eight green sparks swirling out.
constexpr int kScoreSparkStep = 45;  // degrees
constexpr double kDegreesToRadians = 0.017452006980802792;
constexpr ParticleFade kScoreSparkFade{255.0, 4.0, -1};

// God mode starts with the hero lifted off where the bonus lay.
constexpr double kGodLiftSpeed = -2.0;

// The sound of a box bursting, by world.
Sound** const kBoxBurstSounds[] = {&sndBonusBox_Explode, &sndBonusPack_Explode, &sndBonusBag_Explode,
                                   &sndBonusBox_Explode};

// The world whose treats drop: a world outside the four is played as world 0
// everywhere, and so here.
int TreatWorld() { return nWorld >= 0 && nWorld <= 3 ? nWorld : 0; }

// The level-clear bonus of a level cleared with no kick or with one: the hint, and the
// reward dropped at every level-end point. A rating of -1 stands for any; kicks and
// ratings without a row give nothing.
struct LevelClearAward {
    int kicks;
    int rating;
    std::string HintTextSet::*hint;
    int bonusKind;
};

constexpr int kAnyRating = -1;

constexpr LevelClearAward kLevelClearAwards[] = {
    {0, kAnyRating, &HintTextSet::Wow, BonusKind::Great},
    {1, 0, &HintTextSet::Great, BonusKind::Great},
    {1, 1, &HintTextSet::Nice, BonusKind::Nice},
    {1, 2, &HintTextSet::Good, BonusKind::Good},
};

const LevelClearAward* FindLevelClearAward(int kicks, int rating) {
    for (const LevelClearAward& award : kLevelClearAwards)
        if (award.kicks == kicks && (award.rating == kAnyRating || award.rating == rating)) return &award;
    return nullptr;
}

}  // namespace

void Game::DropBonus(double x, double y) {
    nDropsToPowerUp -= 1;
    if (bCheatPowerUpDrops) nDropsToPowerUp = 0;

    if (nDropsToPowerUp != 0) {
        const int kind = BonusKind::Score1 + TreatWorld() + GameRand() % 3;
        Bonuses.Add(new Bonus(x, y - LiftOf(kind), kind));
        return;
    }

    // A boss level never brings God by the count, though its levels count on.
    int kind = nLevelsSinceGod >= nGodInterval && !bBossLevel ? BonusKind::God : GameRand() % 4;
    if (bCheatAlwaysGod) kind = BonusKind::God;
    Bonuses.Add(new Bonus(x, y - LiftOf(kind), kind));
    if (kind == BonusKind::God) {
        nLevelsSinceGod = 0;
        nGodInterval = DrawGodInterval();
    }
    nDropsToPowerUp = GameRand() % 4 + 3;
}

void Game::UpdateBonuses() {
    const Hero& hero = *pHero;
    for (std::size_t i = 0; i < Bonuses.size(); ++i) {
        Bonus& bonus = *Bonuses[i];
        bonus.Update();
        // Only a bonus fully grown in, and not yet shrinking, can be had.
        if (hero.bFinished || !RectsOverlap(hero.CollideRect, bonus.CollideRect) || bonus.Scale != 1.0) continue;
        bonus.bFinished = 1;
        TakeBonus(bonus);
    }
}

void Game::TakeBonus(Bonus& bonus) {
    Hero& hero = *pHero;
    if (const PowerUp* powerUp = FindPowerUp(bonus.Kind)) {
        if (powerUp->owned(hero)) {
            AwardPoints(kPowerUpOwnedPoints, bonus.x, bonus.y);
        } else {
            powerUp->give(hero);
            ShowScorePopup(powerUp->word, bonus.x, bonus.y);
        }
        (*powerUp->sound)->Play(false);
        return;
    }

    if (bonus.Kind == BonusKind::God) {
        if (hero.bGodMode) {
            AwardPoints(kPowerUpOwnedPoints, bonus.x, bonus.y);
        } else if (hero.bInSnowball) {
            // He cannot fly out of a snowball: it stays for later.
            bonus.bFinished = 0;
            return;
        } else {
            EnterGodMode(bonus);
        }
        if (!hero.bInSnowball) sndGetHelicopterBonus->Play(false);
        return;
    }

    AwardPoints(kPoints[bonus.Kind - BonusKind::Score1], bonus.x, bonus.y);
    for (int k = 0; k < 360; k += kScoreSparkStep) {
        const ParticleMotion motion{2.0, 2.0 * SinTable[static_cast<std::size_t>(k)], 1.0, 10.0, 0.0};
        const ParticleExtra start{0.0, k * kDegreesToRadians, 0.0};
        EmitParticle(Effects.GreenBonusSparkParticles, BonusAnims[BonusAnim::GreenSpark], bonus.x, bonus.y, &motion,
                     nullptr, nullptr, &kScoreSparkFade, 0, 0, -1, &start);
    }
    (*kScoreSounds[GameRand() % 4])->Play(false);
}

void Game::EnterGodMode(const Bonus& bonus) {
    Hero& hero = *pHero;
    hero.bGodMode = 1;
    hero.GodTime = BonusParams.God_Life;
    hero.bBlinking = 0;
    hero.posx = bonus.x;
    hero.posy = bonus.y;
    hero.FootY = hero.posy + hero.Height;
    hero.vx = 0.0;
    hero.vy = kGodLiftSpeed;
    ShowHint(HintTexts.Helicopter, kHintX, kHintY, kHintDelay);
    // The propeller runs until his flight ends.
    sndHero_Fly->Play(true);
}

void Game::AwardPoints(int points, double x, double y) {
    nScore += points;
    ShowScorePopup(std::to_string(points), x, y);
}

void Game::ShowScorePopup(std::string text, double x, double y) {
    ScorePopups.Append(new ScorePopup(std::move(text), x, PlacePopupY(y)));
}

void Game::UpdateBonusBoxes() {
    BonusBoxes.UpdateEach();
    fBonusBoxTimer += fStepTime;
    // A box comes only while the level's clock is there.
    if (!pClock || bBossLevel || nLevelsSinceBonusBox < nLevelsForBonusBox || !(nBonusBoxTime < fBonusBoxTimer)) return;
    // A level without a spot for a box gets none, and the counts wait for one that has.
    const GridPoint* spot = PickBonusBoxPoint();
    if (spot == nullptr) return;
    BonusBoxes.Add(new BonusBox(spot->x, spot->y));
    // One box a level: the next comes after more levels, at a new time.
    if (nDifficulty == 0) {
        nLevelsSinceBonusBox = 0;
        nLevelsForBonusBox = 1;
        nBonusBoxTime = GameRand() % 301 + 200;
    } else if (nDifficulty == 1 || nDifficulty == 2) {
        nLevelsSinceBonusBox = 0;
        nLevelsForBonusBox = GameRand() % 3 + 2;
        nBonusBoxTime = GameRand() % 1201 + 300;
    }
    sndBonusBox_Fall->Play(false);
}

void Game::HitBonusBox(BonusBox& box) {
    box.bFinished = 1;
    BurstBonusBox(box.x, box.y);
    // A box always holds a power-up, and the ordinary drops count on as they were.
    const int dropsLeft = nDropsToPowerUp;
    nDropsToPowerUp = 1;
    DropBonus(box.x, box.FootY);
    nDropsToPowerUp = dropsLeft;
    if (nWorld >= 0 && nWorld <= 3) (*kBoxBurstSounds[nWorld])->Play(false);
}

void Game::AwardLevelClearBonus() {
    if (!Monsters.empty() || !KnockedMonsters.empty() || bBossLevel) return;
    Hero& hero = *pHero;
    if (hero.nKicks != 0 && hero.nKicks != 1) return;
    if (const LevelClearAward* award = FindLevelClearAward(hero.nKicks, hero.Rating)) {
        ShowHint(HintTexts.*award->hint, kHintX, kHintY, kHintDelay);
        for (const GridPoint& point : LevelEndPoints)
            Bonuses.Add(new Bonus(point.x, point.y - LiftOf(award->bonusKind), award->bonusKind));
    }
    // Given once a level.
    hero.nKicks = -1;
}
