#include "hero/Hero.h"

#include <cmath>

#include "engine/GameState.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Sound.h"
#include "gamedata/Controls.h"
#include "gamedata/Level.h"
#include "gamedata/Parameters.h"
#include "gamedata/TextureTables.h"
#include "gameplay/EffectLists.h"
#include "monsters/ProjectileMotion.h"

int bHeroAppearing = 0;

namespace {

// The entry flight starts with the feet here, below the screen.
constexpr int kEntryFootY = 620;
// Enough steps to aim with any gravity that moves the hero at all; a weaker one from a
// damaged Hero.ini must not keep the level from starting.
constexpr int kEntryAimSteps = 10000;
// The entry flight takes about one second; one that has not landed after six (a
// damaged Hero.ini that keeps him up) ends with the hero on his start cell.
constexpr double kEntryTimeLimit = 500.0;
// Blinking after an entry, a jump out of a snowball and the end of god mode.
constexpr int kEntryBlink = 150;
constexpr int kSnowballJumpBlink = 150;
constexpr int kGodEndBlink = 150;
// The God picture's flight when the flight ends.
constexpr double kGodFlyOffVx = 3.0;
constexpr double kGodFlyOffVy = -6.0;
constexpr double kGodFlyOffGravity = 0.2;
constexpr double kGodFlyOffMaxVy = 10.0;
constexpr double kGodFlyOffFriction = 0.02;
// The blink alpha swings between these, 50 a time unit.
constexpr double kBlinkAlphaMin = 20.0;
constexpr double kBlinkAlphaMax = 255.0;
constexpr double kBlinkAlphaSpeed = 50.0;
// Time units the level-end sequence waits before the happy pose and after it.
constexpr double kLevelEndWait = 50.0;
// The least time between two throws.
constexpr double kThrowInterval = 20.0;
// God-mode friction, per time unit, on both axes.
constexpr double kGodFriction = 0.05;
constexpr int kNoSearchResult = -10000;

// Where each of the hero's records comes from in HeroAnims: the pairs keep the memory
// order of their two records, facing left first for Run and Walk, right first for the
// others.
struct PairSource {
    AnimPair Hero::*pair;
    int index;
    bool leftFirst;
};

constexpr PairSource kPairSources[] = {
    {&Hero::Run, HeroAnim::Run, true},      {&Hero::Walk, HeroAnim::Walk, true},
    {&Hero::Stand, HeroAnim::Stand, false}, {&Hero::Jump, HeroAnim::Jump, false},
    {&Hero::Throw, HeroAnim::Throw, false}, {&Hero::Kick, HeroAnim::Kick, false},
    {&Hero::Push, HeroAnim::Push, false},   {&Hero::Happy, HeroAnim::Happy, false},
    {&Hero::God, HeroAnim::God, false},
};

}  // namespace

Hero::Hero() {
    KeyUp = ControlKeys.KeyUp;
    KeyDown = ControlKeys.KeyDown;
    KeyLeft = ControlKeys.KeyLeft;
    KeyRight = ControlKeys.KeyRight;
    KeyJump = ControlKeys.KeyJump;
    KeyFire = ControlKeys.KeyFire;
    bHeroAppearing = 1;
    vy = vy_startfall;
    posx = 220.0;
    FootY = 439.0;
    posy = FootY - Height;
    GroundY = static_cast<int>(FootY);
    CeilingAbove = RectGroundY = kNoSearchResult;
    column = static_cast<int>((posx + 40.0) * 0.025);
    row = static_cast<int>((FootY - 35.0 + 40.0) * 0.025);
    OnGround = 1;
    ThrowTime = 10000.0;
    bMoveRight = 1;
    bActionAnim = 1;
    CollideRect_Width = HeroParams.CollideRect_Width;
    CollideRect_Height = HeroParams.CollideRect_Height;
    UpdateCollideRect();
}

