/*
 * Runs the teapot boss as a set of timers and flags that compete for one lock, bActionAnim. A
 * jump, an open lid and a turn each set it, and Decide picks a new move only while it is clear.
 * Update lets the lid, the turn and the eyes go first, then Decide sets the speeds and Walk
 * applies them, calling back into Landed, Airborne and the wall and edge handlers. Animation
 * frames move on in Draw, and Update compares them with their last frame to learn that a lid
 * movement, a turn or the death has played out. Puffs and bubble balls are only requested through
 * flags.
 */
#include "monsters/BossTeapot.h"

#include <cmath>

#include "engine/GameState.h"
#include "engine/Random.h"
#include "engine/Sound.h"
#include "gamedata/Level.h"
#include "gamedata/Parameters.h"
#include "gamedata/TextureTables.h"
#include "gameplay/EffectLists.h"
#include "gameplay/RuleGlobals.h"

namespace {

// The rows and columns of the grid where it does what: the lid and the turns only on
// the lower floors (row 10 down to the bottom floor, row 13), the high jumps of logic 2
// from the bottom floor under the middle floors, the climb at an edge column.
constexpr int kLowestLowerRow = 10;
constexpr int kBottomRow = 13;
constexpr int kTopRow = 7;
constexpr int kLidFirstColumn = 2, kLidLastColumn = 19;
constexpr int kTurnFirstColumn = 3, kTurnLastColumn = 17;
constexpr int kLeftEdgeColumn = 1, kRightEdgeColumn = 20;
constexpr int kMiddleColumn = 10;
// After a climb on the left the hop comes in column 13, on the right in column 8.
constexpr int kDropAfterLeftClimb = 13, kDropAfterRightClimb = 8;
struct ColumnSpan {
    int first, last;
};
constexpr ColumnSpan kHighJumpSpans[] = {{2, 7}, {14, 20}};
constexpr int kClimbJumps = 3;

constexpr double kHighJumpFactor = 1.2;
constexpr double kDeadTime = 100.0;
constexpr double kLidOpenTime = 200.0;
constexpr double kPuffInterval = 30.0;
constexpr double kSmokeInterval = 10.0;
constexpr double kSmokeAlpha = 125.0;
// The smoke fades over the last 66 units of the open time.
constexpr double kSmokeFadeFrom = 66.0;
// This is one over kSmokeFadeFrom, so the alpha starts fading from its full value without a jump;
// the two have to change together.
constexpr double kSmokeFadeRate = 0.015151515151515152;
constexpr double kSmokeAbove = 30.0;
// At one life left the eyes are held for good.
constexpr double kEyesHeldForGood = 2000000000.0;
constexpr double kEyesAbove = 32.0;
constexpr double kLidAbove = 59.0;
constexpr int kLidShakeSlot = 1;
constexpr double kLandingShake = 10.0;
constexpr double kLandingShakeDecay = 0.5;
constexpr int kLandingShakeSlot = 0;

// The bubble balls of a turn: the first to the left while the turn is just under way,
// the second to the right near its far end; frames strictly inside the windows.
constexpr double kLeftShotAfter = 0.0, kLeftShotBefore = 3.0;
constexpr double kRightShotAfter = 12.0, kRightShotBefore = 15.0;
constexpr BossTeapot::BubbleShotSettings kLeftBubble{-2.7, -4.5, 0.03, 4.0, 0.01, -50.0};
constexpr BossTeapot::BubbleShotSettings kRightBubble{2.7, -4.5, 0.03, 4.0, 0.01, 50.0};

// rand % span + base, by difficulty (Easy, Normal, Hard).
struct Span {
    int span, base;
};
// The first Easy entry, {351, 450}, gives 450 to 800, since the remainder runs from 0 to 350.
constexpr Span kFirstFloorDelays[] = {{351, 450}, {201, 200}, {201, 200}};
constexpr Span kTurnDelays[] = {{301, 500}, {301, 300}, {101, 200}};
constexpr Span kLidTimer{201, 400};
constexpr Span kKnockTime{130, 1};
constexpr Span kFloor2Jumps{2, 1};

double Roll(const Span& s) { return GameRand() % s.span + s.base; }
// A difficulty outside 0 to 2 falls back to the Easy entry, so the index stays inside the array.
const Span& ByDifficulty(const Span (&spans)[3]) { return spans[nDifficulty >= 1 && nDifficulty <= 2 ? nDifficulty : 0]; }

}  // namespace

