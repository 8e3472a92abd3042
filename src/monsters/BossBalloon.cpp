/*
 * Flies the balloon boss between fixed points, opens its basket along the top row and fires
 * bubbles on the way down the sides. Update runs the timers and raises flags, then Fly moves the
 * balloon and picks a new leg on arrival. Draw advances the animations, and Update reads their
 * frames to learn when an opening, a shot, a blink or a death has played. The leg from
 * CurrentPoint to TargetPoint ties it together, deciding whether the opening timer or the shot
 * timer runs.
 */
#include "monsters/BossBalloon.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/GameState.h"
#include "engine/Random.h"
#include "engine/Sound.h"
#include "gamedata/Parameters.h"
#include "gamedata/TextureTables.h"
#include "gameplay/RuleGlobals.h"

// The points are numbered row by row, 0 to 2 at the top and 6 to 8 at the bottom, each with the
// points a leg may lead to next. ChooseNextPoint has room for 8 choices and takes a remainder by
// their count, so a list must not be longer and needs a point besides the one the balloon came
// from.
const BossBalloon::Waypoint BossBalloon::kWaypoints[9] = {
    {80.0, 50.0, {2, 6, 8}},
    {400.0, 50.0, {0, 2}},
    {720.0, 50.0, {0, 6, 8}},
    {80.0, 250.0, {0, 5}},
    {400.0, 250.0, {0, 1, 2, 3, 5, 6, 7, 8}},
    {720.0, 250.0, {2, 3}},
    {80.0, 450.0, {0, 2, 3, 7, 8}},
    {400.0, 450.0, {1}},
    {720.0, 450.0, {0, 2, 5, 6, 7}},
};

namespace {

constexpr double kIntroTime = 400.0;
constexpr double kOpenTime = 200.0;
// Within this distance of its target point the balloon has arrived.
constexpr double kArrival = 10.0;
// The collision box hangs this far below the balloon's centre, the basket further.
constexpr double kBoxDrop = 35.0;
constexpr double kBasketDrop = 95.0;
// Each half is 128 px wide, its inner edge on the balloon's centre line.
constexpr int kHalfOffset = 64;
constexpr double kDeadTime = 100.0;
// The shot leaves the cheek cannon at this frame of the attack.
constexpr double kShotFrame = 11.0;
constexpr double kBubbleSpeed = 5.0;
constexpr double kCannonOffset = 84.0;
constexpr double kBubbleFall = 0.03;
constexpr double kBubbleMaxFall = 4.0;
constexpr double kBubbleBraking = 0.01;
// Held at this value off the shooting legs, so the first shot of a leg comes 5 units into it.
constexpr double kIdleShootDelay = 5.0;

// rand % span + base.
struct RandomDelay {
    int span;
    int base;
    double Draw() const { return GameRand() % span + base; }
};

// The results run from base to base + span - 1: here 1 to 130, then 250 to 350 for the opening and
// 550 to 950 for the due shot.
constexpr RandomDelay kBlinkDelay{130, 1};
constexpr RandomDelay kFlyDelay{101, 250};
constexpr RandomDelay kMustShootDelay{401, 550};
// The pause between two shots on one leg, and the shots a leg may have, by difficulty.
constexpr RandomDelay kShotInterval[] = {{41, 60}, {31, 10}, {26, 5}};
constexpr int kShotMax[] = {2, 3, 4};

// Indexes the two tables above, so a difficulty outside 0 to 2 takes the nearest entry.
int Difficulty() { return std::clamp(nDifficulty, 0, 2); }

// The legs down a side, on which it shoots.
bool IsShootingLeg(int from, int to) { return (from == 0 && to == 6) || (from == 2 && to == 8); }
bool IsTopRow(int point) { return point >= 0 && point <= 2; }

// What sends the balloon on from a point, whatever it drew: a due shot down a side,
// an opening soon along the top row, and never straight back down. Later rows win.
enum class Reason { MustShoot, OpeningSoon, CameFrom };
struct Override {
    int at;
    Reason reason;
    int from1, from2;  // CameFrom: either; MustShoot: not from from1
    int target;
};
// With a shot due, the balloon reaching 0 from 2 is first sent to 6. If FlyDelay is then 60, the
// OpeningSoon row changes that to 2, and the shot stays due until a later leg.
constexpr Override kOverrides[] = {
    {0, Reason::MustShoot, 6, -1, 6},    {2, Reason::MustShoot, 8, -1, 8},
    {0, Reason::OpeningSoon, -1, -1, 2}, {2, Reason::OpeningSoon, -1, -1, 0},
    {0, Reason::CameFrom, 6, 3, 2},      {2, Reason::CameFrom, 8, 5, 0},
};
// FlyDelay below this keeps it on the top row.
constexpr double kOpeningSoon = 100.0;

// The exact comparison relies on an animation that does not loop coming to rest on NumFrames.
bool AtLastFrame(const AnimParams& a) { return a.Frame == a.NumFrames; }

}  // namespace

