#pragma once
// The texture tables and animation arrays of the game objects: one global table per
// object kind of the pictures its drawing uses, and one global array of the animation
// records its settings file holds. They exist for the whole run, empty until
// GameResources loads their group and empty again once the group is released; objects
// copy their records in Init and draw from the shared tables.
//
// Each table lists its pictures in slot order. A slot that no loader fills keeps its
// place, empty. Records read as a pair (one per facing) take two consecutive entries;
// a name below marks the first, the second follows it.

#include "engine/BitmapFont.h"
#include "engine/Texture.h"

// The kinds of monster resources, loaded and released one kind at a time. The Tornado's
// bullet, the Bomber's bomb and the boss minion's bomb come with their thrower's kind;
// the minion (BossMonster) serves every boss.
namespace MonsterKind {
enum : int {
    Red = 0,
    Green = 1,
    Dog = 2,
    Bird = 3,
    Tusk = 4,
    Tornado = 5,
    Bomber = 6,
    BossMonster = 7,
    BossBag = 8,
    BossTeapot = 9,
    BossBalloon = 10,
    BossMask = 11,
};
inline constexpr int Count = 12;
}  // namespace MonsterKind

// --- The common group -------------------------------------------------------------

struct HeroTextureTable {
    TextureSet Run, Walk, Stand, Jump, Throw, Push, Kick, InSnowball, Death, Happy, Appear, God;
    TextureSet RedDeathStar, WhiteDeathStar, YellowDeathStar;
};
namespace HeroAnim {
enum : int {
    Run = 0,
    Walk = 2,
    Stand = 4,
    Jump = 6,
    Throw = 8,
    Push = 10,
    Kick = 12,
    InSnowball = 14,
    Death = 15,
    Happy = 16,
    Appear = 18,
    God = 19,
    RedDeathStar = 21,
    WhiteDeathStar = 22,
    YellowDeathStar = 23,
    Count = 24,
};
}

struct SnowballTextureTable {
    Texture SnowBall, PowerSnowball;
    TextureSet SnowBallHit, SmallSnowflake;
};
namespace SnowballAnim {
enum : int { Hit = 0, Trail = 1, Count = 2 };
}

struct BigSnowballTextureTable {
    TextureSet BigSnowball;
    TextureSet Part[9];  // the burst pieces Part1 to Part9, one record for all
    TextureSet IceSplinter2, IceSplinter3;  // one record for both
};
namespace BigSnowballAnim {
enum : int { BigSnowball = 0, Part = 1, IceSplinter = 2, Count = 3 };
}

struct KnockTextureTable {
    TextureSet Snowflake, SmallSnowflake, IceSplinter, IceSplinter2, IceSplinter3;
};
namespace KnockAnim {
enum : int { Trail = 0, Trail2 = 1, IceSplinter = 2, IceSplinter2 = 3, IceSplinter3 = 4, Count = 5 };
}

struct ClockTextureTable {
    TextureSet Stand, Boom;
};
namespace ClockAnim {
enum : int { Stand = 0, Boom = 1, Count = 2 };
}

struct GhostTextureTable {
    TextureSet Fly;
};
namespace GhostAnim {
enum : int { Fly = 0, Count = 1 };
}

// --- The projectile group (loaded with the common group) ----------------------------

struct FireballTextureTable {
    TextureSet FireballHead, FireballTrail, FireSpark;
};
namespace FireballAnim {
enum : int { Head = 0, Trail = 1, FireSpark = 2, Count = 3 };
}

struct FireSplinterTextureTable {
    TextureSet FireSplinterHead, FireSplinterTrail;
};
namespace FireSplinterAnim {
enum : int { Head = 0, Trail = 1, Count = 2 };
}

struct BubbleballTextureTable {
    TextureSet BubbleballHead, BubbleballTrail, BubbleballSplinterBig, BubbleballSplinterSmall;
};
namespace BubbleballAnim {
enum : int { Head = 0, Trail = 1, SplinterBig = 2, SplinterSmall = 3, Count = 4 };
}

// --- The bonus group (by world) -----------------------------------------------------