BossTeapot::BossTeapot(double x, double footY)
    : BossWalker(x, footY, BossTeapotParams.CollideRect_Width, BossTeapotParams.CollideRect_Height),
      Life(nBossMaxLife),
      FirstFloorDelay(Roll(ByDifficulty(kFirstFloorDelays))),
      Floor2_Jumps(static_cast<int>(Roll(kFloor2Jumps))),
      LidTimer(Roll(kLidTimer)),
      KnockTime(Roll(kKnockTime)),
      TurnDelay(Roll(ByDifficulty(kTurnDelays))) {}

// The base constructor leaves posy alone because it depends on Height, so Height must be set here
// before posy is worked out.
HRESULT BossTeapot::Init() {
    const BossTeapotParameters& p = BossTeapotParams;
    Height = p.Height;
    vx_ground = p.vx_ground;
    vx_air = p.vx_air;
    vy_jump = p.vy_jump;
    vy_maxfall = p.vy_maxfall;
    vy_fall = p.vy_fall;
    vy_startfall = p.vy_startfall;
    const AnimParams* anims = BossTeapotAnims;
    Eyes = anims[BossTeapotAnim::Eyes];
    StandNH = anims[BossTeapotAnim::StandNH];
    StandN = anims[BossTeapotAnim::StandN];
    Stand = anims[BossTeapotAnim::Stand];
    Turn = anims[BossTeapotAnim::TurnNH];
    LidClose = anims[BossTeapotAnim::LidClose];
    LidOpen = anims[BossTeapotAnim::LidOpen];
    LidKnock = anims[BossTeapotAnim::LidKnock];
    Nose = anims[BossTeapotAnim::Nose];
    Handle = anims[BossTeapotAnim::Handle];
    Dead = anims[BossTeapotAnim::Dead];
    posy = FootY - Height;
    vx = 0.0;
    vy = vy_startfall;
    return 0;
}

void BossTeapot::Update() {
    // This is set before the early return, so the shown life is right even on a step without time,
    // and FollowHero reads it later in the same step.
    nBossLife = Life;
    const double dt = fStepTime;
    if (dt == 0.0) return;

    // A turn or an open lid finishes first, as in Draw, so the sound comes with the death picture,
    // and only once.
    if (bDying && !bTurning && !bLidOpen && !bLidClosing && !bFreezeSoundDone) {
        bFreezeSoundDone = 1;
        sndBoss_Freeze->Play(false);
    }
    IntroTime -= dt;
    if (IntroTime <= 0.0) bIntro = 0;

    RattleLid(dt);
    if (!bDying && !bIntro) OpenLid(dt);
    SteamWhileOpen(dt);
    TurnAbout(dt);
    FollowHero(dt);

    // Draw starts the Dead animation only after a turn or an open lid is over, so DeadTime cannot
    // begin to count before that.
    if (Dead.Frame == Dead.NumFrames) {
        DeadTime += dt;
        if (DeadTime > kDeadTime) bFinished = 1;
    }

    // While this is skipped, vx keeps the value of the last decision. It must come before Walk,
    // which moves the boss by that vx.
    if (!bActionAnim && !bDying && !bIntro) Decide(dt);
    Walk(dt);
    UpdateCollideRect();
}

bool BossTeapot::OnLowerFloor(int firstColumn, int lastColumn) const {
    return OnGround && row >= kLowestLowerRow && column >= firstColumn && column <= lastColumn && !bActionAnim;
}

void BossTeapot::RattleLid(double dt) {
    // The rattle ends one step after its last frame is reached, and a new KnockTime of 1 to 130
    // starts to count only then.
    if (bLidKnock && LidKnock.Frame == LidKnock.NumFrames) bLidKnock = 0;
    if (bDying || bLidKnock) return;
    KnockTime -= dt;
    if (KnockTime > 0.0) return;
    KnockTime = Roll(kKnockTime);
    bLidKnock = 1;
    LidKnock.Frame = 0.0;
    if (OnGround) bPuffRequest = 1;
}