BossBalloon::BossBalloon(double x, double y) {
    posx = x;
    posy = y;
    Life = nBossMaxLife;
    IntroTime = kIntroTime;
    BlinkTime = kBlinkDelay.Draw();
    FlyDelay = kFlyDelay.Draw();
    OpenLeft = kOpenTime;
    MustShootDelay = kMustShootDelay.Draw();
    ShootDelay = 10.0;
    ShotMax = kShotMax[Difficulty()];
    CollideRect_Width = BossBalloonParams.CollideRect_Width;
    CollideRect_Height = BossBalloonParams.CollideRect_Height;
    CollideRect = CentredRect(posx, posy + kBoxDrop, CollideRect_Width, CollideRect_Height);
}

HRESULT BossBalloon::Init() {
    vfly = BossBalloonParams.vfly;
    BalloonStand = BossBalloonAnims[BossBalloonAnim::BalloonStand];
    BalloonAttack = BossBalloonAnims[BossBalloonAnim::BalloonAttack];
    BasketStand = BossBalloonAnims[BossBalloonAnim::BasketStand];
    BasketOpen = BossBalloonAnims[BossBalloonAnim::BasketOpen];
    BasketClose = BossBalloonAnims[BossBalloonAnim::BasketClose];
    BalloonDead = BossBalloonAnims[BossBalloonAnim::BalloonDead];
    BasketDead = BossBalloonAnims[BossBalloonAnim::BasketDead];
    // The fight starts at the top left whatever position the constructor was given. The first leg
    // runs along the top row, where the opening timer can count.
    CurrentPoint = 0;
    TargetPoint = 2;
    posx = kWaypoints[0].x;
    posy = kWaypoints[0].y;
    return 0;
}

void BossBalloon::Update() {
    // Set before the test for a step of length 0, so the shared life value stays current while
    // time stands still.
    nBossLife = Life;
    const double dt = fStepTime;
    if (dt == 0.0) return;

    IntroTime -= dt;
    if (IntroTime <= 0.0) bIntro = 0;
    if (Acting()) UpdateBlink(dt);
    UpdateBasket(dt);
    if (Acting() && !bMustShoot) {
        MustShootDelay -= dt;
        if (MustShootDelay <= 0.0) bMustShoot = 1;
    }
    UpdateShots(dt);

    // Death runs in a chain: the basket shuts, BasketDead plays, bBasketGone lets Draw play
    // BalloonDead, and DeadTime counts from its last frame.
    if (AtLastFrame(BasketDead)) bBasketGone = 1;
    if (AtLastFrame(BalloonDead)) {
        DeadTime += dt;
        if (DeadTime > kDeadTime) bFinished = 1;
    }
    if (bDying && !bOpen && !bClosing && !bFreezeSoundDone) {
        sndBoss_Freeze->Play(false);
        bFreezeSoundDone = 1;
    }

    Fly(dt);
    // Placed after Fly, so the box matches the position of this step.
    CollideRect = CentredRect(posx, posy + kBoxDrop, CollideRect_Width, CollideRect_Height);
}

