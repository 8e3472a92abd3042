// The game's rules for the monsters' shots: the green monsters' spit becomes a bubble
// ball, and the fireballs, their fire splinters and the bubble balls are stepped, burst
// where they end on the screen and taken out. Whether a shot kills the hero is the
// death rule's, by HeroTouchesShots.

#include "engine/Random.h"
#include "engine/Sound.h"
#include "gamedata/Parameters.h"
#include "gamedata/TextureTables.h"
#include "gameplay/EffectLists.h"
#include "gameplay/EffectPhysics.h"
#include "gameplay/Game.h"
#include "hero/Hero.h"
#include "monsters/Bubbleball.h"
#include "monsters/Fireball.h"
#include "monsters/GreenMonster.h"

namespace {

// A shot that falls below this is gone without a burst.
constexpr double kBelowScreen = 600.0;

// The green's spit down: straight down at this speed, living long enough to reach the
// bottom floor, and landing only there.
constexpr double kSpitDownSpeed = 5.0;
constexpr int kSpitDownLife = 1000;

// A fireball bursts into one flash and a fire splinter every 45 degrees.
constexpr int kSplinterAngleStep = 45;

// A bubble ball bursts into big and small bubbles that swirl out.
struct BubbleBurst {
    ParticleList* list;
    int animIndex;
    int count;
    bool drawnScale;  // the big ones' growth is drawn, the small ones' fixed
    int speedSpan, leastSpeed;
    int animSpan, leastAnim;
};

// Over the shots of `list`: each one's step, then the burst of one that ended on the
// screen, and its removal.
template <class Shot, class Burst>
void StepShots(ObjectList<Shot>& list, Burst burst) {
    for (std::size_t i = 0; i < list.size();) {
        Shot& shot = *list[i];
        shot.Update();
        if (!shot.bFinished && shot.y <= kBelowScreen) {
            ++i;
            continue;
        }
        if (shot.y < kBelowScreen) burst(shot.x, shot.y);
        list.Remove(i);
    }
}

}  // namespace

void Game::UpdateMonsterShots() {
    for (std::size_t i = 0; i < Monsters.size(); ++i) {
        if (Monsters[i]->Kind != MonsterKind::Green) continue;
        auto& green = static_cast<GreenMonster&>(*Monsters[i]);
        if (!green.bSpitRequest) continue;
        green.bSpitRequest = 0;
        const BubbleballParameters& p = BubbleballParams;
        if (green.bAttackDown) {
            Bubbleballs.Add(new Bubbleball(green.posx, green.posy, 0.0, kSpitDownSpeed, p.vy_fall, p.vy_maxfall,
                                           p.vx_braking, kSpitDownLife, 0));
        } else {
            const double vx = green.bFacingLeft ? -p.vx_start : p.vx_start;
            Bubbleballs.Add(new Bubbleball(green.posx, green.posy, vx, p.vy_start, p.vy_fall, p.vy_maxfall,
                                           p.vx_braking, p.Life, 1));
        }
        sndGreen_Fire->Play(false);
    }
    StepShots(Fireballs, [this](double x, double y) { BurstFireball(x, y); });
    FireSplinters.UpdateEach();
    FireSplinters.RemoveFinished();
}

void Game::UpdateBubbleballs() {
    StepShots(Bubbleballs, [this](double x, double y) { BurstBubbleball(x, y); });
}

void Game::BurstFireball(double x, double y) {
    EmitParticle(Effects.FireSparkParticles, FireballAnims[FireballAnim::FireSpark], x, y);
    for (int k = 0; k < 360; k += kSplinterAngleStep) {
        const double speed = (GameRand() % 15 + 16) * 0.1;
        const int d = TurnOn(k, GameRand() % 30 - 15);
        const int r1 = GameRand() % 6 + 6;
        const int r2 = GameRand() % 6 + 6;
        FireSplinters.Add(new FireSplinter(x + CosTable[d] * r1, y + SinTable[d] * r2, CosTable[d] * speed,
                                           SinTable[d] * speed));
    }
    sndFireball_Explode->Play(false);
}

void Game::BurstBubbleball(double x, double y) {
    const BubbleBurst bursts[] = {
        {&Effects.BubbleballSplinterBigParticles, BubbleballAnim::SplinterBig, 18, true, 26, 15, 21, 30},
        {&Effects.BubbleballSplinterSmallParticles, BubbleballAnim::SplinterSmall, 24, false, 36, 25, 11, 20},
    };
    for (const BubbleBurst& burst : bursts) {
        for (int i = 0; i < burst.count; ++i) {
            ParticleScale scale{0.1, 0.0015, 0.3, 1};
            if (burst.drawnScale) {
                scale.ScaleTarget = (GameRand() % 6 + 5) * 0.1;
                scale.ScaleSpeed = (GameRand() % 9 + 12) * 0.001;
                scale.Scale = (GameRand() % 5 + 1) * 0.1;
            }
            const int dx = GameRand() % 30 - 15;
            const int dy = GameRand() % 30 - 15;
            const int d = GameRand() % 360;
            // Out along the direction, by the swirl of its list.
            const ParticleMotion motion{(GameRand() % burst.speedSpan + burst.leastSpeed) * 0.1};
            const ParticleExtra extra{0.0, d / 57.3, 0.0};
            const int flip = GameRand() % 2 == 0 ? 1 : 0;
            AnimParams record = BubbleballAnims[burst.animIndex];
            record.AnimSpeed = (GameRand() % burst.animSpan + burst.leastAnim) * 0.01;
            const int tint = BubbleTint(GameRand() % 4);
            EmitParticle(*burst.list, record, x + dx, y + dy, &motion, &scale, nullptr, nullptr, 0, flip, tint,
                         &extra);
        }
    }
    sndBubbleball_Explode->Play(false);
}

bool Game::HeroTouchesShots() const {
    const RECT& hero = pHero->CollideRect;
    for (std::size_t i = 0; i < Fireballs.size(); ++i)
        if (RectsOverlap(hero, Fireballs[i]->CollideRect)) return true;
    for (std::size_t i = 0; i < Bubbleballs.size(); ++i)
        if (RectsOverlap(hero, Bubbleballs[i]->CollideRect)) return true;
    return false;
}