void BossTeapot::OpenLid(double dt) {
    // The timer runs only on the lower floors between the given columns. Once it is out, a
    // rattling lid still delays the opening until the rattle is over.
    if (OnLowerFloor(kLidFirstColumn, kLidLastColumn)) LidTimer -= dt;
    if (LidTimer > 0.0 || bLidOpen || bLidKnock || !OnGround || bActionAnim) return;
    bLidOpen = 1;
    OpenTime = 0.0;
    ThrowCount = 0;
    // Both start at 200 so that their difference measures the time since the last puff. With a dt
    // of 1 the first puff comes at 169, because 200 - 169 = 31 is the first difference above 30.
    LidCheckpoint = LidOpenDelay = kLidOpenTime;
    LidSmokeTime = kSmokeInterval;
    bActionAnim = 1;
    sndBossTeapot_LidOpen->Play(false);
}

void BossTeapot::SteamWhileOpen(double dt) {
    // The open time counts only once the opening animation has reached its end, and stops counting
    // as soon as the lid begins to close.
    if (bLidOpen && !bLidClosing && LidOpen.Frame == LidOpen.NumFrames) {
        OpenTime += dt;
        LidOpenDelay -= dt;
        // Dying, it shuts at once.
        if (bDying) LidOpenDelay = 0.0;
        if (LidOpenDelay <= 0.0) {
            bLidClosing = 1;
            sndBossTeapot_LidClose->Play(false);
        }
        if (LidCheckpoint - LidOpenDelay > kPuffInterval) {
            LidCheckpoint = LidOpenDelay;
            bPuffRequest = 1;
        }
    }
    if (bLidOpen) {
        LidSmokeTime -= dt;
        if (LidSmokeTime <= 0.0 && !bDying) {
            LidSmokeTime = kSmokeInterval;
            double alpha = kSmokeAlpha;
            // With 33 units left the alpha is half of 125, or 62.5. The last step can take
            // LidOpenDelay below 0, so it is held at 0 to keep the alpha from going negative.
            if (LidOpenDelay < kSmokeFadeFrom) alpha = (LidOpenDelay > 0.0 ? LidOpenDelay : 0.0) * kSmokeFadeRate * kSmokeAlpha;
            EmitSmokePuff(Effects.TeapotSmokeParticles, BossTeapotAnims[BossTeapotAnim::SmokeBig], posx,
                          posy - kSmokeAbove, alpha);
        }
    }
    if (bLidOpen && bLidClosing && LidClose.Frame == LidClose.NumFrames) {
        bLidOpen = 0;
        bLidClosing = 0;
        // Both frames go back to the start, otherwise the next opening would count as complete at
        // once and the next closing would end on its first step.
        LidOpen.Frame = 0.0;
        LidClose.Frame = 0.0;
        LidTimer = Roll(kLidTimer);
        LidOpenDelay = kLidOpenTime;
        bActionAnim = 0;
    }
}

void BossTeapot::TurnAbout(double dt) {
    // Dying, it starts no turn, but one under way plays to its end.
    if (!bDying && !bIntro) {
        if (OnLowerFloor(kTurnFirstColumn, kTurnLastColumn)) TurnDelay -= dt;
        // TurnDelay may already be out while the lid is rattling or another action holds the lock;
        // the turn then starts on the first free step on the ground.
        if (TurnDelay <= 0.0 && !bTurning && !bLidKnock && OnGround && !bActionAnim) {
            bTurning = 1;
            bActionAnim = 1;
            BubbleShot = 0;
        }
    }
    if (!bTurning) return;
    // The turn plays forward to its last frame and then back to frame 0. Frame 0 ends it only on
    // the way back, since bTurnForward is still 1 when a turn begins.
    if (bTurnForward && Turn.Frame == Turn.NumFrames) {
        bTurnForward = 0;
    } else if (!bTurnForward && Turn.Frame == 0.0) {
        bTurning = 0;
        bTurnForward = 1;
        bActionAnim = 0;
        TurnDelay = Roll(ByDifficulty(kTurnDelays));
        return;
    }
    if (bDying) return;
    const double f = Turn.Frame;
    // The frame passes both windows again on the way back; BubbleShot lets each ball go once and
    // keeps the left one first.
    if (BubbleShot == 0 && f > kLeftShotAfter && f < kLeftShotBefore) {
        Bubble = kLeftBubble;
        BubbleShot = 1;
        bBubbleRequest = 1;
    } else if (BubbleShot == 1 && f > kRightShotAfter && f < kRightShotBefore) {
        Bubble = kRightBubble;
        BubbleShot = 2;
        bBubbleRequest = 1;
    }
}

