// The bag boss: a grumpy, patched burlap sack full of mischief, tied at the neck with a
// rope. It stands on the bottom edge of its 128 px frames, centred; its mouth, the
// sack's neck, is 20 px left of and 40 px above the centre, where the game lets its
// smoke out while it stands open. It breathes while it waits, crouches and springs,
// billows as it falls, opens its neck with a wicked grin, and at the end freezes into
// a block of ice that cracks; the sixteen pieces it bursts into are that last picture
// cut into a 4 x 4 grid.
#include <cmath>
#include <string>
#include <vector>

#include "kit/BossKit.h"
#include "kit/Canvas.h"
#include "kit/Registry.h"
#include "kit/Strip.h"

namespace art {
namespace {

using boss::kPi;
using boss::Progress;
using boss::Ramp;

constexpr int kSize = 128;
constexpr double kLine = 3.0;

const Colour kBurlap = Mix(palette::kWood, palette::kGold, 0.45);
const Colour kRope = Mix(palette::kGold, palette::kOrange, 0.35);

enum class Mouth { Grumpy, Grin, Oh, Shout, Shock };

struct Pose {
    double squash = 0;     // positive: squashed low and wide; negative: stretched tall
    double lean = 0;       // the top leans right (pixels at the neck)
    double open = 0;       // the neck: 0 tied shut, 1 wide open
    double frill = 0;      // the cloth above the rope: -1 pressed down, 1 flared up
    double swing = 0;      // the rope's ends, -1 to 1
    double lookX = 0, lookY = 0;
    double lid = 0.32;
    double anger = 1;      // how far the brows knit
    double eyeWide = 1;
    double pupil = 0.5;
    Mouth mouth = Mouth::Grumpy;
    double mouthWide = 1;
};

// Maps a point of the sack at rest to where the squash and lean put it; the bottom
// edge stays on the floor.
struct Shape {
    double sx, sy, lean;
    explicit Shape(const Pose& p) : sx(1 + p.squash * 0.4), sy(1 - p.squash), lean(p.lean) {}
    double X(double x, double y) const { return 64 + (x - 64) * sx + lean * (128 - y) / 100; }
    double Y(double y) const { return 128 - (128 - y) * sy; }
};

void BodyPath(cairo_t* cr, const Shape& s) {
    auto m = [&](double x, double y) { cairo_move_to(cr, s.X(x, y), s.Y(y)); };
    auto c = [&](double x1, double y1, double x2, double y2, double x3, double y3) {
        cairo_curve_to(cr, s.X(x1, y1), s.Y(y1), s.X(x2, y2), s.Y(y2), s.X(x3, y3), s.Y(y3));
    };
    cairo_new_sub_path(cr);
    m(36, 38);
    // Left side down to a corner that pokes out like a foot.
    c(24, 46, 15, 62, 15, 88);
    c(15, 104, 14, 116, 16, 122);
    c(18, 127, 26, 127, 34, 126);
    // The bottom, a little saggy.
    c(54, 127.5, 76, 127.5, 96, 126);
    c(104, 127, 111, 126, 112, 120);
    c(115, 110, 116, 96, 113, 82);
    c(110, 62, 94, 46, 60, 38);
    // The neck under the rope.
    c(54, 36, 42, 36, 36, 38);
    cairo_close_path(cr);
}

// The gathered cloth above the rope, its ragged top edge round the opening.
void FrillPath(cairo_t* cr, const Shape& s, const Pose& p) {
    const double lift = p.frill * 6, flare = p.open * 10;
    auto X = [&](double x, double y) { return s.X(x, y); };
    const double ny = s.Y(37), ty = s.Y(22) - lift - p.open * 2;
    cairo_new_sub_path(cr);
    cairo_move_to(cr, X(37, 37), ny);
    cairo_curve_to(cr, X(34, 32) - flare * 0.3, ny - 6, X(26, 28) - flare, ty + 6, X(24, 22) - flare * 1.2, ty);
    // Ruffled top: small scallops from left to right.
    const double x0 = X(24, 22) - flare * 1.2, x1 = X(64, 22) + flare * 1.1;
    const int scallops = 5;
    for (int i = 0; i < scallops; ++i) {
        const double a = x0 + (x1 - x0) * i / scallops, b = x0 + (x1 - x0) * (i + 1) / scallops;
        const double rise = (i % 2 ? 3.2 : 1.8) + p.frill * 1.5;
        const double y0 = ty + (b - x0) * 0.05 + (i == 0 ? 0 : 0);
        cairo_curve_to(cr, a + (b - a) * 0.2, y0 - rise, b - (b - a) * 0.2, y0 - rise, b, y0 + 0.5);
    }
    cairo_curve_to(cr, X(62, 28) + flare, ty + 8, X(60, 32) + flare * 0.3, ny - 6, X(57, 37), ny);
    cairo_close_path(cr);
}

void Weave(cairo_t* cr, Colour base) {
    SavedState saved(cr);
    SetColour(cr, ShadeOf(base, 0.5).WithAlpha(0.16));
    cairo_set_line_width(cr, 1.0);
    for (double x = -4; x < kSize + 8; x += 4.5) {
        cairo_move_to(cr, x, 0);
        cairo_line_to(cr, x - 6, kSize);
    }
    for (double y = 2; y < kSize; y += 4.5) {
        cairo_move_to(cr, 0, y);
        cairo_line_to(cr, kSize, y + 3);
    }
    cairo_stroke(cr);
}

void Patch(cairo_t* cr, double cx, double cy, double w, double h, double turn, Colour colour) {
    SavedState saved(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, turn);
    ShapeStyle style{colour, 2.0};
    style.shade = 0.3;
    DrawShape(cr, [&](cairo_t* c) { RoundedRectPath(c, Box{-w / 2, -h / 2, w, h}, 3); }, style);
    // Checks on the cloth and white stitches round the edge.
    {
        SavedState s(cr);
        RoundedRectPath(cr, Box{-w / 2, -h / 2, w, h}, 3);
        cairo_clip(cr);
        cairo_new_path(cr);
        SetColour(cr, LightOf(colour, 0.35).WithAlpha(0.45));
        cairo_set_line_width(cr, 2);
        for (double x = -w / 2 + 4; x < w / 2; x += 7) {
            cairo_move_to(cr, x, -h / 2);
            cairo_line_to(cr, x, h / 2);
        }
        for (double y = -h / 2 + 4; y < h / 2; y += 7) {
            cairo_move_to(cr, -w / 2, y);
            cairo_line_to(cr, w / 2, y);
        }
        cairo_stroke(cr);
    }
    std::vector<std::pair<double, double>> at;
    for (double x = -w / 2 + 3; x <= w / 2 - 2; x += 5) {
        at.push_back({x, -h / 2});
        at.push_back({x, h / 2});
    }
    for (double y = -h / 2 + 5; y <= h / 2 - 4; y += 5) {
        at.push_back({-w / 2, y});
        at.push_back({w / 2, y});
    }
    boss::CrossStitches(cr, at, 1.4, palette::kSnow, 1.0);
}

void Rope(cairo_t* cr, const Shape& s, const Pose& p) {
    const double y = s.Y(38), x0 = s.X(33, 38), x1 = s.X(61, 38);
    const double loose = p.open;
    // The band round the neck, slack when open.
    std::vector<boss::TubePoint> band;
    for (int i = 0; i <= 14; ++i) {
        const double t = i / 14.0;
        const double x = x0 + (x1 - x0) * t - loose * 3;
        band.push_back({x, y + std::sin(t * kPi) * (2.5 + loose * 4) + loose * 3, 2.6});
    }
    boss::Tube(cr, band, kRope, 2.0);
    // The knot and its two ends, swinging.
    const double kx = x0 + 3 - loose * 4, ky = y + 2 + loose * 4;
    for (int end = 0; end < 2; ++end) {
        std::vector<boss::TubePoint> tail;
        const double len = 12 + end * 4 + loose * 5;
        for (int i = 0; i <= 10; ++i) {
            const double t = i / 10.0;
            const double sway = p.swing * t * t * 5;
            tail.push_back({kx - 1 - t * (4 + end * 4) + sway, ky + t * len, 2.1});
        }
        boss::Tube(cr, tail, ShadeOf(kRope, 0.12 * end), 2.0);
        // Frayed tip.
        const auto& tip = tail.back();
        SavedState t(cr);
        SetColour(cr, palette::kOutline);
        cairo_set_line_width(cr, 1.2);
        for (int f = -1; f <= 1; ++f) {
            cairo_move_to(cr, tip.x, tip.y);
            cairo_line_to(cr, tip.x + f * 1.6, tip.y + 3.2);
        }
        cairo_stroke(cr);
    }
    boss::Tube(cr, {{kx - 1, ky, 4}, {kx + 1, ky + 0.5, 4.2}}, kRope, 2.0);
}

void Face(cairo_t* cr, const Shape& s, const Pose& p) {
    using namespace palette;
    const double ey = s.Y(70);
    for (double side : {-1.0, 1.0}) {
        const double ex = s.X(69 + side * 14, 70);
        boss::Eye eye;
        eye.rx = 9 * p.eyeWide;
        eye.ry = 10.5 * p.eyeWide * (1 - p.squash * 0.3);
        eye.lookX = p.lookX;
        eye.lookY = p.lookY;
        eye.pupil = p.pupil;
        eye.lid = p.lid;
        eye.lidTilt = -side * 0.35 * p.anger;
        eye.outline = 2.2;
        eye.skin = ShadeOf(kBurlap, 0.12);
        boss::DrawEye(cr, ex, ey, eye);
        // Heavy brows knitted over the nose.
        const double by = ey - 12.5 * p.eyeWide - 1;
        const double knit = 5 * p.anger;
        boss::Brow(cr, ex - side * 10, by - 2 - knit * 0.5, ex + side * 6, by + knit * 0.9, 1.2, 4.4,
                   ShadeOf(kWood, 0.55));
    }
    // A patched, stitched nose-seam between the eyes.
    const double mx = s.X(70, 96), my = s.Y(95);
    const double w = 14 * p.mouthWide;
    SavedState saved(cr);
    cairo_new_path(cr);
    switch (p.mouth) {
    case Mouth::Grumpy:
        cairo_move_to(cr, mx - w, my + 4);
        cairo_curve_to(cr, mx - w * 0.6, my - 3, mx - w * 0.2, my - 3.5, mx + w * 0.1, my - 1.5);
        cairo_curve_to(cr, mx + w * 0.4, my - 4, mx + w * 0.7, my - 3, mx + w, my + 3);
        SetColour(cr, kOutline);
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
        // A snaggle tooth.
        cairo_move_to(cr, mx + 2, my - 2.2);
        cairo_line_to(cr, mx + 3.5, my + 2.5);
        cairo_line_to(cr, mx + 6.5, my - 1.6);
        cairo_close_path(cr);
        SetColour(cr, kSnow);
        cairo_fill_preserve(cr);
        SetColour(cr, kOutline);
        cairo_set_line_width(cr, 1.3);
        cairo_stroke(cr);
        break;
    case Mouth::Grin:
    case Mouth::Shout: {
        const double drop = p.mouth == Mouth::Shout ? 14 : 10;
        auto mouth = [&] {
            cairo_new_path(cr);
            cairo_move_to(cr, mx - w * 1.15, my - 3);
            cairo_curve_to(cr, mx - w * 0.4, my + 0.5, mx + w * 0.4, my + 0.5, mx + w * 1.15, my - 4);
            cairo_curve_to(cr, mx + w * 0.75, my + drop, mx - w * 0.75, my + drop, mx - w * 1.15, my - 3);
            cairo_close_path(cr);
        };
        mouth();
        SetColour(cr, ShadeOf(kBerry, 0.55));
        cairo_fill(cr);
        cairo_save(cr);
        mouth();
        cairo_clip(cr);
        // A row of crooked teeth along the top, a tongue below.
        SetColour(cr, kSnow);
        for (int i = -2; i <= 2; ++i) {
            const double tx = mx + i * w * 0.4;
            cairo_rectangle(cr, tx - 2.2, my - 6, 4.4, 7.5 + (i % 2 ? 1.2 : 0));
        }
        cairo_fill(cr);
        EllipsePath(cr, mx + 2, my + drop * 0.85, w * 0.55, 4.5);
        SetColour(cr, kRose);
        cairo_fill(cr);
        cairo_restore(cr);
        mouth();
        SetColour(cr, kOutline);
        cairo_set_line_width(cr, 2.4);
        cairo_stroke(cr);
        break;
    }
    case Mouth::Oh:
    case Mouth::Shock: {
        const double rx = p.mouth == Mouth::Oh ? 5 : 7, ry = p.mouth == Mouth::Oh ? 5 : 8;
        EllipsePath(cr, mx, my + 1, rx, ry);
        SetColour(cr, ShadeOf(kBerry, 0.55));
        cairo_fill_preserve(cr);
        SetColour(cr, kOutline);
        cairo_set_line_width(cr, 2.4);
        cairo_stroke(cr);
        EllipsePath(cr, mx + 0.5, my + ry * 0.55, rx * 0.6, ry * 0.3);
        SetColour(cr, kRose);
        cairo_fill(cr);
        break;
    }
    }
}

// The dark inside of the open neck, with two gleaming eyes of a minion waiting in there.
void Opening(cairo_t* cr, const Shape& s, const Pose& p) {
    using namespace palette;
    if (p.open <= 0.05) return;
    const double cx = s.X(44, 22), cy = s.Y(22) - p.frill * 6 + 2 - p.open * 2;
    const double rx = 4 + 14 * p.open, ry = 1.5 + 6.5 * p.open;
    SavedState saved(cr);
    cairo_new_path(cr);
    EllipsePath(cr, cx, cy, rx, ry);
    SetColour(cr, kOutline);
    cairo_set_line_width(cr, 3);
    cairo_stroke_preserve(cr);
    FillLinear(cr, cx, cy - ry, cx, cy + ry, {{0.0, kNight}, {1.0, ShadeOf(kPlum, 0.6)}});
    cairo_new_path(cr);
    if (p.open > 0.6) {
        const double a = Ramp(p.open, 0.6, 1.0);
        for (double side : {-1.0, 1.0}) {
            EllipsePath(cr, cx + side * 4 + 2, cy + 1, 1.8, 2.4 * a);
            SetColour(cr, kGold.WithAlpha(a));
            cairo_fill(cr);
        }
    }
}

void DrawBag(cairo_t* cr, const Pose& p) {
    using namespace palette;
    const Shape s(p);
    GroundShadow(cr, 64, 126, 54, 5, 0.3);
    ShapeStyle cloth{kBurlap, kLine};
    cloth.shade = 0.3;
    cloth.light = 0.35;
    auto frill = [&](cairo_t* c) { FrillPath(c, s, p); };
    DrawShape(cr, frill, cloth);
    {
        SavedState t(cr);
        cairo_new_path(cr);
        FrillPath(cr, s, p);
        cairo_clip(cr);
        Weave(cr, kBurlap);
    }
    Opening(cr, s, p);
    DrawShape(cr, [&](cairo_t* c) { BodyPath(c, s); }, cloth);
    {
        SavedState t(cr);
        cairo_new_path(cr);
        BodyPath(cr, s);
        cairo_clip(cr);
        Weave(cr, kBurlap);
        // Folds of cloth running down from the neck.
        cairo_new_path(cr);
        SetColour(cr, ShadeOf(kBurlap, 0.45).WithAlpha(0.5));
        cairo_set_line_width(cr, 2.2);
        for (auto [x0, x1] : {std::pair{40.0, 24.0}, {50.0, 46.0}, {58.0, 96.0}}) {
            cairo_move_to(cr, s.X(x0, 42), s.Y(42));
            cairo_curve_to(cr, s.X((x0 + x1) / 2, 52), s.Y(52), s.X(x1, 56), s.Y(56), s.X(x1, 62), s.Y(62));
        }
        cairo_stroke(cr);
    }
    Patch(cr, s.X(31, 104), s.Y(104), 20, 17, -0.18, kPlum);
    Patch(cr, s.X(99, 60), s.Y(60), 15, 13, 0.22, kPine);
    Patch(cr, s.X(88, 114), s.Y(114), 11, 9, 0.1, kBerry);
    Face(cr, s, p);
    Rope(cr, s, p);
}

Pose Standing(int k, int frames) {
    const double a = 2 * kPi * k / frames;
    Pose p;
    p.squash = -0.025 * std::sin(a);
    p.lean = 1.5 * std::sin(a + 0.8);
    p.frill = 0.25 * std::sin(a + 1.5);
    p.swing = 0.8 * std::sin(a + 2.2);
    p.lookX = 0.25 * std::sin(a);
    p.mouthWide = 1 + 0.08 * std::sin(2 * a);
    return p;
}

toolkit::Image Strip(const char* name, int frames, const std::function<void(cairo_t*, int)>& draw) {
    return DrawStrip(name, StripLayout::Of(kSize, kSize, kSize, frames), draw);
}

toolkit::Image DrawStand() {
    return Strip("boss-bag-stand", 8, [](cairo_t* cr, int k) { DrawBag(cr, Standing(k, 8)); });
}

toolkit::Image DrawJump() {
    return Strip("boss-bag-jump", 6, [](cairo_t* cr, int k) {
        Pose p;
        const double squash[] = {0.06, 0.13, 0.2, 0.26, 0.3, -0.16};
        p.squash = squash[k];
        p.frill = k == 5 ? -0.8 : 0.3 * k / 4;
        p.swing = k == 5 ? -1 : 0.3;
        p.lid = k == 5 ? 0.2 : 0.45;
        p.anger = 1.3;
        p.lookY = k == 5 ? -0.8 : 0.3;
        p.mouth = k == 5 ? Mouth::Shout : Mouth::Grumpy;
        DrawBag(cr, p);
    });
}

toolkit::Image DrawAirUp() {
    return Strip("boss-bag-air-up", 4, [](cairo_t* cr, int k) {
        Pose p;
        p.squash = -0.14 + 0.04 * k;
        p.frill = -0.9 + 0.3 * k;
        p.swing = -1 + 0.4 * k;
        p.lid = 0.15;
        p.lookY = -0.8;
        p.mouth = Mouth::Oh;
        DrawBag(cr, p);
    });
}

toolkit::Image DrawFall() {
    return Strip("boss-bag-fall", 4, [](cairo_t* cr, int k) {
        Pose p;
        p.squash = 0.02 + 0.02 * k;
        p.frill = 0.5 + 0.15 * k;
        p.swing = (k % 2 ? 1 : 0.6);
        p.lid = 0;
        p.eyeWide = 1.08;
        p.pupil = 0.4;
        p.anger = 0.2;
        p.lookY = 0.8;
        p.mouth = Mouth::Shock;
        DrawBag(cr, p);
    });
}

toolkit::Image DrawOpen() {
    return Strip("boss-bag-open", 8, [](cairo_t* cr, int k) {
        const double t = Progress(k, 8);
        Pose p;
        p.open = boss::Ease(t);
        p.frill = 0.9 * boss::Ease(t);
        p.squash = -0.05 * std::sin(t * kPi);
        p.swing = 0.6 * t;
        p.lid = 0.32 - 0.12 * t;
        p.anger = 1 - 0.3 * t;
        p.lookX = -0.6 * t;
        p.lookY = -0.3 * t;
        p.mouth = t < 0.3 ? Mouth::Grumpy : Mouth::Grin;
        p.mouthWide = 0.85 + 0.25 * t;
        DrawBag(cr, p);
    });
}

// Dying: a shocked look, frost from the floor up, a block of ice round it, cracks.
void DrawDying(cairo_t* cr, int k) {
    const double t = Progress(k, 12);
    Pose p;
    p.eyeWide = 1.12;
    p.lid = 0;
    p.pupil = 0.36;
    p.anger = 0;
    p.lookY = -0.3;
    p.mouth = Mouth::Shock;
    p.squash = k < 3 ? -0.03 * k : -0.06;
    p.frill = 0.6;
    boss::Frost frost;
    frost.box = Box{8, 10, 112, 118};
    frost.tint = Ramp(t, 0.0, 0.55);
    frost.rise = Ramp(t, 0.0, 0.6);
    frost.seed = 31;
    boss::FreezeOver(cr, [&](cairo_t* c) { DrawBag(c, p); }, frost);
    const Box block{7, 6, 114, 121};
    boss::IceBlock(cr, block, Ramp(t, 0.25, 0.75), 5, kLine);
    {
        SavedState s(cr);
        cairo_rectangle(cr, block.x + 4, block.y + 4, block.w - 8, block.h - 8);
        cairo_clip(cr);
        boss::Cracks(cr, Box{10, 12, 108, 112}, Ramp(t, 0.62, 1.0), 12, 1.8);
    }
    if (k >= 9) {
        boss::Glint(cr, 26, 24, 5, 0.9);
        boss::Glint(cr, 104, 96, 4, 0.7);
    }
}

toolkit::Image DrawDead() { return Strip("boss-bag-dead", 12, DrawDying); }

toolkit::Image DrawSmoke() {
    Canvas canvas(32, 32);
    const Colour grey = Mix(palette::kSnowShade, palette::kDeepShadow, 0.18);
    boss::SoftPuff(canvas.cr(), 16, 16.5, 14.5, LightOf(grey, 0.55), Mix(grey, palette::kDeepShadow, 0.25), 21);
    return canvas.ToImage();
}

// Piece i (reading order) of the frozen bag: the last Dead frame cut into a 4 x 4 grid.
toolkit::Image DrawPart(int i) {
    return boss::CutPiece([](cairo_t* cr) { DrawDying(cr, 11); }, i % 4, i / 4, 32, 32, 32, 32);
}

bool RegisterAll() {
    bool ok = RegisterPicture("boss-bag-stand", DrawStand) && RegisterPicture("boss-bag-jump", DrawJump) &&
              RegisterPicture("boss-bag-open", DrawOpen) && RegisterPicture("boss-bag-fall", DrawFall) &&
              RegisterPicture("boss-bag-air-up", DrawAirUp) && RegisterPicture("boss-bag-dead", DrawDead) &&
              RegisterPicture("bag-smoke", DrawSmoke);
    for (int i = 0; i < 16; ++i) {
        const std::string number = (i < 9 ? "0" : "") + std::to_string(i + 1);
        ok = RegisterPicture("boss-bag-part-" + number, [i] { return DrawPart(i); }) && ok;
    }
    return ok;
}

const bool registered = RegisterAll();

}  // namespace
}  // namespace art