HRESULT Hero::Init() {
    const HeroParameters& p = HeroParams;
    Height = p.Height;
    bEndlessBlink = 0;
    vx_walk_ground = p.vx_walk_ground;
    vx_walk_air = p.vx_walk_air;
    vx_run_ground = p.vx_run_ground;
    vx_run_air = p.vx_run_air;
    vx_braking = p.vx_braking;
    vx_sliding = p.vx_sliding;
    vy_jump = p.vy_jump;
    vy_maxfall = p.vy_maxfall;
    vy_fall = p.vy_fall;
    vy_startfall = p.vy_startfall;
    vx_god = p.vx_god;
    vy_god = p.vy_god;
    for (const PairSource& source : kPairSources) {
        AnimPair& pair = this->*source.pair;
        (source.leftFirst ? pair.Left : pair.Right) = HeroAnims[source.index];
        (source.leftFirst ? pair.Right : pair.Left) = HeroAnims[source.index + 1];
    }
    InSnowball = HeroAnims[HeroAnim::InSnowball];
    Appear = HeroAnims[HeroAnim::Appear];

    bFinished = 0;
    nKnockedMonsters = 0;
    ProbeX = ProbeColumn = ProbeRow = ProbeResult = 0;
    OnGround = 1;
    bJumping = 0;
    bMoveRight = 1;
    bMoveLeft = 0;
    PushLoad = 1.0;
    ThrowTime = 10000.0;
    bThrowing = 0;
    bFacingLeft = 0;
    bActionAnim = 1;
    bHitCeiling = 0;
    CeilingY = 0;
    bOnBlockRect = 0;
    GroundType = 0;
    bThrowRequest = 0;
    LevelEndTime = 0.0;
    vx = 0.0;
    vy = vy_startfall;
    bKicking = bPushing = bInSnowball = 0;
    posy = FootY - Height;
    LevelEndState = -1;
    bHappyHop = 0;
    GroundY = static_cast<int>(FootY);
    CeilingAbove = RectGroundY = kNoSearchResult;
    column = static_cast<int>((posx + 40.0) * 0.025);
    row = static_cast<int>((FootY - 35.0 + 40.0) * 0.025);

    Actions.clear();
    nAction = 0;
    ActionDelay = 0.0;
    BuildDemoActions();

    bHeroAppearing = 1;
    bAppearSoundPlayed = 0;

    // The launch speed that lifts the feet from below the screen to about the start
    // cell: the fall speed that gravity builds over that height.
    EntryTime = 0.0;
    if (!bGodMode) {
        StartBlinking(kEntryBlink);
        PlaceAt(StartX + 20, kEntryFootY);
        double distance = kEntryFootY - StartY;
        double speed = 0.0;
        if (std::isfinite(p.vy_fall) && p.vy_fall > 0.0) {
            int steps = 0;
            do {
                speed += p.vy_fall;
                distance -= speed;
            } while (distance > 0.0 && ++steps < kEntryAimSteps);
        }
        if (distance > 0.0 || !(p.vy_maxfall > 0.0)) {
            // No gravity to aim with, or none that would bring him down again: the
            // flight could never land, so he stands on his start cell at once.
            LogPrintf(pLog, "Hero.ini vy_fall %g, vy_maxfall %g: no entry flight, the hero starts on his cell\n",
                      p.vy_fall, p.vy_maxfall);
            StandOnStartCell();
        } else {
            vy = -(speed - 0.4);
        }
    } else {
        PlaceAt(StartX + 20, kEntryFootY);
        double distance = 580 - StartY;
        double speed = 0.0;
        do {
            speed += kGodFriction;
            distance -= speed;
        } while (distance > 0.0);
        vy = -(speed - 0.5);
        sndHero_Fly->Play(true);
    }
    return 0;
}

void Hero::PlaceAt(int x, int footY) {
    posx = x;
    FootY = footY;
    vx = 0.0;
    vy = vy_startfall;
    posy = FootY - Height;
    GroundY = static_cast<int>(FootY);
    column = static_cast<int>((x + 40) * 0.025);
    row = static_cast<int>((FootY - 1.0 + 40.0) * 0.025);
    ProbeX = ProbeColumn = ProbeRow = ProbeResult = 0;
    OnGround = bJumping = bMoveLeft = bThrowing = bFacingLeft = GroundType = 0;
    bMoveRight = 1;
}