void BossBalloon::UpdateBlink(double dt) {
    if (!bBlink) {
        BlinkTime -= dt;
        if (BlinkTime <= 0.0) {
            BlinkTime = kBlinkDelay.Draw();
            bBlink = 1;
            // The last blink left the animation on its final frame, so without the rewind this one
            // would end at once.
            BalloonStand.Frame = 0.0;
        }
    } else if (AtLastFrame(BalloonStand)) {
        bBlink = 0;
    }
}

void BossBalloon::UpdateBasket(double dt) {
    // FlyDelay stands still on legs that leave the top row, so the basket opens up there and the
    // rest of the delay is kept for the next visit.
    if (Acting() && IsTopRow(CurrentPoint) && IsTopRow(TargetPoint) && !Busy()) {
        FlyDelay -= dt;
        if (FlyDelay <= 0.0 && !bOpen) {
            bOpen = 1;
            ThrowCount = 0;
            OpenTime = 0.0;
            OpenLeft = kOpenTime;
            bActionAnim = 1;
            sndBossBalloon_BasketOpen->Play(false);
        }
    }
    // The 200 open units start after the opening animation has ended.
    if (bOpen && !bClosing && AtLastFrame(BasketOpen)) {
        OpenTime += dt;
        // A dying balloon gives up its remaining time, so a fully open basket begins to close in
        // this step.
        OpenLeft = bDying ? 0.0 : OpenLeft - dt;
        if (OpenLeft <= 0.0) {
            bClosing = 1;
            sndBossBalloon_BasketClose->Play(false);
        }
    } else if (bOpen && bClosing && AtLastFrame(BasketClose)) {
        // Left on their last frames, these would make the next opening count as fully open, and
        // then as shut, without playing.
        BasketOpen.Frame = 0.0;
        BasketClose.Frame = 0.0;
        bOpen = 0;
        bClosing = 0;
        OpenLeft = kOpenTime;
        FlyDelay = kFlyDelay.Draw();
        bActionAnim = 0;
    }
}

void BossBalloon::UpdateShots(double dt) {
    if (Acting()) {
        if (IsShootingLeg(CurrentPoint, TargetPoint)) {
            // The pause stands still during an attack, so it is counted from the end of one shot
            // to the start of the next.
            if (!bShooting) ShootDelay -= dt;
            if (ShootDelay <= 0.0 && !bShooting && ShotCount < ShotMax) {
                bShooting = 1;
                // A shot of any kind on this leg settles the due one and starts its long delay
                // afresh.
                bMustShoot = 0;
                MustShootDelay = kMustShootDelay.Draw();
                ShootDelay = kShotInterval[Difficulty()].Draw();
                BalloonAttack.Frame = 0.0;
                ShotCount += 1;
            }
        } else {
            ShootDelay = kIdleShootDelay;
            bShooting = 0;
            ShotCount = 0;
            bShotDone = 0;
            BalloonAttack.Frame = 0.0;
        }
    }
    // The frame stays at or past 11 for several steps, so bShotDone limits an attack to one
    // bubble.
    if (bShooting && !bShotDone && BalloonAttack.Frame >= kShotFrame) {
        // From the cheek on the side it flies down, across the screen.
        const bool left = posx < 400.0;
        Bubble.vx = left ? kBubbleSpeed : -kBubbleSpeed;
        Bubble.xOffset = left ? kCannonOffset : -kCannonOffset;
        Bubble.vy = 0.0;
        Bubble.fall = kBubbleFall;
        Bubble.maxFall = kBubbleMaxFall;
        Bubble.braking = kBubbleBraking;
        bShotDone = 1;
        bBubbleRequest = 1;
    }
    if (bShooting && AtLastFrame(BalloonAttack)) {
        BalloonAttack.Frame = 0.0;
        bShooting = 0;
        bShotDone = 0;
    }
}

