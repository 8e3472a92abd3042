/*
 * Runs a two-paddle duel in which a ball crosses between two masks and whichever it heads for
 * turns, lights its eye and closes on its height. Update settles deaths and freezing first, then
 * moves the ball, bounces it, moves the masks and rebuilds the collision boxes from the new
 * positions. Draw is more than output: outside the draw pass it advances the turn and death
 * records, and Update reads their last frames to decide what happens next. Without those Draw
 * calls a frozen mask would never finish turning or fall apart.
 */
#include "monsters/BossMask.h"

#include <algorithm>
#include <cmath>

#include "engine/GameState.h"
#include "engine/Random.h"
#include "engine/Sound.h"
#include "gamedata/Parameters.h"
#include "gamedata/TextureTables.h"
#include "gameplay/RuleGlobals.h"

namespace {

constexpr double kIntroTime = 250.0;
// Used twice in a row: a mask waits this long after its upper half has broken, and the boss waits
// as long again once both masks are gone.
constexpr double kDeadTime = 100.0;
// The ball bounces off the masks here, or off the screen edge beside a frozen one,
// and off the top and bottom.
constexpr double kMaskLimit[2] = {60.0, 740.0};
constexpr double kEdgeLimit[2] = {0.0, 800.0};
constexpr double kTopLimit = 0.0;
constexpr double kBottomLimit = 560.0;
// Beyond these the ball that flies off is gone.
constexpr double kGoneLeft = -50.0, kGoneRight = 850.0, kGoneTop = -50.0, kGoneBottom = 650.0;
// A mask stands between these heights; it asks for a minion at a bounce only below
// kThrowBelow.
constexpr double kLowest = 460.0, kHighest = 100.0;
constexpr double kThrowBelow = 200.0;
constexpr double kMaxSlide = 40.0;
// Per time unit, so an eye goes from dark to full, or back, in 25.5 units.
constexpr float kEyeFade = 10.0f;
constexpr float kEyeFull = 255.0f;
// The halves of a mask stand this far above and below its centre.
constexpr double kHalfOffset = 64.0;
// The top byte stays zero because DrawMask puts the eye's alpha there.
constexpr DWORD kEyeTint[2] = {0x0000FF00, 0x00FF0000};  // green, red

// The size of a ball speed: 2.0 to 3.0 on Easy, 3.0 to 4.0 otherwise.
double BallSpeed() { return (GameRand() % 11 + (nDifficulty == 0 ? 20 : 30)) * 0.1; }
// A sign of zero counts as positive.
double WithSign(double size, double sign) { return sign < 0.0 ? -size : size; }

bool AtLastFrame(const AnimParams& a) { return a.Frame == a.NumFrames; }

}  // namespace

BossMask::BossMask() {
    Life = nBossMaxLife;
    Masks[kLeft].x = 50.0;
    Masks[kLeft].y = 150.0;
    Masks[kRight].x = 750.0;
    Masks[kRight].y = 350.0;
    for (Mask& m : Masks) m.CollideCount = nBossMaxLife / 2;
    // Both speeds start positive, so the ball first heads down and towards the right mask.
    vx_ball = BallSpeed();
    vy_ball = BallSpeed();
    IntroTime = kIntroTime;
    CollideRect_Width = BossMaskParams.CollideRect_Width;
    CollideRect_Height = BossMaskParams.CollideRect_Height;
    CollideRectBall_Width = BossMaskParams.CollideRectBall_Width;
    CollideRectBall_Height = BossMaskParams.CollideRectBall_Height;
    UpdateRects();
}

HRESULT BossMask::Init() {
    vfly = BossMaskParams.vfly;
    Masks[kLeft].Turn = BossMaskAnims[BossMaskAnim::TurnLeft];
    Masks[kRight].Turn = BossMaskAnims[BossMaskAnim::TurnRight];
    Masks[kLeft].DeadDown = BossMaskAnims[BossMaskAnim::DeadDownLeft];
    Masks[kRight].DeadDown = BossMaskAnims[BossMaskAnim::DeadDownRight];
    for (Mask& m : Masks) m.DeadUp = BossMaskAnims[BossMaskAnim::DeadUp];
    Eye = BossMaskAnims[BossMaskAnim::Eye];
    Ball = BossMaskAnims[BossMaskAnim::Ball];
    return 0;
}

