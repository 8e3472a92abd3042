// The teapot boss: a steaming, angry red teapot on stubby gold feet. Its frames are
// 128 px with the pot standing on the bottom edge; the spout (its nose) sticks out on
// the left, about 46 px left of the centre, the handle on the right, 43 px right of it.
// The eyes and the lid are pictures of their own that the game lays over the body: the
// eyes 32 px and the lid 59 px above the body's centre, so the body leaves them room.
// It waddles, turns its nose round to the front and over to the right, rattles and
// lifts its lid, loses its handle and nose, and at the end freezes into a block of ice.
#include <algorithm>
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
constexpr double kMid = 64;  // the pot's axis

const Colour kEnamel = palette::kBerry;
const Colour kTrim = palette::kGold;

// The pot's radius at height y (its outline is a round-bellied profile).
double Radius(double y) {
    const double t = std::clamp((y - 17) / (114 - 17), 0.0, 1.0);
    // From the rim (30) out to the belly (45 at about 60 % down) and in to the base (33).
    if (t < 0.62) return 30 + 15 * std::sin(t / 0.62 * kPi / 2);
    return 45 - 12 * std::pow((t - 0.62) / 0.38, 2);
}

void BodyPath(cairo_t* cr, double bob) {
    cairo_new_sub_path(cr);
    const double top = 17 - bob, bottom = 114 - bob;
    for (int i = 0; i <= 40; ++i) {
        const double y = top + (bottom - top) * i / 40.0;
        const double x = kMid - Radius(y + bob);
        if (i == 0) cairo_move_to(cr, x, y);
        else cairo_line_to(cr, x, y);
    }
    cairo_curve_to(cr, kMid - Radius(114) + 2, bottom + 5, kMid + Radius(114) - 2, bottom + 5, kMid + Radius(114), bottom);
    for (int i = 40; i >= 0; --i) {
        const double y = top + (bottom - top) * i / 40.0;
        cairo_line_to(cr, kMid + Radius(y + bob), y);
    }
    cairo_curve_to(cr, kMid + 20, top - 3, kMid - 20, top - 3, kMid - Radius(17), top);
    cairo_close_path(cr);
}

// A point on the pot's surface or beside it, at sideways distance d from the axis,
// height y, turned by az round the axis (0 on the left, pi/2 facing the viewer).
struct Projected {
    double x, y, depth;
};
Projected Project(double d, double y, double az) { return {kMid - d * std::cos(az), y, d * std::sin(az)}; }

struct Sample {
    double d, y, r;
};

// The spout from its root on the belly up to its tip.
const std::vector<Sample>& SpoutLine() {
    static const std::vector<Sample> line = [] {
        std::vector<Sample> s;
        const Sample knots[] = {{33, 90, 10.5}, {40, 86, 9.4}, {45, 79, 8.0}, {49, 70, 6.8}, {51, 61, 5.8}, {52, 54, 5.4}};
        for (size_t i = 0; i + 1 < std::size(knots); ++i)
            for (int k = 0; k < 10; ++k) {
                const double t = k / 10.0;
                const Sample& a = knots[i];
                const Sample& b = knots[i + 1];
                s.push_back({a.d + (b.d - a.d) * t, a.y + (b.y - a.y) * t, a.r + (b.r - a.r) * t});
            }
        s.push_back(knots[std::size(knots) - 1]);
        return s;
    }();
    return line;
}

const std::vector<Sample>& HandleLine() {
    static const std::vector<Sample> line = [] {
        std::vector<Sample> s;
        for (int i = 0; i <= 60; ++i) {
            const double a = -kPi / 2 + kPi * i / 60.0;
            s.push_back({40 + 14 * std::cos(a), 63 + 22 * std::sin(a), 4.6});
        }
        return s;
    }();
    return line;
}

