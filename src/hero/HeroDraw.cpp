// The hero's pictures: the pose of his state and facing, drawn in the render pass or
// advanced in the animate pass; the ends of the one-shot kick, throw and happy poses;
// and the free flight of god mode.

#include "engine/GameState.h"
#include "gamedata/TextureTables.h"
#include "hero/Hero.h"

namespace {

constexpr DWORD kOpaque = 0xFFFFFFFF;
// The happy pose hops once, past this frame.
constexpr double kHappyHopFrame = 12.0;
// God-mode flight stays inside this box (x, feet y).
constexpr double kGodLeft = 20.0;
constexpr double kGodRight = 780.0;
constexpr double kGodTop = 60.0;
constexpr double kGodBottom = 550.0;

double Clamp(double value, double low, double high) { return value < low ? low : (value > high ? high : value); }

}  // namespace

void Hero::Draw(int draw, int animate) {
    const double dt = animate ? fStepTime : 0.0;
    // White, faded by the invulnerable blinking.
    const DWORD blink = (static_cast<DWORD>(static_cast<int>(BlinkAlpha)) << 24) | 0x00FFFFFF;
    const int left = bFacingLeft;

    // Draws the facing record of a one-shot pair and runs the other along with it, so
    // that the pose ends on time whichever way he turned meanwhile. True at its end.
    auto drawOneShot = [&](const TextureSet& set, AnimPair& pair) {
        AnimParams& shown = pair.Facing(left);
        DrawAnimation(set, &shown, posx, posy, dt, draw, 0, -1.0, left, 1, 1, blink);
        DrawAnimation(set, &pair.Other(left), posx, posy, dt, 0, 0, -1.0, !left, 1, 1, kOpaque);
        return shown.Frame == shown.NumFrames;
    };

    if (bGodMode) {
        DrawAnimation(HeroTextures.God, &God.Facing(left), posx, posy, dt, draw, 1, -1.0, left, 1, 1, kOpaque);
    } else if (bHeroAppearing) {
        DrawAnimation(HeroTextures.Appear, &Appear, posx, posy, dt, draw, 0, -1.0, 0, 1, 1, kOpaque);
    } else if (LevelEndState == 1) {
        AnimParams& happy = Happy.Facing(left);
        DrawAnimation(HeroTextures.Happy, &happy, posx, posy, dt, draw, 0, -1.0, left, 1, 1, blink);
        if (happy.Frame > kHappyHopFrame && !bHappyHop) {
            bHappyHop = 1;
            vy = -0.5 * vy_jump;
        }
        if (happy.Frame == happy.NumFrames) {
            LevelEndState = 2;
            bActionAnim = 0;
        }
    } else if (bInSnowball) {
        // Rolling left plays the ball's turn backwards; the picture is never mirrored.
        DrawAnimation(HeroTextures.InSnowball, &InSnowball, posx, posy, dt, draw, 1, -1.0, 0, !left, 1, blink);
    } else if (bKicking) {
        if (drawOneShot(HeroTextures.Kick, Kick)) {
            Kick.Rewind();
            bKicking = 0;
            bActionAnim = 0;
        }
    } else if (bThrowing) {
        if (drawOneShot(HeroTextures.Throw, Throw)) {
            Throw.Rewind();
            bThrowing = 0;
        }
    } else if (!OnGround) {
        DrawAnimation(HeroTextures.Jump, &Jump.Facing(left), posx, posy, dt, draw, 1, -1.0, left, 1, 1, blink);
        DrawAnimation(HeroTextures.Jump, &Jump.Other(left), posx, posy, dt, 0, 1, -1.0, !left, 1, 1, blink);
    } else if (!bMoveLeft && !bMoveRight) {
        DrawAnimation(HeroTextures.Stand, &Stand.Facing(left), posx, posy, dt, draw, 1, -1.0, left, 1, 1, blink);
    } else {
        // The way he moves, not the way he faces; his steps advance these pictures
        // (DoAction), so both passes give them no time.
        const int movingLeft = bMoveRight ? 0 : 1;
        const TextureSet* set = &HeroTextures.Walk;
        AnimParams* anim = &Walk.Facing(movingLeft);
        if (bPushing) {
            set = &HeroTextures.Push;
            anim = &Push.Facing(movingLeft);
        } else if (bSpeedUp) {
            set = &HeroTextures.Run;
            anim = &Run.Facing(movingLeft);
        }
        DrawAnimation(*set, anim, posx, posy, 0.0, draw, 1, -1.0, movingLeft, 1, 1, blink);
    }
}

void Hero::MoveGodMode() {
    const double dt = fStepTime;
    posx = Clamp(posx + dt * vx, kGodLeft, kGodRight);
    FootY = Clamp(FootY + dt * vy, kGodTop, kGodBottom);
    posy = FootY - Height;
    column = static_cast<int>((posx + 40.0) * 0.025);
    row = static_cast<int>((FootY - 1.0 + 40.0) * 0.025);
}
