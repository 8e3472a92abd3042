// Pomka off his feet: the entry flight up from below the screen, the propeller flight
// of the God bonus, the knocked-out tumble, the ride inside a rolling big snowball, and
// the stars that burst from him when he is hit.
#include <cmath>
#include <string>

#include "kit/Canvas.h"
#include "kit/HeroKit.h"
#include "kit/Registry.h"
#include "kit/Scenery.h"
#include "kit/Shapes.h"
#include "kit/Strip.h"

namespace art {
namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kTurn = 2 * kPi;

using hero::DrawHero;
using hero::kUnit;

// The entry flight, played once and resting on its last frame until he lands, never
// mirrored: shot up from below, stretched, mittens high and a trail of snow sparkle
// under him; slowing, he spreads out at the top, then turns feet-down with arms out
// to land.
toolkit::Image DrawAppear() {
    return hero::HeroStrip("hero-appear", 8, [](cairo_t* cr, int k) {
        using namespace palette;
        PomkaPose pose;
        double lift = -2;
        if (k <= 2) {
            // Rising fast: the speed trail below him, thinning as he slows.
            const double fade = 1 - k * 0.3;
            for (int i = 0; i < 4; ++i) {
                const double x = 32 + (i - 1.5) * 6.5, top = 50 - (i == 1 || i == 2 ? 4 : 0);
                cairo_new_path(cr);
                cairo_move_to(cr, x - 2.2, top);
                cairo_line_to(cr, x + 2.2, top);
                cairo_line_to(cr, x, 62);
                cairo_close_path(cr);
                SetColour(cr, Mix(kIce, kMidBlue, 0.3).WithAlpha(0.6 * fade));
                cairo_set_line_width(cr, 1);
                cairo_stroke_preserve(cr);
                FillLinear(cr, 0, top, 0, 62, {{0.0, kSnow.WithAlpha(0.95 * fade)}, {1.0, kSnow.WithAlpha(0)}});
                cairo_new_path(cr);
            }
            Sparkle(cr, 22 + k * 3, 58 - k * 2, 3.5, kSnow.WithAlpha(fade));
            Sparkle(cr, 43 - k * 2, 55 + k, 2.8, kGold.WithAlpha(fade));
            pose.stretch = 1.13 - k * 0.04;
            // One mitten punched up ahead of him, the other down by his side.
            pose.frontHand = PomkaHand{24, -100.0 + k * 5, true};
            pose.backHand = PomkaHand{-27, -20};
            pose.frontFoot = {-6, -2, 0.5};
            pose.backFoot = {6, -2, -0.5};
            pose.eyes = PomkaEyes::Determined;
            pose.mouth = PomkaMouth::Smile;
            pose.turn = 0.3;
            pose.lookUp = 1;
            pose.pompom.y = 5 - k;
            pose.scarfBlow = 0.05;
            pose.scarfWave = k;
            lift = -7 + k * 1.5;
        } else if (k <= 4) {
            // At the top: spread out, then curled up tight for a moment.
            const bool tuck = k == 4;
            pose.stretch = tuck ? 0.9 : 1.02;
            pose.frontHand = tuck ? PomkaHand{30, -30} : PomkaHand{44, -82, true};
            pose.backHand = tuck ? PomkaHand{-30, -30} : PomkaHand{-44, -82, true};
            pose.frontFoot = tuck ? PomkaOffset{3, -9, -0.4} : PomkaOffset{3, -4, -0.3};
            pose.backFoot = tuck ? PomkaOffset{-3, -9, 0.4} : PomkaOffset{-3, -4, 0.3};
            pose.eyes = tuck ? PomkaEyes::Shut : PomkaEyes::Open;
            pose.mouth = tuck ? PomkaMouth::Smile : PomkaMouth::Open;
            pose.happy = tuck;
            pose.lookUp = 0.6;
            pose.pompom.y = tuck ? -2 : 2;
            pose.scarfSwing = -0.3;
            lift = tuck ? -6 : -4;
        } else {
            // Falling, feet down, arms up and then out to land; the last frame is held
            // until he does.
            pose.stretch = 1.04 - (k - 5) * 0.02;
            const bool land = k == 7;
            pose.frontHand = land ? PomkaHand{42, -46, true} : PomkaHand{40, -90.0 + (k - 5) * 6, true};
            pose.backHand = land ? PomkaHand{-42, -46, true} : PomkaHand{-40, -90.0 + (k - 5) * 6, true};
            pose.eyes = PomkaEyes::Open;
            pose.mouth = land ? PomkaMouth::Smile : PomkaMouth::Open;
            pose.lookUp = -0.7;
            pose.pompom.y = -3 - (k - 5);
            pose.hat.y = -1;
            pose.scarfBlow = 1.6;
            pose.scarfWave = k * 1.3;
            lift = -2;
        }
        DrawHero(cr, pose, 0, lift);
    });
}

// The propeller on his pom-pom with the God bonus: a stalk, a gold hub and two blades
// turning a quarter of a turn per frame, with a faint blur disc.
void Propeller(cairo_t* cr, double ow, int frame) {
    using namespace palette;
    const double hubY = -121, span = 36;
    ShapeStyle stalk{kSnowShade, ow * 0.8};
    DrawShape(cr, [](cairo_t* c) { RoundedRectPath(c, Box{0, -121, 4, 12}, 2); }, stalk);
    {
        SavedState saved(cr);
        cairo_new_path(cr);
        EllipsePath(cr, 2, hubY, span + 3, 7);
        SetColour(cr, kSnow.WithAlpha(0.5));
        cairo_fill(cr);
    }
    // Blades seen from the side: their length shrinks as they turn toward the viewer.
    const double a = frame * kPi / 4 + 0.35;
    for (int blade = 0; blade < 2; ++blade) {
        const double c = std::cos(a + blade * kPi);
        const double tip = 2 + (c < 0 ? std::min(c, -0.45) : std::max(c, 0.45)) * span;
        const double depth = std::sin(a + blade * kPi);
        ShapeStyle style{blade == 0 ? kMidBlue : kSky, ow * 0.8};
        style.shade = 0.25;
        DrawShape(cr, [&](cairo_t* cc) {
            const double x0 = std::min(2.0, tip), x1 = std::max(2.0, tip);
            const double h = 5.5 + std::abs(depth) * 2;
            RoundedRectPath(cc, Box{x0 - 1, hubY - h / 2 + depth * 1.2, x1 - x0 + 2, h}, h / 2);
        }, style);
    }
    DrawBall(cr, 2, hubY, 5.5, kGold, ow * 0.8);
}

// Flying with the God bonus (drawn opaque, looping four frames): hanging under the
// whirring propeller, feet dangling, mittens out, the scarf streaming back.
toolkit::Image DrawGod() {
    return hero::HeroStrip("hero-god", 4, [](cairo_t* cr, int k) {
        const double a = kTurn * k / 4;
        PomkaPose pose;
        pose.turn = 0.7;
        pose.look = 0.8;
        pose.mouth = PomkaMouth::Grin;
        pose.eyes = PomkaEyes::Open;
        pose.lean = 0.1;
        pose.stretch = 1.04;
        pose.frontFoot = {3 + 2 * std::sin(a), -4 + 2 * std::cos(a), 0.35};
        pose.backFoot = {-5 - 2 * std::sin(a), -3 - 2 * std::cos(a), 0.2};
        pose.frontHand = PomkaHand{36, -40 + 4 * std::sin(a), true};
        pose.backHand = PomkaHand{-36, -40 - 4 * std::sin(a), true};
        pose.scarfBlow = 1;
        pose.scarfWave = a;
        pose.onHat = [k](cairo_t* c, double ow) { Propeller(c, ow, k); };
        DrawHero(cr, pose, 0, -2 + 0.8 * std::sin(a));
    });
}

// Knocked out (looping, never mirrored, centred on the body): tumbling head over heels
// one full turn in eight frames, dizzy, arms and feet flung out, hat knocked askew.
toolkit::Image DrawDeath() {
    return hero::HeroStrip("hero-death", 8, [](cairo_t* cr, int k) {
        const double a = kTurn * k / 8;
        PomkaPose pose;
        pose.eyes = PomkaEyes::Dizzy;
        pose.mouth = PomkaMouth::Open;
        pose.stretch = 1 + 0.04 * std::sin(a * 2);
        pose.frontHand = PomkaHand{38, -52 + 4 * std::sin(a * 2), true};
        pose.backHand = PomkaHand{-38, -48 - 4 * std::sin(a * 2), true};
        pose.frontFoot = {7, -2, -0.5};
        pose.backFoot = {-7, -2, 0.5};
        pose.hat = {3, -5, 0.3};
        pose.pompom = {2, -2, 0};
        pose.scarfBlow = 0.8;
        pose.scarfWave = a * 2;
        // Turn about his middle, put at the frame's centre.
        const double middle = 56 * kUnit;
        cairo_translate(cr, 32, 32);
        cairo_rotate(cr, a);
        cairo_translate(cr, -32, -32);
        DrawHero(cr, pose, 0, 32 + middle - hero::kFeetY);
    });
}

// Riding inside a rolling big snowball (looping, never mirrored; played backwards when
// rolling left): the ball of the big-snowball picture, same size and place, with Pomka
// packed in it, his face and hat poking out of the snow, mittens gripping its edge and
// feet sticking out of the far side, all turning once round in eight frames while the
// light stays put.
toolkit::Image DrawInSnowball() {
    return hero::HeroStrip("hero-in-snowball", 8, [](cairo_t* cr, int k) {
        using namespace palette;
        // A little larger than the big snowball, so that the ball under it never
        // shows round the edge.
        const double cx = 32, cy = hero::kBallCentreY, r = hero::kBallRadius + 1.2;
        const double a = kTurn * k / 8;
        const double ow = hero::kLineWidth;
        hero::DrawBigSnowball(cr, cx, cy, r, a);
        // Everything below turns with the ball about its centre.
        auto turn = [&] {
            cairo_translate(cr, cx, cy);
            cairo_rotate(cr, a);
        };
        {
            SavedState saved(cr);
            turn();
            PomkaPose pose;
            pose.headOnly = true;
            pose.sprite = true;
            pose.height = 40;
            pose.outline = ow * 0.9;
            pose.happy = true;
            pose.mouth = PomkaMouth::Grin;
            pose.hat.tilt = -0.15;
            DrawPomka(cr, 0, 18.5, pose);
        }
        // The snow packed round him up to his chin: the ball itself again, clipped
        // below a curve under his mouth.
        auto blanket = [&](cairo_t* c) {
            cairo_move_to(c, -r - 4, 3);
            cairo_curve_to(c, -10, 11, 10, 11, r + 4, 3);
            cairo_line_to(c, r + 4, r + 4);
            cairo_line_to(c, -r - 4, r + 4);
            cairo_close_path(c);
        };
        {
            SavedState saved(cr);
            cairo_new_path(cr);
            turn();
            blanket(cr);
            cairo_identity_matrix(cr);
            cairo_clip(cr);
            hero::DrawBigSnowball(cr, cx, cy, r, a);
        }
        {
            SavedState saved(cr);
            turn();
            cairo_new_path(cr);
            cairo_arc(cr, 0, 0, r - 0.5, 0, kTurn);
            cairo_clip(cr);
            cairo_new_path(cr);
            cairo_move_to(cr, -r - 4, 3);
            cairo_curve_to(cr, -10, 11, 10, 11, r + 4, 3);
            SetColour(cr, kOutline);
            cairo_set_line_width(cr, 1.5);
            cairo_stroke(cr);
        }
        // Mittens on the snow's edge either side of his face, feet out of the far side.
        SavedState saved(cr);
        turn();
        ShapeStyle mitten{kBerry, ow};
        ShapeStyle foot{kSnowShade, ow};
        for (double side : {-1.0, 1.0}) {
            DrawShape(cr, [&](cairo_t* c) { EllipsePath(c, side * 12.5, 6.5, 3.6, 3.3); }, mitten);
            SavedState f(cr);
            cairo_rotate(cr, side * 0.42);
            DrawShape(cr, [&](cairo_t* c) { EllipsePath(c, 0, r + 0.8, 4.2, 2.5); }, foot);
        }
    });
}

// A star of the ring that bursts from the hero when he is hit, 8 frames of 32 x 32
// played once: it pops out small and bright, flares past its size with a glint,
// twinkles, and settles into the resting star it fades out as.
toolkit::Image DrawDeathStar(const std::string& name, Colour colour) {
    return DrawStrip(name, StripLayout::Of(128, 32, 32, 8), [colour](cairo_t* cr, int k) {
        using namespace palette;
        static const double scale[] = {0.55, 0.85, 1.15, 1.06, 0.95, 1.02, 0.99, 1.0};
        static const double spin[] = {0, 0.2, 0.34, 0.42, 0.47, 0.5, 0.52, 0.53};
        static const double glint[] = {0.9, 1.0, 0.8, 0.55, 0.35, 0.2, 0, 0};
        const double cx = 16, cy = 16;
        if (glint[k] > 0) Glow(cr, cx, cy, std::min(14.0, 14 * scale[k]), LightOf(colour, 0.4).WithAlpha(0.55 * glint[k]));
        const double outer = 10 * scale[k], inner = 4.8 * scale[k];
        ShapeStyle style{colour, OutlineFor(2 * outer)};
        style.specular = true;
        style.light = 0.5;
        style.shade = 0.3;
        DrawShape(cr, [&](cairo_t* c) {
            StarPath(c, cx, cy + 0.5 * scale[k], outer, inner, 5, spin[k]);
        }, style);
        if (k == 0) {
            cairo_new_path(cr);
            cairo_arc(cr, cx, cy, 3, 0, kTurn);
            SetColour(cr, kSnow);
            cairo_fill(cr);
        }
        if (glint[k] > 0) Sparkle(cr, cx - 4.5 * scale[k], cy - 4.5 * scale[k], 6.5 * glint[k], kSnow);
    });
}

const bool registered =
    RegisterPicture("hero-appear", DrawAppear) && RegisterPicture("hero-god", DrawGod) &&
    RegisterPicture("hero-death", DrawDeath) && RegisterPicture("hero-in-snowball", DrawInSnowball) &&
    RegisterPicture("death-star-red", [] { return DrawDeathStar("death-star-red", palette::kBerry); }) &&
    RegisterPicture("death-star-yellow", [] { return DrawDeathStar("death-star-yellow", palette::kGold); }) &&
    RegisterPicture("death-star-white", [] { return DrawDeathStar("death-star-white", palette::kSnow); });

}  // namespace
}  // namespace art