void Spout(cairo_t* cr, double az, double bob) {
    const auto& line = SpoutLine();
    std::vector<boss::TubePoint> tube;
    for (const Sample& s : line) {
        const Projected p = Project(s.d, s.y - bob, az);
        tube.push_back({p.x, p.y, s.r});
    }
    boss::Tube(cr, tube, kEnamel, kLine);
    // The opening at the tip, seen more and more face on as the nose turns to us.
    const Sample& a = line[line.size() - 2];
    const Sample& b = line.back();
    const double tx = -(b.d - a.d) * std::cos(az), ty = b.y - a.y, tz = (b.d - a.d) * std::sin(az);
    const double len = std::sqrt(tx * tx + ty * ty + tz * tz);
    const Projected tip = Project(b.d, b.y - bob, az);
    SavedState s(cr);
    cairo_new_path(cr);
    cairo_translate(cr, tip.x, tip.y);
    cairo_rotate(cr, std::atan2(ty, tx));
    const double face = std::max(0.32, std::abs(tz) / len);
    EllipsePath(cr, 0, 0, (b.r + 1.2) * face, b.r + 1.8);
    SetColour(cr, palette::kOutline);
    cairo_set_line_width(cr, kLine * 2);
    cairo_stroke_preserve(cr);
    SetColour(cr, kTrim);
    cairo_fill(cr);
    EllipsePath(cr, 0, 0, b.r * 0.62 * face, b.r * 0.62);
    SetColour(cr, palette::kNight);
    cairo_fill(cr);
}

void Handle(cairo_t* cr, double az, double bob) {
    std::vector<boss::TubePoint> tube;
    for (const Sample& s : HandleLine()) {
        const Projected p = Project(s.d, s.y - bob, az + kPi);
        tube.push_back({p.x, p.y, s.r});
    }
    boss::Tube(cr, tube, kEnamel, kLine);
}

// A broken stub where a piece was knocked off: a short ring with a dark hole.
void Stub(cairo_t* cr, double d, double y, double az, double r) {
    const Projected p = Project(d, y, az);
    if (p.depth < -4) return;
    SavedState s(cr);
    const double face = std::max(0.35, std::abs(std::cos(az)));
    ShapeStyle style{kEnamel, 2.2};
    style.shade = 0.3;
    DrawShape(cr, [&](cairo_t* c) { EllipsePath(c, p.x, p.y, r * face, r); }, style);
    cairo_new_path(cr);
    // Jagged dark break.
    const int points = 9;
    for (int i = 0; i < points; ++i) {
        const double a = 2 * kPi * i / points;
        const double rr = r * (i % 2 ? 0.45 : 0.68);
        const double x = p.x + std::cos(a) * rr * face, yy = p.y + std::sin(a) * rr;
        if (i == 0) cairo_move_to(cr, x, yy);
        else cairo_line_to(cr, x, yy);
    }
    cairo_close_path(cr);
    SetColour(cr, ShadeOf(kEnamel, 0.7));
    cairo_fill(cr);
}

enum class Mouth { Angry, Shout, Shock };

struct Pose {
    double turn = 0;  // the nose round the pot: 0 on the left, pi on the right
    bool nose = true, handle = true;
    double bob = 0;   // the pot lifted off its feet
    double leftFoot = 0, rightFoot = 0;  // each foot lifted
    Mouth mouth = Mouth::Angry;
    double steam = -1;  // phase of the steam from the spout; below 0 none
    double stepX = 0;
};

// Polka dots on the lower belly, going round with the nose.
void Dots(cairo_t* cr, double az, double bob) {
    for (int i = 0; i < 10; ++i) {
        const double phi = az + kPi / 2 + 2 * kPi * i / 10 + 0.31;
        const double s = std::sin(phi);
        if (s < 0.12) continue;
        const double y = 97 - bob + (i % 2 ? 3 : -1);
        const double x = kMid - Radius(y + bob) * 0.93 * std::cos(phi);
        SavedState st(cr);
        cairo_new_path(cr);
        EllipsePath(cr, x, y, 3.4 * s, 3.6);
        SetColour(cr, palette::kSnow.WithAlpha(0.95));
        cairo_fill(cr);
    }
}