bool BossTeapot::EyeFrameTowards(double dx, double up, double& frame) {
    constexpr double kPi = 3.1415, kTwoPi = 6.2831;
    double a = 0.0;
    if (dx == 0.0 && up == 0.0) return false;
    if (dx == 0.0) {
        a = up > 0.0 ? 1.57075 : 4.71225;
    } else if (up == 0.0) {
        a = dx > 0.0 ? 0.0 : kPi;
    } else {
        // Counted from the right, growing towards up.
        const double s = std::asin(std::fabs(up) / std::sqrt(dx * dx + up * up));
        if (dx > 0.0) a = up > 0.0 ? s : kTwoPi - s;
        else a = up > 0.0 ? kPi - s : s + kPi;
    }
    // Eighths of a turn, the first centred on straight up.
    const double degrees = std::fmod((a + 6.283 - 1.186) * 57.3, 360.0);
    frame = degrees * 0.022222222222222223;
    return true;
}

void BossTeapot::FollowHero(double dt) {
    if (nBossLife == 1) {
        bEyesHeld = 1;
        EyesHoldTime = kEyesHeldForGood;
    }
    double target = 0.0;
    // With the hero exactly on its centre the eyes keep their look.
    if (!EyeFrameTowards(HeroX - posx, posy - HeroY, target)) return;
    if (!bEyesHeld) {
        Eyes.Frame = target;
        return;
    }
    EyesHoldTime -= dt;
    // Held eyes are let go only when the hero is in the direction they already look, so they do
    // not jump to another frame.
    if (EyesHoldTime <= 0.0 && static_cast<int>(Eyes.Frame) == static_cast<int>(target)) bEyesHeld = 0;
}

void BossTeapot::Decide(double dt) {
    vx = 0.0;
    if (LogicType == 1) {
        FirstFloorDelay -= dt;
        if (FirstFloorDelay <= 0.0) {
            FirstFloorDelay = Roll(ByDifficulty(kFirstFloorDelays));
            LogicType = 2;
        }
    }
    // Out of jumps for the middle floors, at an edge it climbs to the top.
    if ((column == kLeftEdgeColumn || column == kRightEdgeColumn) && row == kBottomRow && Floor2_Jumps < 1) {
        LogicType = 3;
        Floor2_Jumps = static_cast<int>(Roll(kFloor2Jumps));
        Floor3_Jumps = 0;
        Floor3_Jump = 0;
    }
    if (LogicType == 1) {
        WalkOn();
    } else if (LogicType == 2) {
        bool underMiddleFloor = false;
        for (const ColumnSpan& span : kHighJumpSpans)
            underMiddleFloor = underMiddleFloor || (column >= span.first && column <= span.last);
        // Each high jump uses up one of the Floor2_Jumps; at 0 the edge test above can start the
        // climb.
        if (row == kBottomRow && underMiddleFloor) {
            JumpUp(kHighJumpFactor);
            Floor2_Jumps -= 1;
        } else if (OnGround) {
            WalkOn();
        }
    } else if (LogicType == 3) {
        // The three climbing jumps follow one another without walking, as Decide runs again only
        // after each landing.
        if (Floor3_Jumps < kClimbJumps) {
            JumpUp(kHighJumpFactor);
            Floor3_Jumps += 1;
        } else if (Floor3_Jump && column == DropColumn) {
            JumpUp(1.0);
            Floor3_Jump = 0;
            // The count goes to 4, so the next landing on the top row does not choose a new hop.
            Floor3_Jumps += 1;
        } else if (OnGround) {
            WalkOn();
        }
    }
}

void BossTeapot::WalkOn() { vx = Direction == 0 ? -vx_ground : vx_ground; }