void BossBalloon::Fly(double dt) {
    vx = vy = 0.0;
    const Waypoint& target = kWaypoints[TargetPoint];
    const double dx = posx - target.x, dy = posy - target.y;
    const double a = std::fabs(dx), b = std::fabs(dy);
    // Standing exactly on the target would divide zero by zero. From 0 to 8 the distances are 640
    // and 400, so x gets about 0.62 of vfly and y 0.38, which makes a slanted leg slower than a
    // straight one.
    if (a + b > 0.0) {
        // The speed shared between the axes, so |vx| + |vy| = vfly.
        vx = (dx > 0.0 ? -1.0 : 1.0) * vfly * a / (a + b);
        vy = (dy > 0.0 ? -1.0 : 1.0) * vfly * b / (a + b);
    }
    // The balloon is not moved onto the point: the next leg starts from wherever it came within 10
    // pixels.
    if (std::sqrt(dx * dx + dy * dy) > kArrival) {
        if (!Busy() && !bDying && !bIntro) {
            posx += vx * dt;
            posy += vy * dt;
        }
        return;
    }
    ChooseNextPoint();
}

// Arriving at 6 from 0 leaves the choices 2, 3, 7 and 8, and a random 5 gives 5 % 4 = 1, which is
// point 3. The matching overrides are then applied in table order without stopping at the first.
void BossBalloon::ChooseNextPoint() {
    PreviousPoint = CurrentPoint;
    CurrentPoint = TargetPoint;
    // No list is left empty without the point it came from.
    std::array<int, 8> choices{};
    int count = 0;
    for (int p : kWaypoints[CurrentPoint].next)
        if (p != PreviousPoint) choices[static_cast<std::size_t>(count++)] = p;
    TargetPoint = choices[static_cast<std::size_t>(GameRand() % count)];

    for (const Override& o : kOverrides) {
        if (o.at != CurrentPoint) continue;
        bool applies = false;
        switch (o.reason) {
            case Reason::MustShoot:
                applies = bMustShoot && PreviousPoint != o.from1;
                break;
            case Reason::OpeningSoon:
                applies = FlyDelay < kOpeningSoon;
                break;
            case Reason::CameFrom:
                applies = PreviousPoint == o.from1 || PreviousPoint == o.from2;
                break;
        }
        if (applies) TargetPoint = o.target;
    }
}

// Draws one picture twice, mirrored for the right half. The centre is cut to a whole pixel first,
// so both halves are placed from the same line.
void BossBalloon::DrawHalves(AnimParams& record, const TextureSet& set, double dt, int loop) {
    const double x = std::trunc(posx);
    const int draw = bDrawPass;
    // One record for both halves, advanced once.
    DrawAnimation(set, &record, x - kHalfOffset, posy, 0.0, draw, loop, -1.0, 0, 1, 1);
    DrawAnimation(set, &record, x + kHalfOffset, posy, dt, draw, loop, -1.0, 1, 1, 1);
}

void BossBalloon::Draw() {
    const double dt = bDrawPass ? 0.0 : fStepTime;
    const int draw = bDrawPass;
    const double x = std::trunc(posx), basketY = posy + kBasketDrop;
    const BossBalloonTextureTable& t = BossBalloonTextures;

    // The balloon stands still once dying, until its own death plays.
    const bool dyingBasket = bDying && !bOpen && !bClosing;
    if (dyingBasket && bBasketGone) {
        DrawHalves(BalloonDead, t.BalloonDead, dt, 0);
    } else {
        // Passing no time freezes the balloon's picture while the basket still has to close and
        // play its death.
        const double balloonDt = bDying ? 0.0 : dt;
        if (bShooting) DrawHalves(BalloonAttack, t.BalloonAttack, balloonDt, 0);
        else DrawHalves(BalloonStand, t.BalloonStand, bBlink ? balloonDt : 0.0, 0);
    }

    // bOpen stays set during the closing, so bClosing has to be tested before it.
    if (dyingBasket)
        DrawAnimation(t.BasketDead, &BasketDead, x, basketY, bBasketGone ? 0.0 : dt, draw, 0, -1.0, 0, 1, 1);
    else if (bClosing) DrawAnimation(t.BasketClose, &BasketClose, x, basketY, dt, draw, 0, -1.0, 0, 1, 1);
    else if (bOpen) DrawAnimation(t.BasketOpen, &BasketOpen, x, basketY, dt, draw, 0, -1.0, 0, 1, 1);
    else DrawAnimation(t.BasketStand, &BasketStand, x, basketY, dt, draw, 1, -1.0, 0, 1, 1);
}
