// What a level and a pickup give back: the three level-clear rewards (a gold star
// "Great", a snowflake medal "Nice", a rosette "Good"), the sparks that circle the
// power-ups and burst where a treat is taken, and the words that rise where a
// power-up was taken.
#include <algorithm>
#include <cmath>
#include <string>

#include "kit/Canvas.h"
#include "kit/PickupKit.h"
#include "kit/Registry.h"
#include "kit/Shapes.h"
#include "kit/Text.h"

namespace art {
namespace {

using namespace palette;
using pickup::Wave;

// --- Sparks ----------------------------------------------------------------------------

// Four frames played once while the game fades the spark in and out: a bud, the full
// twinkle with thin rays between its points, a smaller one, a last glimmer.
void SparkFrame(cairo_t* cr, int k, Colour colour) {
    // One row per frame: r is the reach of the four points, rays the offset of the diagonal rays
    // (zero skips them), alpha the strength of the whole frame.
    struct Step { double r, rays, alpha; };
    const Step steps[] = {{3.6, 0, 1}, {6.2, 4.0, 1}, {5.2, 2.6, 0.95}, {3.2, 0, 0.8}};
    // There is no bounds check, so k has to stay within 0 to 3.
    const Step& s = steps[k];
    SavedState saved(cr);
    // Moves the origin to the middle of the 16 px cell, so everything below is drawn symmetrically
    // about zero.
    cairo_translate(cr, 8, 8);
    // The cap of 7.5 keeps the glow inside the cell, whose edge is 8 px from the centre. The
    // largest step asks for 6.2 * 1.1 = 6.82, so the cap matters only if a step is made larger.
    Glow(cr, 0, 0, std::min(7.5, s.r * 1.1), colour.WithAlpha(0.55 * s.alpha));
    if (s.rays > 0) {
        pickup::Stroke(cr, [&](cairo_t* c) {
            for (double sx : {-1.0, 1.0}) {
                cairo_move_to(c, 0, 0);
                // The offset applies to both x and y, so rays of 4.0 reach about 5.7 px
                // diagonally, a little short of the 6.2 px points.
                cairo_line_to(c, sx * s.rays, s.rays);
                cairo_move_to(c, 0, 0);
                cairo_line_to(c, sx * s.rays, -s.rays);
            }
        }, LightOf(colour, 0.5).WithAlpha(0.8 * s.alpha), 1.0);
    }
    ShapeStyle style{colour.WithAlpha(s.alpha), outline::kTiny};
    // The outline's alpha is scaled along with the fill's, otherwise a dark edge would stand out
    // as the spark fades.
    style.outlineColour = kOutline.WithAlpha(0.85 * s.alpha);
    style.shade = 0;
    style.light = 0.5;
    DrawShape(cr, [&](cairo_t* c) {
        // Both control points of each curve lie close to the centre, which pulls the sides inwards
        // and leaves four thin points. With r = 6.2, w is about 1.
        const double r = s.r, w = r * 0.16;
        cairo_move_to(c, 0, -r);
        cairo_curve_to(c, w, -w, w, -w, r, 0);
        cairo_curve_to(c, w, w, w, w, 0, r);
        cairo_curve_to(c, -w, w, -w, w, -r, 0);
        cairo_curve_to(c, -w, -w, -w, -w, 0, -r);
        cairo_close_path(c);
    }, style);
    cairo_new_path(cr);
    EllipsePath(cr, 0, 0, s.r * 0.22, s.r * 0.22);
    SetColour(cr, kSnow.WithAlpha(s.alpha));
    cairo_fill(cr);
}

// The count of 4 has to match the rows of the steps table in SparkFrame.
const StripLayout kSparkStrip = StripLayout::Of(64, 16, 16, 4);

// --- Level-clear rewards ------------------------------------------------------------------

constexpr int kRewardFrames = 8;
const StripLayout kRewardStrip = StripLayout::Of(256, 64, 64, kRewardFrames);

// A ribbon banner across the badge with the reward's word on it.
void Banner(cairo_t* cr, const std::string& word, double y, Colour band) {
    const double line = outline::kCell;
    ShapeStyle tail{ShadeOf(band, 0.3), line};
    tail.shade = 0.15;
    // The tails go down first so the front band hides their inner ends. On the right, a tail runs
    // from x 47.5 to 58 and the band ends at 53, which leaves 5 px showing with the notch at 55.5.
    for (double side : {-1.0, 1.0}) {
        DrawShape(cr, [&](cairo_t* c) {
            const double x = 32 + side * 19.5;
            cairo_move_to(c, x - side * 4, y - 3);
            cairo_line_to(c, x + side * 6.5, y - 3);
            cairo_line_to(c, x + side * 4, y + 2.5);
            cairo_line_to(c, x + side * 6.5, y + 8);
            cairo_line_to(c, x - side * 4, y + 8);
            cairo_close_path(c);
        }, tail);
    }
    ShapeStyle front{band, line};
    front.shade = 0.25;
    DrawShape(cr, [&](cairo_t* c) {
        cairo_move_to(c, 11, y - 6);
        // Top and bottom edges bow upwards by the same amount, about 1.9 px in the middle, so the
        // band stays 12 px high along its whole length.
        cairo_curve_to(c, 21, y - 8.5, 43, y - 8.5, 53, y - 6);
        cairo_line_to(c, 53, y + 6);
        cairo_curve_to(c, 43, y + 3.5, 21, y + 3.5, 11, y + 6);
        cairo_close_path(c);
    }, front);
    TextStyle text;
    text.face = Face::Condensed;
    text.size = 13;
    text.top = kSnow;
    text.bottom = Mix(kSnow, kGold, 0.7);
    text.outline = 1.8;
    text.spacing = 0.4;
    DrawText(cr, word, 32, y + 3.6, text);
}

// Twinkles taking turns round the badge.
void RewardTwinkles(cairo_t* cr, int k, Colour colour) {
    const double spots[][2] = {{8, 12}, {56, 10}, {55, 44}, {9, 40}};
    for (int i = 0; i < 4; ++i) {
        // Negative parts of the wave are cut to zero, and t drives both size and opacity, so a
        // spot vanishes completely while another takes over. Each spot is shifted by a further
        // quarter in phase.
        const double t = std::max(0.0, Wave(k, kRewardFrames, -i * 0.25));
        pickup::Twinkle(cr, spots[i][0], spots[i][1], 4.5 * t, colour, t);
    }
}

// The badge sways a little as it drops in and rests.
void Sway(cairo_t* cr, int k) {
    // Turns about a point near the top of the badge, so the lower part swings furthest. The
    // transform is left in place, so callers hold a SavedState to undo it.
    cairo_translate(cr, 32, 6);
    cairo_rotate(cr, 0.05 * Wave(k, kRewardFrames));
    cairo_translate(cr, -32, -6);
}

void GreatFrame(cairo_t* cr, int k) {
    // Drawn before Sway, so the twinkles stay put while the badge swings, and the badge covers
    // them where they meet.
    RewardTwinkles(cr, k, kGold);
    SavedState saved(cr);
    Sway(cr, k);
    auto star = [](cairo_t* c) { StarPath(c, 32, 31, 25, 13, 5); };
    ShapeStyle gold{kGold, outline::kCell};
    gold.shade = 0.35;
    gold.light = 0.6;
    // The star's edge rounded off by a stroke of its own colour.
    DrawShape(cr, star, gold);
    {
        SavedState inner(cr);
        cairo_new_path(cr);
        // Both radii are 0.7 of the outer star's, so the paler star keeps its proportions and
        // leaves a rim of deeper gold.
        StarPath(cr, 32, 31.5, 17.5, 9.1, 5);
        SetColour(cr, LightOf(kGold, 0.35));
        cairo_fill(cr);
        // The glint's position is 0 on frame 1 and 1 on frame 6; frames 0 and 7 fall outside that
        // range, at -0.2 and 1.2.
        pickup::Glint(cr, star, {5, 3, 54, 50}, (k - 1) / 5.0, 0.7);
    }
    Banner(cr, "GREAT", 37, kBerry);
}

void NiceFrame(cairo_t* cr, int k) {
    RewardTwinkles(cr, k, kSky);
    SavedState saved(cr);
    Sway(cr, k);
    // A scalloped ice medal with a snowflake on it.
    auto medal = [](cairo_t* c) {
        constexpr int kBumps = 12;
        cairo_new_sub_path(c);
        // Eight steps to a bump, 96 in all, with the last one returning to the starting angle. The
        // radius peaks at 21.6 when i is 0 or 8 and dips to 18.4 at 4. A whole number of bumps is
        // needed for the edge to meet itself without a step.
        for (int i = 0; i <= kBumps * 8; ++i) {
            const double a = pickup::kTau * i / (kBumps * 8);
            const double r = 20 + 1.6 * std::cos(a * kBumps);
            const double x = 32 + r * std::cos(a), y = 27 + r * std::sin(a);
            if (i == 0) cairo_move_to(c, x, y);
            else cairo_line_to(c, x, y);
        }
        cairo_close_path(c);
    };
    ShapeStyle ice{kIce, outline::kCell};
    ice.shade = 0.35;
    ice.light = 0.6;
    DrawShape(cr, medal, ice);
    ShapeStyle face{kSnow, 1.5};
    face.outlineColour = ShadeOf(kSky, 0.2);
    face.shade = 0.2;
    // A radius of 16 stays within the scallops' dips, leaving an icy rim between 2.4 and 5.6 px
    // wide.
    DrawShape(cr, [](cairo_t* c) { EllipsePath(c, 32, 27, 16, 16); }, face);
    pickup::Stroke(cr, [](cairo_t* c) {
        for (int i = 0; i < 6; ++i) {
            // Subtracting a quarter turn points the first arm straight up, since y grows
            // downwards; the others follow at 60 degrees.
            const double a = i * pickup::kPi / 3 - pickup::kPi / 2;
            const double dx = std::cos(a), dy = std::sin(a);
            cairo_move_to(c, 32, 27);
            cairo_line_to(c, 32 + dx * 12, 27 + dy * 12);
            // Little branches.
            const double bx = 32 + dx * 7.5, by = 27 + dy * 7.5;
            for (double side : {-1.0, 1.0}) {
                // Branches leave the arm at about 43 degrees and end roughly 10.3 px out along it,
                // short of the arm's 12 px tip.
                const double b = a + side * 0.75;
                cairo_move_to(c, bx, by);
                cairo_line_to(c, bx + std::cos(b) * 3.8, by + std::sin(b) * 3.8);
            }
        }
    }, kMidBlue, 2.0);
    pickup::Glint(cr, medal, {11, 6, 42, 42}, (k - 1) / 5.0, 0.7);
    Banner(cr, "NICE", 39, kMidBlue);
}

void GoodFrame(cairo_t* cr, int k) {
    RewardTwinkles(cr, k, kLeaf);
    SavedState saved(cr);
    Sway(cr, k);
    // A rosette: ribbon tails, a pleated ring and a gold centre.
    ShapeStyle tails{kPine, outline::kCell};
    tails.shade = 0.25;
    // The tails come before the ring, which covers their upper ends. Each inner corner crosses the
    // centre line by 4 px, so the two overlap and leave no gap.
    for (double side : {-1.0, 1.0}) {
        DrawShape(cr, [&](cairo_t* c) {
            cairo_move_to(c, 32 + side * 3, 32);
            cairo_line_to(c, 32 + side * 13, 56);
            cairo_line_to(c, 32 + side * 8, 53);
            cairo_line_to(c, 32 + side * 4.5, 58);
            cairo_line_to(c, 32 - side * 4, 34);
            cairo_close_path(c);
        }, tails);
    }
    auto ring = [](cairo_t* c) {
        constexpr int kPleats = 16;
        cairo_new_sub_path(c);
        for (int i = 0; i <= kPleats * 8; ++i) {
            const double a = pickup::kTau * i / (kPleats * 8);
            // Taking the absolute value doubles the number of bumps, hence the division by 2 to
            // get 16. It also makes the dips sharp, like folds, where the medal's cosine gives
            // rounded ones. The radius runs from 19 to 21.2.
            const double r = 19 + 2.2 * std::abs(std::sin(a * kPleats / 2));
            const double x = 32 + r * std::cos(a), y = 26 + r * std::sin(a);
            if (i == 0) cairo_move_to(c, x, y);
            else cairo_line_to(c, x, y);
        }
        cairo_close_path(c);
    };
    ShapeStyle leaf{kLeaf, outline::kCell};
    leaf.shade = 0.35;
    leaf.light = 0.5;
    DrawShape(cr, ring, leaf);
    ShapeStyle centre{kGold, 1.8};
    centre.shade = 0.3;
    centre.light = 0.55;
    DrawShape(cr, [](cairo_t* c) { EllipsePath(c, 32, 26, 12.5, 12.5); }, centre);
    ShapeStyle heart{kOrange, 0};
    heart.shade = 0.2;
    // Sitting 1.5 px above the disc's centre keeps most of this star clear of the banner, whose
    // top edge is near y 29.
    DrawShape(cr, [](cairo_t* c) { StarPath(c, 32, 24.5, 7.5, 3.5, 5); }, heart);
    pickup::Glint(cr, ring, {12, 3, 42, 44}, (k - 1) / 5.0, 0.6);
    Banner(cr, "GOOD", 37, kPine);
}

// --- Hint words -----------------------------------------------------------------------

constexpr int kHintWidth = 96, kHintHeight = 32;

toolkit::Image HintWord(const std::string& word, Colour top, Colour bottom) {
    Canvas canvas(kHintWidth, kHintHeight);
    cairo_t* cr = canvas.cr();
    TextStyle style;
    style.face = Face::Condensed;
    // This is the starting size. The loop below takes off half a point at a time while the word is
    // wider than 87 px, and stops at 10, so a very long word could still overrun the canvas.
    style.size = 19;
    style.top = top;
    style.bottom = bottom;
    style.outline = 2.2;
    style.shadow = 1.5;
    style.spacing = 0.3;
    // Every word the same size, unless one would not fit with its outline and shadow.
    while (TextWidth(cr, word, style) > kHintWidth - 9 && style.size > 10) style.size -= 0.5;
    // The vertical offset follows the final size, so a shrunken word stays centred: at size 19 it
    // is 16 + 6.84 = 22.84.
    DrawText(cr, word, kHintWidth / 2.0 - 0.5, kHintHeight / 2.0 + style.size * 0.36, style);
    return canvas.ToImage();
}

// Registration happens while this constant is initialised, so the strip layouts have to be defined
// above it. The && chain stops at the first call that returns false, and the entries after it are
// then not registered.
const bool registered =
    pickup::RegisterStrip("spark-red", kSparkStrip, [](cairo_t* cr, int k) { SparkFrame(cr, k, kBerry); }) &&
    pickup::RegisterStrip("spark-blue", kSparkStrip, [](cairo_t* cr, int k) { SparkFrame(cr, k, kSky); }) &&
    pickup::RegisterStrip("spark-green", kSparkStrip, [](cairo_t* cr, int k) { SparkFrame(cr, k, kLeaf); }) &&
    pickup::RegisterStrip("reward-great", kRewardStrip, GreatFrame) &&
    pickup::RegisterStrip("reward-nice", kRewardStrip, NiceFrame) &&
    pickup::RegisterStrip("reward-good", kRewardStrip, GoodFrame) &&
    RegisterPicture("hint-life", [] { return HintWord("+1 LIFE", kSnow, kRose); }) &&
    RegisterPicture("hint-power", [] { return HintWord("POWER UP", kSnow, kOrange); }) &&
    RegisterPicture("hint-range", [] { return HintWord("RANGE UP", kSnow, kSky); }) &&
    RegisterPicture("hint-speed", [] { return HintWord("SPEED UP", kSnow, kLeaf); });

}  // namespace
}  // namespace art