void BossMask::Update() {
    nBossLife = Life;
    const double dt = fStepTime;
    // The life is published before this return, so it stays current even while no time passes.
    if (dt == 0.0) return;

    IntroTime -= dt;
    if (IntroTime <= 0.0) bIntro = 0;
    for (Mask& m : Masks) {
        if (!m.bMask) continue;
        if (AtLastFrame(m.DeadDown)) m.bLowerGone = 1;
        if (AtLastFrame(m.DeadUp)) {
            m.DeadTime += dt;
            if (m.DeadTime > kDeadTime) {
                m.bMaskDone = 1;
                m.bMask = 0;
            }
        }
    }
    if (!Masks[kLeft].bMask && !Masks[kRight].bMask) {
        DeadTime += dt;
        if (DeadTime > kDeadTime) bFinished = 1;
    }
    for (Mask& m : Masks) {
        if (!m.IsFreeze) continue;
        // A frozen mask turns to the front for good, whichever way it was looking, so
        // that its turn ends and its death follows.
        m.bFacing = 1;
        // The turn record stays on its last frame, so without the flag the sound would start again
        // at every step.
        if (AtLastFrame(m.Turn) && !m.bFreezeSound) {
            sndBoss_Freeze->Play(false);
            m.bFreezeSound = 1;
        }
    }
    if (!bIntro) StepBall(dt);
    UpdateRects();
}

void BossMask::StepBall(double dt) {
    x_ball += vx_ball * dt;
    y_ball += vy_ball * dt;
    if (Masks[kLeft].IsFreeze && Masks[kRight].IsFreeze) {
        if (x_ball < kGoneLeft || x_ball > kGoneRight || y_ball < kGoneTop || y_ball > kGoneBottom) bBallGone = 1;
    } else {
        Bounce();
    }

    // Read after the bounce, so the masks swap roles in the same step in which the ball turns
    // round.
    const int towards = vx_ball > 0.0 ? kRight : kLeft;
    Mask& approached = Masks[towards];
    Mask& left = Masks[1 - towards];
    // The slides change before the freeze check below, so a frozen mask still slides out and back
    // with the ball's direction.
    left.Slide = std::max(left.Slide - dt, 0.0);
    approached.Slide = std::min(approached.Slide + dt, kMaxSlide);
    for (Mask* m : {&approached, &left}) {
        if (m->IsFreeze) {
            m->EyeAlpha = std::max(m->EyeAlpha - kEyeFade * static_cast<float>(dt), 0.0f);
            continue;
        }
        if (m == &approached) Approach(*m, dt);
        else Leave(*m, dt);
    }
}

void BossMask::Bounce() {
    for (int side : {kRight, kLeft}) {
        Mask& m = Masks[side];
        const double limit = m.IsFreeze ? kEdgeLimit[side] : kMaskLimit[side];
        const bool beyond = side == kRight ? x_ball > limit : x_ball < limit;
        if (!beyond) continue;
        // Put back on the limit, the ball no longer counts as beyond it at the next step and
        // cannot flip twice. For example, at 742 with the right mask unfrozen it returns to 740;
        // vx only changes sign, while vy keeps its sign and draws a new size.
        x_ball = limit;
        vx_ball = -vx_ball;
        vy_ball = WithSign(BallSpeed(), vy_ball);
        // Both masks let go, so the next one has to travel to the ball's height at its own speed
        // before it can follow exactly.
        for (Mask& each : Masks) each.bAttachMask = 0;
        if (!m.IsFreeze) {
            sndBossMask_Collide->Play(false);
            if (m.y > kThrowBelow) m.bThrow = 1;
        }
    }
    for (double limit : {kBottomLimit, kTopLimit}) {
        const bool beyond = limit == kBottomLimit ? y_ball > limit : y_ball < limit;
        if (!beyond) continue;
        y_ball = limit;
        vy_ball = -vy_ball;
        vx_ball = WithSign(BallSpeed(), vx_ball);
    }
}

