/*
 * Drops a bonus box from above onto its spot and keeps it on the floor afterwards. The constructor
 * places it at the spot, and Init then notes the target row and lifts it, so Init must run exactly
 * once. Each Update looks for ground, applies gravity, settles the landing and only then refreshes
 * the centre and the collision rectangle from FootY, the height that the motion works on.
 */
#include "hero/BonusBox.h"

#include "engine/GameState.h"
#include "engine/Sound.h"
#include "gamedata/Level.h"
#include "gamedata/Parameters.h"
#include "gamedata/TextureTables.h"

namespace {

constexpr DWORD kOpaque = 0xFFFFFFFF;
// It starts this far above its spot.
constexpr double kDropHeight = 560.0;
// Speed down after each landing.
constexpr double kRestingFall = 1.0;
// The landing shakes the whole screen.
constexpr double kLandingShake = 10.0;
constexpr double kLandingShakeDecay = 0.5;
constexpr int kLandingShakeSlot = 0;

bool InBoxWorld() { return nWorld >= 0 && nWorld <= 3; }

// The world's box height: centre to bottom.
int BoxHeight() {
    // The world check guards the index; outside worlds 0 to 3 the height is 0 and Draw shows
    // nothing.
    const int heights[] = {BonusBoxParams.Box1_Height, BonusBoxParams.Box2_Height, BonusBoxParams.Box3_Height,
                           BonusBoxParams.Box4_Height};
    return InBoxWorld() ? heights[nWorld] : 0;
}

}  // namespace

BonusBox::BonusBox(double x, double footY) : x(x), FootY(footY) {
    Height = BoxHeight();
    y = FootY - Height;
    vx = 0.0;
    vy = kRestingFall;
    GroundY = static_cast<int>(footY);
    column = GridColumnAt(x);
    row = BodyRowAt(footY);
    CollideRect_Width = BonusBoxParams.CollideRect_Width;
    CollideRect_Height = BonusBoxParams.CollideRect_Height;
    UpdateCollideRect();
}

HRESULT BonusBox::Init() {
    // One record for each world, copied so that this box advances its own frames.
    for (std::size_t i = 0; i < Landing.size(); ++i) Landing[i] = BonusBoxAnims[BonusBoxAnim::Landing + i];
    vy_fall = BonusBoxParams.vy_fall;
    vy_maxfall = BonusBoxParams.vy_maxfall;
    vx = 0.0;
    vy = kRestingFall;
    column = GridColumnAt(x);
    // Must be read before FootY is lifted, or the target would be the row the drop starts from.
    TargetRow = BodyRowAt(FootY);
    FootY -= kDropHeight;
    y = FootY - Height;
    GroundY = static_cast<int>(FootY);
    row = BodyRowAt(FootY);
    bArrived = 0;
    return S_OK;
}

void BonusBox::Update() {
    const double dt = fStepTime;
    if (dt == 0.0) return;
    ProbeX = ProbeColumn = ProbeRow = ProbeResult = 0;
    column = GridColumnAt(x);
    row = BodyRowAt(FootY);

    FindGround();
    // Standing, the bottom follows the floor: a slope's surface at its x, else a block's
    // top below.
    if (OnGround) FollowFloorUnderFeet(Level, column, row, x, FootY, GroundY, GroundType);
    if (FootY > 2 * Height + kWrapDepth) FootY = kWrapFootY;
    column = GridColumnAt(x);
    row = BodyRowAt(FootY);

    if (vy < vy_maxfall) {
        vy += dt * vy_fall;
        if (vy > vy_maxfall) vy = vy_maxfall;
    }
    const double dy = dt * vy;
    const double ground = GroundY;
    if (FootY <= ground) {
        // Lands when this step would reach or cross the ground: feet at 396 with ground at 400 and
        // a fall of 6 stop at 400, while a fall of 3 leaves them at 399.
        if (FootY + dy >= ground && vy > 0.0) {
            FootY = ground;
            row = BodyRowAt(FootY);
            // A standing box passes through here step after step, so the shake and sounds are kept
            // for the change from falling to standing.
            if (!OnGround) {
                SetShake(kLandingShake, kLandingShakeDecay, kLandingShakeSlot);
                sndBonusBox_Fall->Stop();
                sndBonusBox_Landing->Play(false);
            }
            // Without this reset gravity would go on adding speed while the box stands, and it
            // would leave a ledge at full pace.
            vy = kRestingFall;
            OnGround = 1;
        } else if (dy > 0.0) {
            OnGround = 0;
            FootY += dy;
        }
    } else if (dy > 0.0) {
        FootY += dy;
    }
    if (dy < 0.0) {
        FootY += dy;
        OnGround = 0;
    }
    if (OnGround && ground < FootY) FootY = ground;
    y = FootY - Height;

    // Stays set, so floors above the target row also count from now on. The test needs the body's
    // row, like TargetRow; the feet's row replaces it just below.
    if (!bArrived && row >= TargetRow) bArrived = 1;
    column = GridColumnAt(x);
    row = FeetRowAt(FootY);
    UpdateCollideRect();
}

void BonusBox::FindGround() {
    if (FootY <= 0.0 || FootY >= kLowestFeet) {
        GroundY = kNoGround;
        return;
    }
    // Distance from the left edge of the cell. Columns count from 1, so column 3 begins at 2 *
    // kCellSize.
    const double dx = x - (column * kCellSize - kCellSize);
    int candidate = 0;
    for (int p = static_cast<int>(FootY) + 39;; ++p) {
        const int r = p / kCellSize;
        // Until it has come down to its spot's row it falls through every floor.
        if (bArrived || r >= TargetRow) {
            ProbeCellGround(GetBlock(column, r), r, dx, candidate, GroundType);
            // Ground must not lie above the feet, and the cell over it must be empty, so the
            // inside of a stack of blocks is no floor.
            if (candidate >= FootY && GetBlock(column, r - 1) == kEmptyCell) {
                GroundY = candidate;
                return;
            }
        }
        if (p >= kLastGroundProbe) {
            GroundY = kNoGround;
            return;
        }
    }
}

void BonusBox::Draw() {
    if (!InBoxWorld()) return;
    if (!OnGround) {
        // Falling it has nothing to animate.
        if (bDrawPass) DrawSprite(BonusBoxTextures.Fly[nWorld], x, y, 0, 1, kOpaque);
        return;
    }
    const double dt = bDrawPass ? 0.0 : fStepTime;
    DrawAnimation(BonusBoxTextures.Landing[nWorld], &Landing[static_cast<std::size_t>(nWorld)], x, y, dt, bDrawPass, 0,
                  -1.0, 0, 1, 1, kOpaque);
}

void BonusBox::UpdateCollideRect() { CollideRect = CentredRect(x, y, CollideRect_Width, CollideRect_Height); }
