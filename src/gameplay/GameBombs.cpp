// The game's rules for the bombers' bombs: a bomber's request becomes a bomb ahead of
// it, the bombs on the field are counted for the bombers, and each stage of a bomb's
// explosion gets its blasts, the first also its splinters and its bang. A finished bomb
// is taken out. What a bomb kills is the hero death rule's.

#include "engine/Random.h"
#include "engine/Sound.h"
#include "gamedata/Parameters.h"
#include "gamedata/TextureTables.h"
#include "gameplay/EffectLists.h"
#include "gameplay/Game.h"
#include "gameplay/RuleGlobals.h"
#include "monsters/Bomb.h"
#include "monsters/Monster.h"

namespace {

// A bomber sets its bomb down this far ahead of its centre.
constexpr double kPlantAhead = 24.0;

// The blasts of each stage, from the bomb's centre: one on it, then two further out.
struct StageBlasts {
    int count;
    double dx[2];
};
constexpr StageBlasts kStageBlasts[] = {{1, {0.0}}, {2, {-25.0, 25.0}}, {2, {-50.0, 50.0}}};

void EmitStageBlasts(ParticleEmitter& emitter, ParticleList& list, const AnimParams& record, const Bomb& bomb) {
    const int mirrored = GameRand() % 2 == 0 ? 1 : 0;
    if (bomb.Stage < 1 || bomb.Stage > static_cast<int>(std::size(kStageBlasts))) return;
    const StageBlasts& blasts = kStageBlasts[bomb.Stage - 1];
    const ParticleExtra still;
    for (int i = 0; i < blasts.count; ++i)
        emitter.EmitParticle(list, record, bomb.posx + blasts.dx[i], bomb.posy, nullptr, nullptr, nullptr, nullptr, 0,
                             mirrored, -1, &still);
}

// Steps every bomb of `bombs`: each new stage gets its blasts, the first also its
// splinters and its bang; a finished bomb is taken out.
template <class B, class Explode>
void StepBombs(ParticleEmitter& emitter, ObjectList<B>& bombs, const AnimParams* anims, ParticleList& blasts,
               Explode explode) {
    for (std::size_t i = 0; i < bombs.size();) {
        B& bomb = *bombs[i];
        bomb.Update();
        if (bomb.bNewStage) {
            if (bomb.Stage == 1) {
                explode(bomb.posx, bomb.posy);
                sndBomberBomb_Explode->Play(false);
            }
            bomb.bNewStage = 0;
            EmitStageBlasts(emitter, blasts, anims[BombAnim::BombExplosion], bomb);
        }
        if (bomb.bFinished) {
            bombs.Remove(i);
            continue;
        }
        ++i;
    }
}

}  // namespace

void Game::UpdateBomberBombs() {
    for (std::size_t i = 0; i < Monsters.size(); ++i) {
        Monster& m = *Monsters[i];
        if (m.Kind != MonsterKind::Bomber || !m.bBombRequest) continue;
        m.bBombRequest = 0;
        const double x = m.bFacingLeft ? m.posx - kPlantAhead : m.posx + kPlantAhead;
        BomberBombs.Add(new BomberBomb(x, m.posy, BomberBombParams.Life, m.bFacingLeft ? 0 : 1));
    }
    // Counted with this step's new bombs, before any is taken out.
    BombsNum = static_cast<int>(BomberBombs.size());

    StepBombs(*this, BomberBombs, BomberBombAnims, Effects.BombExplosionParticles,
              [this](double x, double y) { ExplodeBomberBomb(x, y); });
}

void Game::UpdateBossBombs() {
    for (std::size_t i = 0; i < Monsters.size();) {
        Monster& m = *Monsters[i];
        if (m.Kind != MonsterKind::BossMonster || !m.bBombRequest) {
            ++i;
            continue;
        }
        // The minion has turned into its bomb.
        BossBombs.Add(new BossMonsterBomb(m.posx, m.posy, BossMonsterBombParams.Life, m.bFacingLeft ? 0 : 1));
        Monsters.Remove(i);
    }
    StepBombs(*this, BossBombs, BossMonsterBombAnims, Effects.BossBombExplosionParticles,
              [this](double x, double y) { ExplodeBossBomb(x, y); });
}

bool Game::BomberBombKills(const RECT& heroBox) const {
    for (std::size_t i = 0; i < BomberBombs.size(); ++i)
        if (BomberBombs[i]->bLit && RectsOverlap(BomberBombs[i]->CollideRect, heroBox)) return true;
    return false;
}

bool Game::BossBombKills(const RECT& heroBox) const {
    for (std::size_t i = 0; i < BossBombs.size(); ++i)
        if (RectsOverlap(BossBombs[i]->CollideRect, heroBox)) return true;
    return false;
}