void Face(cairo_t* cr, const Pose& p) {
    using namespace palette;
    const double mx = kMid, my = 77 - p.bob;
    SavedState saved(cr);
    cairo_new_path(cr);
    if (p.mouth == Mouth::Shock) {
        EllipsePath(cr, mx, my + 1, 7, 8.5);
        SetColour(cr, ShadeOf(kBerry, 0.65));
        cairo_fill_preserve(cr);
        SetColour(cr, kOutline);
        cairo_set_line_width(cr, 2.6);
        cairo_stroke(cr);
        return;
    }
    // Gritted teeth in a wide, grumpy mouth turned down at the corners.
    const double w = p.mouth == Mouth::Shout ? 17 : 15, h = p.mouth == Mouth::Shout ? 13 : 9;
    auto mouth = [&] {
        cairo_new_path(cr);
        cairo_move_to(cr, mx - w, my + 3);
        cairo_curve_to(cr, mx - w * 0.6, my - h * 0.55, mx + w * 0.6, my - h * 0.55, mx + w, my + 3);
        cairo_curve_to(cr, mx + w * 0.5, my + h * 0.5, mx - w * 0.5, my + h * 0.5, mx - w, my + 3);
        cairo_close_path(cr);
    };
    mouth();
    SetColour(cr, kOutline);
    cairo_set_line_width(cr, 5.2);
    cairo_stroke(cr);
    mouth();
    SetColour(cr, kSnow);
    cairo_fill(cr);
    mouth();
    cairo_clip(cr);
    SetColour(cr, Mix(kSnowShade, kMidBlue, 0.25));
    cairo_set_line_width(cr, 1.6);
    cairo_move_to(cr, mx - w, my + 0.5);
    cairo_line_to(cr, mx + w, my + 0.5);
    for (double k : {-0.6, -0.2, 0.2, 0.6}) {
        cairo_move_to(cr, mx + w * k, my - h);
        cairo_line_to(cr, mx + w * k, my + h);
    }
    cairo_stroke(cr);
}

void Feet(cairo_t* cr, const Pose& p) {
    ShapeStyle foot{kTrim, kLine};
    foot.shade = 0.35;
    for (double side : {-1.0, 1.0}) {
        const double lift = side < 0 ? p.leftFoot : p.rightFoot;
        DrawShape(cr, [&](cairo_t* c) { EllipsePath(c, kMid + side * 21 + p.stepX * side, 118.5 - lift, 12, 5.8); }, foot);
    }
}

void Steam(cairo_t* cr, double phase, const Pose& p) {
    if (phase < 0 || !p.nose) return;
    const Projected tip = Project(52, 54 - p.bob, p.turn);
    for (int i = 0; i < 3; ++i) {
        const double t = std::fmod(phase + i / 3.0, 1.0);
        const double x = tip.x - 2 + 3 * std::sin(t * 5 + i) - t * 2, y = tip.y - 8 - t * 26;
        const double r = 3 + t * 4.5;
        const double px = std::clamp(x, r + 1, kSize - r - 1);
        SavedState s(cr);
        cairo_push_group(cr);
        boss::SoftPuff(cr, px, y, r, palette::kSnow, palette::kSnowShade, 7 + i);
        cairo_pop_group_to_source(cr);
        cairo_paint_with_alpha(cr, 0.9 * (1 - t * 0.7));
    }
}

// The rim and its dark inside, which the lid covers.
void Rim(cairo_t* cr, double bob) {
    using namespace palette;
    const double y = 17 - bob;
    SavedState s(cr);
    cairo_new_path(cr);
    EllipsePath(cr, kMid, y, 29, 6.2);
    SetColour(cr, kOutline);
    cairo_set_line_width(cr, kLine * 2);
    cairo_stroke_preserve(cr);
    SetColour(cr, kTrim);
    cairo_fill(cr);
    EllipsePath(cr, kMid, y + 0.8, 23, 3.8);
    FillLinear(cr, 0, y - 4, 0, y + 4, {{0.0, kNight}, {1.0, ShadeOf(kEnamel, 0.6)}});
    cairo_new_path(cr);
}