void Hero::StandOnStartCell() {
    PlaceAt(StartX + 20, StartY + kCellSize);
    OnGround = 1;
    UpdateCollideRect();
}

void Hero::StartBlinking(int duration) {
    bBlinking = 1;
    BlinkTime = 0.0;
    BlinkDuration = duration;
}

void Hero::ResetPowerUps() {
    Power = 1.0;
    Range = 1.0;
    bSpeedUp = 0;
}

void Hero::Update() {
    const double dt = fStepTime;
    if (!bFinished) ProcessControls();

    if (dt != 0.0) {
        if (LevelEndState == 0) {
            LevelEndTime += dt;
            if (LevelEndTime > kLevelEndWait && OnGround) {
                LevelEndTime = 0.0;
                bActionAnim = 1;
                LevelEndState = 1;
                bHappyHop = 0;
                Happy.Rewind();
                Run.Rewind();
                Walk.Rewind();
                Jump.Rewind();
                Kick.Rewind();
                Throw.Rewind();
                bKicking = 0;
                bThrowing = 0;
                sndHero_Happy->Play(false);
            }
        }
        if (LevelEndState == 2) {
            LevelEndTime += dt;
            if (LevelEndTime > kLevelEndWait) LevelEndState = 3;
        }

        // Blinking only ends at the top of a swing, fully opaque.
        if (bBlinking) {
            if (!bEndlessBlink) BlinkTime += dt;
            const double a = dt * kBlinkAlphaSpeed;
            if (bBlinkRising) {
                BlinkAlpha += a;
                if (BlinkAlpha > kBlinkAlphaMax) {
                    BlinkAlpha = kBlinkAlphaMax;
                    bBlinkRising = 0;
                    if (BlinkTime > BlinkDuration) bBlinking = 0;
                }
            } else {
                BlinkAlpha -= a;
                if (BlinkAlpha < kBlinkAlphaMin) {
                    BlinkAlpha = kBlinkAlphaMin;
                    bBlinkRising = 1;
                }
            }
        }

        if (bHeroAppearing) {
            if (!bGodMode && !OnGround) {
                EntryTime += dt;
                if (EntryTime > kEntryTimeLimit) StandOnStartCell();
            }
            if ((!bGodMode && OnGround) || (bGodMode && vy == 0.0)) {
                bHeroAppearing = 0;
                bActionAnim = 0;
            }
            if (!bAppearSoundPlayed) {
                sndHero_Appear->Play(false);
                bAppearSoundPlayed = 1;
            }
        }
        // The flight's propeller loop belongs to god mode alone, however it ended.
        if (!bGodMode) sndHero_Fly->Stop();
    }

    BlockRects.clear();
    BlockLeft.clear();
    BlockRight.clear();
}

void Hero::ProcessControls() {
    const double dt = fStepTime;
    if (dt == 0.0) return;

    ApplyFriction();
    ThrowTime += dt;

    // God time runs only while there is something left to fight, and not on the way in.
    if ((nMonsters > 0 || (nMonsters == 0 && nKnockedMonsters > 0)) && !bHeroAppearing) GodTime -= dt;
    if (GodTime <= 0.0) {
        GodTime = 0.0;
        if (bGodMode) EndGodMode();
    }

    bMoveRight = 0;
    bMoveLeft = 0;

    if (bInSnowball) {
        Run.Rewind();
        Walk.Rewind();
        Jump.Rewind();
        Kick.Rewind();
        Throw.Rewind();
        bKicking = 0;
        bThrowing = 0;
        bActionAnim = 1;
    }

    if (!bActionAnim) {
        if (bGodMode) ReadGodControls();
        else if (bDemoMode) PlayDemoScript();
        else ReadPlayControls();
    }

    if (!bGodMode && bInSnowball) ReadSnowballJump();

    if (OnGround) SlideDownSlope();

    if (bInSnowball) {
        // The game carries him with the snowball.
        OnGround = 0;
        bJumping = 0;
    } else if (bGodMode) {
        MoveGodMode();
    } else {
        MoveAndCollide();
    }

    UpdateCollideRect();
}

