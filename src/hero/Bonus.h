#pragma once
// A bonus lying in the level: a power-up, a score treat or one of the level-clear
// rewards. It grows in, lies for a while (the power-ups with two sparks circling them)
// and shrinks away; the rewards first drop in from high above. The game makes them
// where knocked monsters land, where bonus boxes burst and at the level-end points,
// and applies the one the hero touches while it is fully grown.

#include "engine/GameObject.h"
#include "engine/Texture.h"
#include "gamedata/TextureTables.h"

// What a bonus is; also the index of its picture and animation record.
namespace BonusKind {
inline constexpr int Life = BonusAnim::Life;
inline constexpr int Power = BonusAnim::Power;
inline constexpr int Range = BonusAnim::Range;
inline constexpr int Speed = BonusAnim::Speed;
inline constexpr int God = BonusAnim::God;
inline constexpr int Score1 = BonusAnim::Score1;  // Score1 to Score6 follow one another
inline constexpr int Score6 = Score1 + 5;
inline constexpr int Great = BonusAnim::Great;
inline constexpr int Nice = BonusAnim::Nice;
inline constexpr int Good = BonusAnim::Good;
inline constexpr int Count = Good + 1;
}  // namespace BonusKind

class Bonus : public GameObject {
public:
    // Centred on (x, y); a reward starts 700 px above and drops to y.
    Bonus(double x, double y, int kind);

    // Copies the lives of Bonus.ini, the kind's animation record and the sparks' keys: 0.
    HRESULT Init() override;
    // One time step; a step of 0 changes nothing.
    void Update() override;
    // Looping, scaled by Scale; the animate pass advances, the render pass draws.
    void Draw() override;

    double x = 0.0;  // the centre
    double y = 0.0;
    double TargetY = 0.0;  // where a reward's drop ends
    double Scale = 0.0;    // 0 to 1: it can be picked up only at exactly 1
    double SparkTime = 0.0;  // since the last pair of sparks
    double SparkAngle1 = 0.0;  // radians
    double SparkAngle2 = 3.14;
    // Copies of Bonus.ini [SPARK].
    double radius = 0.0;
    double vpulsar = 0.0;
    double SparkAddDelay = 0.0;
    double valpha = 0.0;
    double vspark = 0.0;
    int Kind = 0;
    AnimParams Anim;  // the kind's record
    double LifeTime = 0.0;
    int BonusLife = 0;       // [BONUS] Life: how long a power-up or treat lies
    int ExtraBonusLife = 0;  // [EXTRABONUS] Life: how long a reward lies

private:
    // Grows to full size, and after `life` shrinks away to nothing, which finishes it.
    void Grow(double dt, int life);
    // The two sparks turn; every SparkAddDelay a power-up lets a pair fly off.
    void TurnSparks(double dt);
};