// The pot: handle behind when turned, body, band, dots, rim, face, feet, spout.
void DrawPot(cairo_t* cr, const Pose& p) {
    using namespace palette;
    GroundShadow(cr, kMid, 125, 50, 4.5, 0.3);
    const double az = p.turn;
    const bool handleFront = std::sin(az + kPi) > 0.05;
    if (p.handle && !handleFront) Handle(cr, az, p.bob);
    Feet(cr, p);
    ShapeStyle body{kEnamel, kLine};
    body.shade = 0.32;
    body.specular = true;
    DrawShape(cr, [&](cairo_t* c) { BodyPath(c, p.bob); }, body);
    {
        // A gold band round the lower belly, bowed as a ring seen from a little above.
        SavedState s(cr);
        cairo_new_path(cr);
        BodyPath(cr, p.bob);
        cairo_clip(cr);
        cairo_new_path(cr);
        const double y = 104 - p.bob;
        cairo_move_to(cr, 0, y);
        cairo_curve_to(cr, 40, y + 5, 88, y + 5, 128, y);
        cairo_line_to(cr, 128, y + 6.5);
        cairo_curve_to(cr, 88, y + 11.5, 40, y + 11.5, 0, y + 6.5);
        cairo_close_path(cr);
        SetColour(cr, kOutline);
        cairo_set_line_width(cr, 2.4);
        cairo_stroke_preserve(cr);
        FillLinear(cr, 0, y, 0, y + 10, {{0.0, LightOf(kTrim, 0.4)}, {1.0, ShadeOf(kTrim, 0.15)}});
        cairo_new_path(cr);
        // And a thin one under the rim.
        const double y2 = 27 - p.bob;
        cairo_move_to(cr, 0, y2);
        cairo_curve_to(cr, 40, y2 + 4, 88, y2 + 4, 128, y2);
        SetColour(cr, kOutline);
        cairo_set_line_width(cr, 4.6);
        cairo_stroke_preserve(cr);
        SetColour(cr, kTrim);
        cairo_set_line_width(cr, 2.2);
        cairo_stroke(cr);
    }
    Dots(cr, az, p.bob);
    Rim(cr, p.bob);
    Face(cr, p);
    if (!p.handle) {
        Stub(cr, 40, 41 - p.bob, az + kPi, 5.2);
        Stub(cr, 40, 85 - p.bob, az + kPi, 5.2);
    }
    if (p.handle && handleFront) Handle(cr, az, p.bob);
    if (p.nose) Spout(cr, az, p.bob);
    else Stub(cr, 35, 89 - p.bob, az, 9.5);
    Steam(cr, p.steam, p);
}

// --- The eyes (their own picture, 64 x 32, drawn 32 px above the body's centre) ------

void DrawEyes(cairo_t* cr, double lookX, double lookY, double wide, double angry) {
    using namespace palette;
    for (double side : {-1.0, 1.0}) {
        const double ex = 32 + side * 13, ey = 17.5;
        boss::Eye eye;
        eye.rx = 9.2 * wide;
        eye.ry = 10.2 * wide;
        eye.lookX = lookX;
        // Looking up, the pupils stay clear of the heavy lids.
        eye.lookY = lookY < 0 ? lookY * 0.4 : lookY;
        eye.pupil = wide > 1 ? 0.4 : 0.52;
        eye.lid = 0.3 * angry;
        eye.lidTilt = -side * 0.45 * angry;
        eye.outline = 2.4;
        eye.skin = ShadeOf(kEnamel, 0.08);
        boss::DrawEye(cr, ex, ey, eye);
        // Thick brows pulled down to the middle.
        if (angry > 0) {
            boss::Brow(cr, ex - side * 10.5, 5.5 - 2 * angry, ex + side * 5.5, 7.5 + 2.5 * angry, 0.8, 4.6);
        } else {
            boss::Brow(cr, ex - side * 9, 4.5, ex + side * 6, 3.5, 1.5, 3.6);
        }
    }
}

toolkit::Image DrawEyeStrip() {
    return DrawStrip("boss-teapot-eyes", StripLayout::Of(64, 64, 32, 8), [](cairo_t* cr, int k) {
        // Frame k looks 45 degrees further round, counter-clockwise from straight up.
        const double a = k * kPi / 4;
        DrawEyes(cr, -std::sin(a), -std::cos(a), 1, 1);
    });
}

// --- The lid (its own picture, 128 x 64, drawn 59 px above the body's centre) ---------

// The lid sits on the rim at y 44 of its picture; lifted by `lift`, tipped by `tilt`
// about its right edge.
void DrawLid(cairo_t* cr, double lift, double tilt, double hingeX = 93) {
    using namespace palette;
    SavedState saved(cr);
    const double base = 44.5;
    cairo_translate(cr, hingeX, base - lift);
    cairo_rotate(cr, tilt);
    cairo_translate(cr, -hingeX, -base);
    ShapeStyle enamel{kEnamel, kLine};
    enamel.shade = 0.3;
    enamel.specular = true;
    // Flange, dome, knob.
    ShapeStyle trim{kTrim, kLine};
    trim.shade = 0.3;
    DrawShape(cr, [&](cairo_t* c) { EllipsePath(c, 64, base, 31, 5.6); }, trim);
    DrawShape(cr, [&](cairo_t* c) {
        cairo_move_to(c, 37, base - 1);
        cairo_curve_to(c, 38, base - 13, 52, base - 17, 64, base - 17);
        cairo_curve_to(c, 76, base - 17, 90, base - 13, 91, base - 1);
        cairo_curve_to(c, 80, base + 3, 48, base + 3, 37, base - 1);
        cairo_close_path(c);
    }, enamel);
    {
        SavedState s(cr);
        cairo_new_path(cr);
        for (double x : {49.0, 64.0, 79.0}) EllipsePath(cr, x, base - 7 - (x == 64 ? 3 : 0), 2.8, 2.6);
        SetColour(cr, kSnow.WithAlpha(0.95));
        cairo_fill(cr);
    }
    DrawShape(cr, [&](cairo_t* c) { RoundedRectPath(c, Box{60, base - 21, 8, 6}, 2); }, trim);
    DrawBall(cr, 64, base - 23, 5.4, kTrim, kLine);
}