struct BonusTextureTable {
    // By BonusKind: Life, Power, Range, Speed, God, Score1 to Score6, Great, Nice, Good.
    // Only the three score bonuses of the current world are loaded.
    TextureSet Bonus[14];
    TextureSet RedBonusSpark, BlueBonusSpark, GreenBonusSpark;
    Texture Hint_Life, Hint_PowerUp, Hint_RangeUp, Hint_SpeedUp;
    BitmapFont FlyScore;  // the score popups' digits
};
namespace BonusAnim {
enum : int {
    Life = 0,
    Power = 1,
    Range = 2,
    Speed = 3,
    God = 4,
    Score1 = 5,  // Score1 to Score6 follow one another
    Great = 11,
    Nice = 12,
    Good = 13,
    RedSpark = 14,
    BlueSpark = 15,
    GreenSpark = 16,
    Count = 17,
};
}

// Four box looks, one per world; only the current world's box is loaded.
struct BonusBoxTextureTable {
    TextureSet Landing[4];
    TextureSet Part[4][9];  // the nine burst pieces of each box
    Texture Fly[4];
};
namespace BonusBoxAnim {
enum : int {
    Landing = 0,  // Landing1 to Landing4
    Part = 4,     // Part1 to Part4: one record for the nine pieces of a box
    Count = 8,
};
}

// --- The monster kinds --------------------------------------------------------------

struct RedMonsterTextureTable {
    TextureSet Run, Walk, Fall, Jump, Turn, Air_up, Frozen, Knock, Wet, Dead, Roll;
};
namespace RedMonsterAnim {
enum : int {
    Run = 0,
    Walk = 2,
    Fall = 4,
    Jump = 6,
    Turn = 8,
    AirUp = 9,
    Frozen = 11,
    Knock = 13,
    Wet = 15,
    Dead = 17,
    Roll = 19,
    Count = 21,
};
}

struct GreenMonsterTextureTable {
    TextureSet Run, Fall, Jump, Turn, Air_up, Frozen, Knock, Wet, Attack, AttackDown, Dead;
};
namespace GreenMonsterAnim {
enum : int {
    Run = 0,
    Fall = 2,
    Jump = 4,
    Turn = 6,
    AirUp = 7,
    Frozen = 9,
    Knock = 11,
    Wet = 13,
    Attack = 15,
    AttackDown = 17,
    Dead = 18,
    Count = 20,
};
}

struct DogMonsterTextureTable {
    TextureSet Run, Fall, Jump, JumpDown, Stand, Turn, Air_up, Frozen, Knock, Wet, Dead;
};
namespace DogMonsterAnim {
enum : int {
    Run = 0,
    Fall = 2,
    Jump = 4,
    JumpDown = 6,
    Stand = 8,
    Turn = 10,
    AirUp = 11,
    Frozen = 13,
    Knock = 15,
    Wet = 17,
    Dead = 19,
    Count = 21,
};
}

struct BirdMonsterTextureTable {
    TextureSet Fly, Jump, Land, Turn, Stand, Frozen, Knock, Wet, Dead;
};
namespace BirdMonsterAnim {
enum : int {
    Fly = 0,
    Jump = 2,
    Land = 4,
    Turn = 6,
    Stand = 7,
    Frozen = 9,
    Knock = 11,
    Wet = 13,
    Dead = 15,
    Count = 17,
};
}

struct TuskMonsterTextureTable {
    TextureSet Fly, FlyJump, Land, Air_up;
    TextureSet Unused;  // never loaded
    TextureSet Fall, Run, Jump, Turn, Frozen, Knock, Wet, Dead;
};
namespace TuskMonsterAnim {
enum : int {
    Fly = 0,
    FlyJump = 2,
    Land = 4,
    AirUp = 6,
    Fall = 8,
    Run = 10,
    Jump = 12,
    Turn = 14,
    Frozen = 15,
    Knock = 17,
    Wet = 19,
    Dead = 21,
    Count = 23,
};
}