void Hero::EndGodMode() {
    bGodMode = 0;
    StartBlinking(kGodEndBlink);
    vy = -vy_jump;
    // The God picture flies off up the way he faces and falls off the screen.
    const ParticleMotion flight{bFacingLeft ? -kGodFlyOffVx : kGodFlyOffVx, kGodFlyOffVy, kGodFlyOffGravity,
                                kGodFlyOffMaxVy, kGodFlyOffFriction};
    EmitParticle(Effects.GodSparkleParticles, BonusAnims[BonusAnim::God], posx, posy, &flight, nullptr, nullptr,
                 nullptr, 1, bFacingLeft);
    sndHero_FlyOff->Play(false);
}

void Hero::ReadGodControls() {
    if (pJoystick) {
        pJoystick->Poll();
        pJoystick->GetDeviceState(JoyState);
        bool movedX = false;
        if (JoyState.lX < -nJoyMinusX) {
            SetGodMotion(HeroActionCode::Left);
            movedX = true;
        } else if (JoyState.lX > nJoyPlusX) {
            SetGodMotion(HeroActionCode::Right);
            movedX = true;
        }
        if (JoyState.lY < -nJoyMinusY) {
            SetGodMotion(HeroActionCode::Up);
            return;
        }
        if (JoyState.lY > nJoyPlusY) {
            SetGodMotion(HeroActionCode::Down);
            return;
        }
        if (movedX) return;
    }
    if (pKeyboard) pKeyboard->GetDeviceState(KeyState);
    if (Input::IsKeyDown(KeyState, KeyLeft)) SetGodMotion(HeroActionCode::Left);
    else if (Input::IsKeyDown(KeyState, KeyRight)) SetGodMotion(HeroActionCode::Right);
    if (Input::IsKeyDown(KeyState, KeyUp)) SetGodMotion(HeroActionCode::Up);
    else if (Input::IsKeyDown(KeyState, KeyDown)) SetGodMotion(HeroActionCode::Down);
}

void Hero::ReadPlayControls() {
    // A deflected stick or a pressed button takes the step from the keyboard.
    if (pJoystick) {
        pJoystick->Poll();
        pJoystick->GetDeviceState(JoyState);
        bool acted = false;
        if (JoyState.lX < -nJoyMinusX) {
            DoAction(HeroActionCode::Left);
            acted = true;
        } else if (JoyState.lX > nJoyPlusX) {
            DoAction(HeroActionCode::Right);
            acted = true;
        }
        if (Input::IsJoyButtonPressed(JoyState, nJoyJump)) {
            DoAction(HeroActionCode::Jump);
            acted = true;
        }
        if (Input::IsJoyButtonPressed(JoyState, nJoyFire)) {
            DoAction(HeroActionCode::Throw);
            return;
        }
        if (acted) return;
    }
    if (pKeyboard) pKeyboard->GetDeviceState(KeyState);
    if (Input::IsKeyDown(KeyState, KeyLeft)) DoAction(HeroActionCode::Left);
    else if (Input::IsKeyDown(KeyState, KeyRight)) DoAction(HeroActionCode::Right);
    if (Input::IsKeyDown(KeyState, KeyJump)) DoAction(HeroActionCode::Jump);
    if (Input::IsKeyDown(KeyState, KeyFire)) DoAction(HeroActionCode::Throw);
}

void Hero::ReadSnowballJump() {
    bool jump = false;
    if (pJoystick) {
        pJoystick->Poll();
        pJoystick->GetDeviceState(JoyState);
        jump = Input::IsJoyButtonPressed(JoyState, nJoyJump);
    }
    if (pKeyboard) pKeyboard->GetDeviceState(KeyState);
    if (jump || Input::IsKeyDown(KeyState, KeyJump)) DoAction(HeroActionCode::Jump);
}

