#include "monsters/Bubbleball.h"

#include <cmath>

#include "engine/GameState.h"
#include "engine/Random.h"
#include "gameplay/EffectLists.h"
#include "gamedata/Parameters.h"
#include "gamedata/TextureTables.h"

namespace {

// A ball spat without landing lands from this row down.
constexpr int kLandingRow = 13;

// The headings of the four straight flights and the turn of the picture, which points
// up.
constexpr double kPi = 3.1415;
constexpr double kTwoPi = 6.2831;
constexpr double kRising = 1.57075;
constexpr double kFalling = 4.71225;
constexpr double kPictureTurn = 1.5707;

// The trail puff: one big bubble and two small ones.
struct TrailBubble {
    int spreadY;  // the big one is spread up and down too
    int speedSpan, leastSpeed;
    bool drawnScale;  // the big one's growth is drawn, the small one's fixed
    int animSpan, leastAnim;
};
constexpr TrailBubble kBigBubble = {1, 26, 15, true, 21, 30};
constexpr TrailBubble kSmallBubble = {0, 41, 30, false, 11, 20};

constexpr int kTints[] = {0xFFBEBE, 0xBEBEFF, 0xBEFFBE, 0xFFFFFF};

}  // namespace

int BubbleTint(int pick) { return kTints[pick & 3]; }

Bubbleball::Bubbleball(double x0, double y0, double vx0, double vy0, double fall, double maxFall, double braking,
                       int life, int mayLand)
    : Projectile(x0, y0, vx0, vy0, life, mayLand, BubbleballParams.CollideRect_Width,
                 BubbleballParams.CollideRect_Height) {
    vy_fall = fall;
    vy_maxfall = maxFall;
    vx_braking = braking;
}

HRESULT Bubbleball::Init() {
    AddDelay = BubbleballParams.AddDelay;
    Trail = TrailKeys::Of(BubbleballParams);
    Head = BubbleballAnims[BubbleballAnim::Head];
    return 0;
}

void Bubbleball::Update() {
    const double dt = fStepTime;
    TrailTime += dt;
    if (TrailTime > AddDelay) {
        TrailTime = 0.0;
        EmitTrail();
    }
    ApplyBraking();
    if (dt != 0.0) {
        Fly(dt);
        if (row >= kLandingRow) bMayLand = 1;
    }
    TurnToHeading();
    UpdateRect();
}

void Bubbleball::EmitTrail() {
    for (const TrailBubble* bubble : {&kBigBubble, &kSmallBubble, &kSmallBubble}) {
        const int a = GameRand() % 20 - 10;
        const int b = bubble->spreadY ? GameRand() % 20 - 10 : 0;
        const int direction = GameRand() % 360;
        const double speed = (GameRand() % bubble->speedSpan + bubble->leastSpeed) * 0.01;
        const ParticleMotion motion{CosTable[direction] * speed, SinTable[direction] * speed};
        ParticleScale scale{0.1, 0.0015, 0.3, 1};
        if (bubble->drawnScale) {
            scale.Scale = (GameRand() % 5 + 1) * 0.1;
            scale.ScaleSpeed = (GameRand() % 9 + 12) * 0.001;
            scale.ScaleTarget = (GameRand() % 6 + 5) * 0.1;
        }
        AnimParams record = BubbleballAnims[BubbleballAnim::Trail];
        record.AnimSpeed = (GameRand() % bubble->animSpan + bubble->leastAnim) * 0.01;
        const int flip = GameRand() % 2;
        const int tint = BubbleTint(GameRand() % 4);
        EmitParticle(Effects.BubbleballTrailParticles, record, x + a, y + b, &motion, &scale, nullptr, nullptr, 0,
                     flip, tint);
    }
}

void Bubbleball::TurnToHeading() {
    // Standing still it keeps the heading it had: there is no direction to turn to.
    if (vx == 0.0 && vy == 0.0) return;
    double a;
    if (vx == 0.0) {
        a = vy < 0.0 ? kRising : kFalling;
    } else if (vy == 0.0) {
        a = vx > 0.0 ? 0.0 : kPi;
    } else {
        const double s = std::asin(std::fabs(vy) / std::sqrt(vx * vx + vy * vy));
        if (vx > 0.0) a = vy > 0.0 ? kTwoPi - s : s;
        else a = vy > 0.0 ? s + kPi : kPi - s;
    }
    Heading = a - kPictureTurn;
}

void Bubbleball::Draw() {
    const double dt = bDrawPass ? 0.0 : fStepTime;
    DrawAnimation(BubbleballTextures.BubbleballHead, &Head, x, y, dt, bDrawPass, 1, -1.0, 0, 1, 1, 0xFFFFFFFF,
                  nullptr, nullptr, nullptr, static_cast<float>(Heading), 1);
}