struct TornadoMonsterTextureTable {
    TextureSet Run, Stand, Fall, Jump, Turn, Air_up, Frozen, Knock, Wet, Dead, Fly, StartFly, EndFly, Shot;
};
namespace TornadoMonsterAnim {
enum : int {
    Run = 0,
    Stand = 2,
    Fall = 4,
    Jump = 6,
    Turn = 8,
    AirUp = 9,
    Frozen = 11,
    Knock = 13,
    Wet = 15,
    Dead = 17,
    Fly = 19,
    StartFly = 21,
    EndFly = 23,
    Shot = 25,
    Count = 27,
};
}

struct TornadoBulletTextureTable {
    TextureSet Bullet, BulletHit, TornadoBulletSpark;
};
namespace TornadoBulletAnim {
enum : int { Bullet = 0, BulletHit = 1, Spark = 2, Count = 3 };
}

struct BomberMonsterTextureTable {
    TextureSet Run, Fall, Jump, JumpDown, Turn, Air_up, Frozen, Knock, Wet, Dead, SetBomb, BombDrop;
};
namespace BomberMonsterAnim {
enum : int {
    Run = 0,
    Fall = 2,
    Jump = 4,
    JumpDown = 6,
    Turn = 8,
    AirUp = 9,
    Frozen = 11,
    Knock = 13,
    Wet = 15,
    Dead = 17,
    SetBomb = 19,
    BombDrop = 21,
    Count = 23,
};
}

// The Bomber's bomb and the boss minion's bomb: the same pictures, loaded twice.
struct BombTextureTable {
    TextureSet Bomb, BombSplinter, BombExplosion, BombSmoke;
};
namespace BombAnim {
enum : int { Bomb = 0, BombSplinter = 1, BombExplosion = 2, Smoke = 3, Count = 4 };
}

struct BossMonsterTextureTable {
    TextureSet Run, Fall, Jump, Turn, Air_up, Frozen, Knock, Wet, Dead, Fly, Prep, PrepExpl, BombSpark;
};
namespace BossMonsterAnim {
enum : int {
    Run = 0,
    Fall = 2,
    Jump = 4,
    Turn = 6,
    AirUp = 7,
    Frozen = 9,
    Knock = 11,
    Wet = 13,
    Dead = 15,
    Fly = 17,
    Prep = 19,
    PrepExpl = 21,
    Spark = 23,
    Count = 24,
};
}

struct BossBagTextureTable {
    TextureSet Stand, Jump, Open, Fall, Air_Up, Dead, BagSmoke;
    TextureSet Part[16];  // Part01 to Part16, one record for all
};
namespace BossBagAnim {
enum : int { Stand = 0, Jump = 1, Open = 2, Fall = 3, AirUp = 4, Dead = 5, Smoke = 6, Part = 7, Count = 8 };
}

struct BossTeapotTextureTable {
    TextureSet Eyes, StandNH, StandN, Stand, TurnNH, TurnN;
    TextureSet Unused1, Unused2;  // never loaded
    TextureSet LidClose, LidOpen, LidKnock, Nose, Handle, Dead, TeapotSmokeBig;
    TextureSet Unused3;  // never loaded
    TextureSet Part[16];
};
namespace BossTeapotAnim {
enum : int {
    Eyes = 0,
    StandNH = 1,
    StandN = 2,
    Stand = 3,
    TurnNH = 4,
    TurnN = 5,
    LidClose = 6,
    LidOpen = 7,
    LidKnock = 8,
    Nose = 9,
    Handle = 10,
    Dead = 11,
    SmokeBig = 12,
    Unused = 13,  // never loaded
    Part = 14,
    Count = 15,
};
}

struct BossBalloonTextureTable {
    TextureSet BalloonAttack, BalloonStand, BasketStand, BasketClose, BasketOpen, BalloonDead, BasketDead;
    TextureSet PartBalloon[16];
    // The balloon's pieces for its mirrored half: each row of four in reverse order.
    TextureSet PartBalloonMirrored[16];
    TextureSet PartBasket[16];
};
namespace BossBalloonAnim {
enum : int {
    BalloonAttack = 0,
    BalloonStand = 1,
    BasketStand = 2,
    BasketClose = 3,
    BasketOpen = 4,
    BalloonDead = 5,
    BasketDead = 6,
    PartBalloon = 7,
    PartBasket = 8,
    Count = 9,
};
}