// Steam pushing out from under a lifted lid.
void LidSteam(cairo_t* cr, double amount, int seed) {
    if (amount <= 0.05) return;
    SavedState s(cr);
    cairo_push_group(cr);
    boss::SoftPuff(cr, 30, 38 - amount * 6, 5 + amount * 4, palette::kSnow, palette::kSnowShade, seed);
    boss::SoftPuff(cr, 98, 36 - amount * 8, 5 + amount * 5, palette::kSnow, palette::kSnowShade, seed + 1);
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, std::min(1.0, amount));
}

toolkit::Image LidStrip(const char* name, const std::function<void(cairo_t*, int)>& draw) {
    return DrawStrip(name, StripLayout::Of(kSize, kSize, 64, 6), draw);
}

toolkit::Image DrawLidKnock() {
    return LidStrip("boss-teapot-lid-knock", [](cairo_t* cr, int k) {
        // A rattle that dies away; the last frame is the lid at rest.
        const double lift[] = {6, 1, 4, 0.5, 1.6, 0};
        const double tilt[] = {-0.16, 0.1, -0.08, 0.05, -0.02, 0};
        LidSteam(cr, lift[k] / 6, 40 + k);
        DrawLid(cr, lift[k], tilt[k], tilt[k] < 0 ? 93 : 35);
    });
}

// Open: 0 shut, 1 lifted and tipped back on its right edge.
void LidAt(cairo_t* cr, double open) {
    LidSteam(cr, open * 1.2, 50);
    DrawLid(cr, 4 * open, 0.3 * open, 91);
}

toolkit::Image DrawLidOpen() {
    return LidStrip("boss-teapot-lid-open", [](cairo_t* cr, int k) {
        const double open[] = {0.12, 0.35, 0.62, 0.86, 1.04, 1.0};
        LidAt(cr, open[k]);
    });
}

toolkit::Image DrawLidClose() {
    return LidStrip("boss-teapot-lid-close", [](cairo_t* cr, int k) {
        // Down, a small bounce, shut.
        const double open[] = {0.85, 0.55, 0.22, 0.0, 0.08, 0.0};
        LidAt(cr, open[k]);
    });
}

// --- The body's strips ------------------------------------------------------------

toolkit::Image Strip(const char* name, int frames, const std::function<void(cairo_t*, int)>& draw) {
    return DrawStrip(name, StripLayout::Of(kSize, kSize, kSize, frames), draw);
}

Pose Walking(int k, bool nose, bool handle) {
    const double a = 2 * kPi * k / 8;
    Pose p;
    p.nose = nose;
    p.handle = handle;
    p.leftFoot = 3.5 * std::max(0.0, std::sin(a));
    p.rightFoot = 3.5 * std::max(0.0, -std::sin(a));
    p.bob = 1.2 * std::abs(std::sin(a));
    p.steam = k / 8.0;
    return p;
}

toolkit::Image WalkStrip(const char* name, bool nose, bool handle) {
    return Strip(name, 8, [=](cairo_t* cr, int k) { DrawPot(cr, Walking(k, nose, handle)); });
}

toolkit::Image DrawStandNH() { return WalkStrip("boss-teapot-stand-nh", true, true); }
toolkit::Image DrawStandN() { return WalkStrip("boss-teapot-stand-n", true, false); }
toolkit::Image DrawStand() { return WalkStrip("boss-teapot-stand", false, false); }

toolkit::Image TurnStrip(const char* name, bool handle) {
    return Strip(name, 16, [=](cairo_t* cr, int k) {
        Pose p;
        p.handle = handle;
        p.turn = kPi * boss::Ease(Progress(k, 16) * 0.92 + 0.04);
        if (k == 0) p.turn = 0;
        if (k == 15) p.turn = kPi;
        // It braces itself as it spits at each end of the turn.
        const bool spit = k == 1 || k == 2 || k == 13 || k == 14;
        p.bob = spit ? -1.5 : 0;
        p.mouth = spit ? Mouth::Shout : Mouth::Angry;
        DrawPot(cr, p);
    });
}

