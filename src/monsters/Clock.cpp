#include "monsters/Clock.h"

#include <cmath>

#include "engine/GameState.h"
#include "engine/Random.h"
#include "engine/Sound.h"
#include "gamedata/Parameters.h"
#include "gamedata/TextureTables.h"

namespace {

// The clock waits this far above the screen until it drops in.
constexpr double kHiddenY = -120.0;
// The timer at which the clock comes, by difficulty.
constexpr double kAppearAt[] = {10000.0, 2500.0, 2000.0};
// The first standing phase of the active clock, which starts with a Boom.
constexpr double kFirstPhase = 150.0;
// The clock rings at this frame of its Boom.
constexpr double kBoomSoundFrame = 12.0;
// The clock's body, its box and the ghosts' start, lies right of the picture's centre.
constexpr double kBodyOffset = 28.0;

// Chasers stop this close to the hero.
constexpr double kNearEnough = 10.0;
// Leaving: this fast along the exit angle, and gone beyond these bounds.
constexpr double kLeaveSpeed = 6.0;
constexpr double kGoneLeft = -50.0;
constexpr double kGoneRight = 850.0;
constexpr double kGoneTop = -50.0;
constexpr double kGoneBottom = 650.0;

// A ghost grows in by this much a time unit and chases once past half its size.
constexpr double kGrowRate = 0.03;
constexpr double kChaseFromSize = 0.5;

// A step towards the hero at `speed`, split between x and y in proportion to the
// distances; nothing within kNearEnough of him.
void Chase(GameObject& chaser, double speed, double dt) {
    const double a = std::fabs(chaser.posx - chaser.HeroX), b = std::fabs(chaser.posy - chaser.HeroY);
    chaser.vx = chaser.vy = 0.0;
    if (a + b > 0.0) {
        chaser.vx = chaser.posx > chaser.HeroX ? -speed * a / (a + b) : speed * a / (a + b);
        chaser.vy = chaser.posy > chaser.HeroY ? -speed * b / (a + b) : speed * b / (a + b);
    }
    if (std::sqrt(a * a + b * b) <= kNearEnough) return;
    chaser.posx += chaser.vx * dt;
    chaser.posy += chaser.vy * dt;
}

// A step along `angle` (radians, a positive sine going up); finished off the screen.
void Leave(GameObject& leaver, double angle, double dt) {
    leaver.posx += std::cos(angle) * kLeaveSpeed * dt;
    leaver.posy -= std::sin(angle) * kLeaveSpeed * dt;
    if (leaver.posx < kGoneLeft || leaver.posx > kGoneRight || leaver.posy < kGoneTop || leaver.posy > kGoneBottom)
        leaver.bFinished = 1;
}

RECT BoxAround(double x, double y, int w, int h) {
    return RECT{static_cast<int>(x - w / 2), static_cast<int>(y - h / 2), static_cast<int>(x + w / 2),
                static_cast<int>(y + h / 2)};
}

}  // namespace

Clock::Clock() : PhaseLimit(kFirstPhase), ExitAngle((GameRand() % 16 + 8) * 0.1) {
    CollideRect_Width = ClockParams.CollideRect_Width;
    CollideRect_Height = ClockParams.CollideRect_Height;
    posx = ClockParams.start_posx;
    posy = kHiddenY;
    UpdateCollideRect();
}

HRESULT Clock::Init() {
    const ClockParameters& p = ClockParams;
    vfly = p.vfly;
    start_posx = p.start_posx;
    start_posy = p.start_posy;
    StandDelay = p.StandDelay;
    StandDelay2 = p.StandDelay2;
    MoveDelay = p.MoveDelay;
    TimerSpeed = p.TimerSpeed;
    Stand = ClockAnims[ClockAnim::Stand];
    Boom = ClockAnims[ClockAnim::Boom];
    posx = start_posx;
    return 0;
}

double Clock::AppearAt(int difficulty) {
    if (difficulty < 0) difficulty = 0;
    if (difficulty > 2) difficulty = 2;
    return kAppearAt[difficulty];
}