struct BossMaskTextureTable {
    TextureSet Turn, Turn_l, Turn_r, Ball, Eye, DeadUp, DeadDown_l, DeadDown_r;
    TextureSet Part[16];
    TextureSet PartMirrored[16];  // the right mask's pieces: each row of four reversed
};
namespace BossMaskAnim {
enum : int {
    TurnLeft = 0,
    TurnRight = 1,
    Ball = 2,
    Eye = 3,
    DeadUp = 4,
    DeadDownLeft = 5,
    DeadDownRight = 6,
    Part = 7,
    Count = 8,
};
}

// --- The tables ---------------------------------------------------------------------

extern HeroTextureTable HeroTextures;
extern AnimParams HeroAnims[HeroAnim::Count];
extern SnowballTextureTable SnowballTextures;
extern AnimParams SnowballAnims[SnowballAnim::Count];
extern BigSnowballTextureTable BigSnowballTextures;
extern AnimParams BigSnowballAnims[BigSnowballAnim::Count];
extern KnockTextureTable KnockTextures;
extern AnimParams KnockAnims[KnockAnim::Count];
extern ClockTextureTable ClockTextures;
extern AnimParams ClockAnims[ClockAnim::Count];
extern GhostTextureTable GhostTextures;
extern AnimParams GhostAnims[GhostAnim::Count];
extern BitmapFont HintFont;  // the flying letters of the hints

extern FireballTextureTable FireballTextures;
extern AnimParams FireballAnims[FireballAnim::Count];
extern FireSplinterTextureTable FireSplinterTextures;
extern AnimParams FireSplinterAnims[FireSplinterAnim::Count];
extern BubbleballTextureTable BubbleballTextures;
extern AnimParams BubbleballAnims[BubbleballAnim::Count];

extern BonusTextureTable BonusTextures;
extern AnimParams BonusAnims[BonusAnim::Count];
extern BonusBoxTextureTable BonusBoxTextures;
extern AnimParams BonusBoxAnims[BonusBoxAnim::Count];

extern RedMonsterTextureTable RedMonsterTextures;
extern AnimParams RedMonsterAnims[RedMonsterAnim::Count];
extern GreenMonsterTextureTable GreenMonsterTextures;
extern AnimParams GreenMonsterAnims[GreenMonsterAnim::Count];
extern DogMonsterTextureTable DogMonsterTextures;
extern AnimParams DogMonsterAnims[DogMonsterAnim::Count];
extern BirdMonsterTextureTable BirdMonsterTextures;
extern AnimParams BirdMonsterAnims[BirdMonsterAnim::Count];
extern TuskMonsterTextureTable TuskMonsterTextures;
extern AnimParams TuskMonsterAnims[TuskMonsterAnim::Count];
extern TornadoMonsterTextureTable TornadoMonsterTextures;
extern AnimParams TornadoMonsterAnims[TornadoMonsterAnim::Count];
extern TornadoBulletTextureTable TornadoBulletTextures;
extern AnimParams TornadoBulletAnims[TornadoBulletAnim::Count];
extern BomberMonsterTextureTable BomberMonsterTextures;
extern AnimParams BomberMonsterAnims[BomberMonsterAnim::Count];
extern BombTextureTable BomberBombTextures;
extern AnimParams BomberBombAnims[BombAnim::Count];
extern BossMonsterTextureTable BossMonsterTextures;
extern AnimParams BossMonsterAnims[BossMonsterAnim::Count];
extern BombTextureTable BossMonsterBombTextures;
extern AnimParams BossMonsterBombAnims[BombAnim::Count];
extern BossBagTextureTable BossBagTextures;
extern AnimParams BossBagAnims[BossBagAnim::Count];
extern BossTeapotTextureTable BossTeapotTextures;
extern AnimParams BossTeapotAnims[BossTeapotAnim::Count];
extern BossBalloonTextureTable BossBalloonTextures;
extern AnimParams BossBalloonAnims[BossBalloonAnim::Count];
extern BossMaskTextureTable BossMaskTextures;
extern AnimParams BossMaskAnims[BossMaskAnim::Count];