toolkit::Image DrawTurnNH() { return TurnStrip("boss-teapot-turn-nh", true); }
toolkit::Image DrawTurnN() { return TurnStrip("boss-teapot-turn-n", false); }

// The flying pieces, each drawn where it sat on the pot (the nose's picture is
// centred 46 px left of and 10 px below the body's centre, the handle's 43 px right).
toolkit::Image DrawNose() {
    Canvas canvas(64, 64);
    cairo_translate(canvas.cr(), 32 - (kMid - 46), 32 - (64 + 10));
    Spout(canvas.cr(), 0, 0);
    return canvas.ToImage();
}

toolkit::Image DrawHandle() {
    Canvas canvas(64, 64);
    cairo_translate(canvas.cr(), 32 - (kMid + 43), 32 - 64);
    Handle(canvas.cr(), 0, 0);
    return canvas.ToImage();
}

// Dying: the nose and handle have flown off; a shocked face, frost and a block of
// ice. The lid (its own picture) leaves at frame 5, showing the dark opening.
void DrawDying(cairo_t* cr, int k) {
    const double t = Progress(k, 12);
    Pose p;
    p.nose = false;
    p.handle = false;
    p.mouth = Mouth::Shock;
    boss::Frost frost;
    frost.box = Box{10, 8, 108, 120};
    frost.tint = Ramp(t, 0.0, 0.55);
    frost.rise = Ramp(t, 0.0, 0.6);
    frost.seed = 41;
    boss::FreezeOver(cr, [&](cairo_t* c) {
        DrawPot(c, p);
        SavedState s(c);
        cairo_translate(c, 32, 16);
        DrawEyes(c, 0, -0.2, 1.1, 0);
    }, frost);
    const Box block{7, 7, 114, 120};
    boss::IceBlock(cr, block, Ramp(t, 0.3, 0.8), 9, kLine);
    {
        SavedState s(cr);
        cairo_rectangle(cr, block.x + 4, block.y + 4, block.w - 8, block.h - 8);
        cairo_clip(cr);
        boss::Cracks(cr, Box{12, 10, 104, 112}, Ramp(t, 0.64, 1.0), 23, 1.8);
    }
    if (k >= 9) {
        boss::Glint(cr, 24, 22, 5, 0.9);
        boss::Glint(cr, 102, 100, 4, 0.7);
    }
}

toolkit::Image DrawDead() { return Strip("boss-teapot-dead", 12, DrawDying); }

toolkit::Image DrawSmokeBig() {
    Canvas canvas(32, 32);
    boss::SoftPuff(canvas.cr(), 16, 16.5, 14.5, palette::kSnow, Mix(palette::kSnowShade, palette::kSky, 0.25), 33);
    return canvas.ToImage();
}

toolkit::Image DrawPart(int i) {
    return boss::CutPiece([](cairo_t* cr) { DrawDying(cr, 11); }, i % 4, i / 4, 32, 32, 32, 32);
}

bool RegisterAll() {
    bool ok = RegisterPicture("boss-teapot-eyes", DrawEyeStrip) && RegisterPicture("boss-teapot-stand-nh", DrawStandNH) &&
              RegisterPicture("boss-teapot-stand-n", DrawStandN) && RegisterPicture("boss-teapot-stand", DrawStand) &&
              RegisterPicture("boss-teapot-turn-nh", DrawTurnNH) && RegisterPicture("boss-teapot-turn-n", DrawTurnN) &&
              RegisterPicture("boss-teapot-lid-close", DrawLidClose) &&
              RegisterPicture("boss-teapot-lid-open", DrawLidOpen) &&
              RegisterPicture("boss-teapot-lid-knock", DrawLidKnock) && RegisterPicture("boss-teapot-nose", DrawNose) &&
              RegisterPicture("boss-teapot-handle", DrawHandle) && RegisterPicture("boss-teapot-dead", DrawDead) &&
              RegisterPicture("teapot-smoke-big", DrawSmokeBig);
    for (int i = 0; i < 16; ++i) {
        const std::string number = (i < 9 ? "0" : "") + std::to_string(i + 1);
        ok = RegisterPicture("boss-teapot-part-" + number, [i] { return DrawPart(i); }) && ok;
    }
    return ok;
}

const bool registered = RegisterAll();

}  // namespace
}  // namespace art