void Hero::SlideDownSlope() {
    // Slope 1 falls to the left, slope 2 to the right. A frozen monster on the downhill
    // side holds him, and so does pushing.
    if ((GroundType != 1 && GroundType != 2) || PushLoad > 1.0) return;
    for (const RECT& rect : BlockRects) {
        if (!RectsOverlap(rect, CollideRect)) continue;
        const int middle = rect.left + (rect.right - rect.left) / 2;
        if (GroundType == 1 && middle < posx) return;
        if (GroundType == 2 && middle > posx) return;
    }
    if (GroundType == 1) vx -= vx_sliding;
    else vx += vx_sliding;
}

void Hero::ApplyFriction() {
    const double dt = fStepTime;
    if (bGodMode) {
        vx = ApplyBraking(vx, kGodFriction, dt);
        vy = ApplyBraking(vy, kGodFriction, dt);
    } else if (OnGround) {
        vx = 0.0;
    } else {
        vx = ApplyBraking(vx, vx_braking, dt);
    }
}

void Hero::DoAction(int code) {
    const double dt = fStepTime;
    switch (code) {
        case HeroActionCode::Left:
        case HeroActionCode::Right: {
            const int left = code == HeroActionCode::Left;
            bFacingLeft = left;
            bMoveLeft = left;
            bMoveRight = !left;
            // The walking pictures advance with the steps he takes, not with the frame.
            const TextureSet* set = &HeroTextures.Walk;
            AnimParams* anim = &Walk.Facing(left);
            if (bPushing) {
                set = &HeroTextures.Push;
                anim = &Push.Facing(left);
            } else if (bSpeedUp) {
                set = &HeroTextures.Run;
                anim = &Run.Facing(left);
            }
            DrawAnimation(*set, anim, posx, posy, dt, 0, 1, -1.0, left, 1, 1);
            const double speed = bSpeedUp ? (OnGround ? vx_run_ground : vx_run_air)
                                           : (OnGround ? vx_walk_ground : vx_walk_air);
            vx = (left ? -speed : speed) / PushLoad;
            break;
        }
        case HeroActionCode::Jump:
            if (bJumping) break;
            if ((OnGround && vy >= 0.0 && !bInSnowball) || bInSnowball) {
                sndHero_Jump->Play(false);
                vy = -vy_jump;
                Jump.Rewind();
                bJumping = 1;
                if (bInSnowball) StartBlinking(kSnowballJumpBlink);
                bInSnowball = 0;
                if (LevelEndState == -1) bActionAnim = 0;
            }
            break;
        case HeroActionCode::Throw:
            if (ThrowTime > kThrowInterval && !bThrowing) {
                ThrowTime = 0.0;
                Throw.Rewind();
                bThrowRequest = 1;
                bThrowing = 1;
            }
            break;
        default:
            break;
    }
}

void Hero::SetGodMotion(int code) {
    switch (code) {
        case HeroActionCode::Left:
            vx = -vx_god;
            bFacingLeft = 1;
            bMoveLeft = 1;
            bMoveRight = 0;
            break;
        case HeroActionCode::Right:
            vx = vx_god;
            bFacingLeft = 0;
            bMoveLeft = 0;
            bMoveRight = 1;
            break;
        case HeroActionCode::Up:
            vy = -vy_god;
            break;
        case HeroActionCode::Down:
            vy = vy_god;
            break;
        default:
            break;
    }
}

void Hero::UpdateCollideRect() {
    const int halfWidth = CollideRect_Width / 2;
    CollideRect.left = static_cast<int>(posx - halfWidth);
    CollideRect.right = static_cast<int>(posx + halfWidth);
    if (!bGodMode) {
        CollideRect.top = static_cast<int>(FootY - 1.0 - CollideRect_Height);
        CollideRect.bottom = static_cast<int>(FootY - 1.0);
    } else {
        // A small box around the middle of the flying figure.
        const int h = (CollideRect_Height / 2) / 2;
        CollideRect.top = static_cast<int>(posy - h);
        CollideRect.bottom = static_cast<int>(posy + h);
    }
}