void BossMask::Approach(Mask& m, double dt) {
    m.bFacing = 1;
    if (AtLastFrame(m.Turn)) m.EyeAlpha = std::min(m.EyeAlpha + kEyeFade * static_cast<float>(dt), kEyeFull);
    if (m.bAttachMask) {
        m.y = y_ball;
    } else {
        const double gap = y_ball - m.y, move = m.vy * dt;
        // Within one step's reach the mask snaps to the ball instead of overshooting. With vy 3
        // and a step of 1, a gap of 5 moves it 3, while a gap of 2 attaches it. Once attached it
        // keeps up even with a ball faster than itself.
        if (std::fabs(gap) <= move) {
            m.y = y_ball;
            m.bAttachMask = 1;
        } else {
            m.y += gap > 0.0 ? move : -move;
        }
    }
    // The ball ranges from 0 to 560 but the mask stops at 100 and 460; it stays attached there and
    // picks the ball up again when it comes back into range.
    m.y = std::clamp(m.y, kHighest, kLowest);
}

void BossMask::Leave(Mask& m, double dt) {
    // It keeps looking until its eye has gone dark.
    m.EyeAlpha = std::max(m.EyeAlpha - kEyeFade * static_cast<float>(dt), 0.0f);
    if (m.EyeAlpha <= 0.0f) m.bFacing = 0;
}

void BossMask::UpdateRects() {
    for (Mask& m : Masks) m.CollideRect = CentredRect(m.x, m.y, CollideRect_Width, CollideRect_Height);
    CollideRectBall = CentredRect(x_ball, y_ball, CollideRectBall_Width, CollideRectBall_Height);
}

void BossMask::DrawMask(int side) {
    Mask& m = Masks[side];
    const BossMaskTextureTable& t = BossMaskTextures;
    const double dt = bDrawPass ? 0.0 : fStepTime;
    const int draw = bDrawPass, flip = side == kRight ? 1 : 0;
    // Whole pixels across, since the slide grows by fractions of the step time.
    const double x = std::trunc(m.DrawnX(side)), upper = m.y - kHalfOffset, lower = m.y + kHalfOffset;
    const TextureSet& lowerTurn = side == kLeft ? t.Turn_l : t.Turn_r;
    const TextureSet& lowerDead = side == kLeft ? t.DeadDown_l : t.DeadDown_r;

    if (!m.IsFreeze || !AtLastFrame(m.Turn)) {
        // Both halves turn with one record, advanced by the upper half.
        DrawAnimation(t.Turn, &m.Turn, x, upper, dt, draw, 0, -1.0, flip, m.bFacing, 1);
        DrawAnimation(lowerTurn, &m.Turn, x, lower, 0.0, draw, 0, -1.0, flip, m.bFacing, 1);
    } else {
        // Frozen and turned: the lower half breaks first, then the upper.
        if (m.bLowerGone) DrawAnimation(t.DeadUp, &m.DeadUp, x, upper, dt, draw, 0, -1.0, flip, 1, 1);
        else DrawAnimation(t.Turn, &m.Turn, x, upper, 0.0, draw, 0, -1.0, flip, 1, 1);
        DrawAnimation(lowerDead, &m.DeadDown, x, lower, dt, draw, 0, -1.0, flip, 1, 1);
    }
    // The fraction is dropped: an alpha of 127.5 becomes 127, or 0x7F, which gives the left eye
    // 0x7F00FF00.
    const DWORD alpha = static_cast<DWORD>(m.EyeAlpha);
    DrawAnimation(t.Eye, &Eye, x, upper, 0.0, draw, 0, -1.0, flip, 1, 1, alpha << 24 | kEyeTint[side]);
}

void BossMask::Draw() {
    for (int side : {kLeft, kRight})
        if (Masks[side].bMask) DrawMask(side);
    const double dt = bDrawPass ? 0.0 : fStepTime;
    DrawAnimation(BossMaskTextures.Ball, &Ball, x_ball, y_ball, dt, bDrawPass, 1, -1.0, 0, 1, 1);
}