void Clock::Update() {
    const double dt = fStepTime;
    if (dt != 0.0) {
        if (bLeaving) {
            Leave(*this, ExitAngle, dt);
        } else {
            if (State == Hidden) FillTimer(dt);
            if (State == Standing) StandAfterDropIn(dt);
            if (State == Active) Alternate(dt);
        }
    }
    EndBoom();
    UpdateCollideRect();
}

void Clock::FillTimer(double dt) {
    // The fewer monsters are left, the faster it fills; with none it stands still.
    if (nMonsters > 0) Timer += dt * TimerSpeed / std::sqrt(static_cast<double>(nMonsters));
    if (Timer > AppearAt(nDifficulty)) {
        bAppeared = 1;
        if (!bAppearSound) {
            sndClock_Appear->Play(false);
            bAppearSound = 1;
        }
    }
    if (!bAppeared) return;
    posy += vfly * dt;
    if (posy >= start_posy) {
        posy = start_posy;
        State = Standing;
        sndClock_Wait->Play(true);
    }
}

void Clock::StandAfterDropIn(double dt) {
    StandTime += dt;
    if (StandTime <= StandDelay) return;
    bBoom = 1;
    State = Active;
    sndClock_Wait->Stop();
}

void Clock::Alternate(double dt) {
    PhaseTime += dt;
    if (PhaseTime > PhaseLimit) {
        bMoving = 1 - bMoving;
        if (bMoving) {
            PhaseLimit = MoveDelay;
        } else {
            // Every standing phase starts with a Boom.
            bBoom = 1;
            PhaseLimit = StandDelay2;
        }
        PhaseTime = 0.0;
    }
    if (bMoving) Chase(*this, vfly, dt);
}

void Clock::EndBoom() {
    if (Boom.Frame >= kBoomSoundFrame && !bBoomSound) {
        sndClock_Boom->Play(false);
        bBoomSound = 1;
    }
    if (Boom.Frame < Boom.NumFrames) return;
    Boom.Frame = 0.0;
    StandTime = 0.0;
    bBoom = 0;
    bBoomSound = 0;
    bGhostReleased = 0;
}

void Clock::UpdateCollideRect() {
    CollideRect = BoxAround(posx + kBodyOffset, posy, CollideRect_Width, CollideRect_Height);
}

void Clock::Draw() {
    const double dt = bDrawPass ? 0.0 : fStepTime;
    if (bBoom)
        DrawAnimation(ClockTextures.Boom, &Boom, posx, posy, dt, bDrawPass, 0, -1.0, 0, 1, 1);
    else
        DrawAnimation(ClockTextures.Stand, &Stand, posx, posy, dt, bDrawPass, 1, -1.0, 0, 1, 1);
}

Ghost::Ghost(double x, double y, double speedFactor) : SpeedFactor(speedFactor), ExitAngle((GameRand() % 63) * 0.1) {
    posx = x;
    posy = y;
    CollideRect_Width = GhostParams.CollideRect_Width;
    CollideRect_Height = GhostParams.CollideRect_Height;
    UpdateCollideRect();
}

HRESULT Ghost::Init() {
    Fly = GhostAnims[GhostAnim::Fly];
    ChaseSpeed = SpeedFactor * GhostParams.vfly;
    Grow = 0.0;
    return 0;
}

void Ghost::Update() {
    const double dt = fStepTime;
    if (dt == 0.0) return;
    Grow += kGrowRate * dt;
    if (Grow > 1.0) Grow = 1.0;
    if (bLeaving) Leave(*this, ExitAngle, dt);
    else if (Grow > kChaseFromSize) Chase(*this, ChaseSpeed, dt);
    UpdateCollideRect();
}

void Ghost::UpdateCollideRect() { CollideRect = BoxAround(posx, posy, CollideRect_Width, CollideRect_Height); }

void Ghost::Draw() {
    const double dt = bDrawPass ? 0.0 : fStepTime;
    const float scale[2] = {static_cast<float>(Grow), static_cast<float>(Grow)};
    DrawAnimation(GhostTextures.Fly, &Fly, posx, posy, dt, bDrawPass, 1, -1.0, 0, 1, 1, 0xFFFFFFFF, nullptr, scale);
}