void BossTeapot::JumpUp(double factor) {
    // Straight up: vx stays 0.
    vy = -vy_jump * factor;
    bActionAnim = 1;
    bInAir = 1;
    sndBoss_Jump->Play(false);
}

void BossTeapot::StoppedAtWall(bool right) { Direction = right ? 0 : 1; }

void BossTeapot::HeldAtEdge(bool right) {
    // In the air the direction is kept. A change of Direction shows in vx only at the next WalkOn.
    if (OnGround) Direction = right ? 0 : 1;
}

// Walk also calls this on steps where the boss simply stays on the ground, with fromAir false, so
// the shake, the sound and the choice of logic must stay inside the first test.
void BossTeapot::Landed(bool fromAir) {
    if (fromAir) {
        SetShake(kLandingShake, kLandingShakeDecay, kLandingShakeSlot);
        const int r = BodyRowAt(FootY), c = GridColumnAt(posx);
        if (r == kBottomRow) {
            LogicType = 1;
        } else if (r == kTopRow && LogicType == 3) {
            Direction = GameRand() % 2;
            if (Floor3_Jumps == kClimbJumps) {
                // A landing in column 10 itself leaves DropColumn as it was.
                if (c < kMiddleColumn) DropColumn = kDropAfterLeftClimb;
                else if (c > kMiddleColumn) DropColumn = kDropAfterRightClimb;
                Floor3_Jump = GameRand() % 2;
            }
        }
        sndBoss_Landing->Play(false);
    }
    // The lock may belong to the lid or a turn, so a standing step may release it only if the boss
    // was in the air.
    if (bInAir) {
        bActionAnim = 0;
        bInAir = 0;
    }
}

// This also covers walking off a ledge, where no JumpUp has set the lock; Decide then stays out of
// the fall.
void BossTeapot::Airborne() {
    bActionAnim = 1;
    bInAir = 1;
}

void BossTeapot::DrawLid(double dt) {
    if (!bLid) return;
    const BossTeapotTextureTable& t = BossTeapotTextures;
    BeginShake(kLidShakeSlot);
    // Closing is tested first because bLidOpen stays 1 until the lid is shut. With neither flag
    // set, the LidKnock picture also serves as the lid at rest.
    if (bLidClosing) DrawAnimation(t.LidClose, &LidClose, posx, posy - kLidAbove, dt, bDrawPass, 0, -1.0, 0, 1, 1);
    else if (bLidOpen) DrawAnimation(t.LidOpen, &LidOpen, posx, posy - kLidAbove, dt, bDrawPass, 0, -1.0, 0, 1, 1);
    else DrawAnimation(t.LidKnock, &LidKnock, posx, posy - kLidAbove, dt, bDrawPass, 0, -1.0, 0, 1, 1);
    EndShake();
}

void BossTeapot::Draw() {
    const double dt = bDrawPass ? 0.0 : fStepTime;
    const BossTeapotTextureTable& t = BossTeapotTextures;
    // A turn or an open lid plays out before the death shows.
    if (bDying && !bTurning && !bLidOpen) {
        DrawAnimation(t.Dead, &Dead, posx, posy, dt, bDrawPass, 0, -1.0, 0, 1, 1);
        DrawLid(dt);
        return;
    }
    if (bTurning) {
        // The same record drives either picture, so losing the handle in the middle of a turn does
        // not restart it.
        DrawAnimation(bHandle ? t.TurnNH : t.TurnN, &Turn, posx, posy, dt, bDrawPass, 0, -1.0, 0, bTurnForward, 1);
    } else if (bNose && bHandle) {
        DrawAnimation(t.StandNH, &StandNH, posx, posy, dt, bDrawPass, 1, -1.0, 0, 1, 1);
    } else if (bNose) {
        DrawAnimation(t.StandN, &StandN, posx, posy, dt, bDrawPass, 1, -1.0, 0, 1, 1);
    } else {
        DrawAnimation(t.Stand, &Stand, posx, posy, dt, bDrawPass, 1, -1.0, 0, 1, 1);
    }
    // The eyes get no time of their own, since FollowHero chooses their frame.
    DrawAnimation(t.Eyes, &Eyes, posx, posy - kEyesAbove, 0.0, bDrawPass, 0, -1.0, 0, 1, 1);
    DrawLid(dt);
}
