// The mask boss: two tall carnival masks, porcelain white with gold trim, a jester's
// crown with bells and a frilled ruff, playing a glowing ball between them. A mask is
// 128 x 256: its upper half (the crown, brow and eyes) is one picture shared by both
// masks, its lower half (nose, cheeks and mouth) one picture each: the left mask
// laughs, the right one weeps. The art faces right; the right mask is the same drawn
// mirrored. Turning towards the ball, the face swings round to look into the screen,
// where its eyes light up (a white picture the game tints green or red). Frozen, a
// mask ices over from the ruff up and cracks; its sixteen 32 x 64 pieces are the two
// frozen halves cut into a 4 x 4 grid.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "kit/BossKit.h"
#include "kit/Canvas.h"
#include "kit/Registry.h"
#include "kit/Scenery.h"
#include "kit/Strip.h"

namespace art {
namespace {

using boss::kPi;
using boss::Progress;
using boss::Ramp;

constexpr int kSize = 128;
constexpr double kLine = 3.0;
constexpr double kMaxTurn = 0.55;  // radians the face swings round at the end of a turn

const Colour kPorcelain = palette::kSnow;
const Colour kTrim = palette::kGold;

enum class Lower { Laughing, Weeping };

struct Pose {
    double turn = 0;      // 0 facing out of the screen, 1 turned towards the ball
    Lower lower = Lower::Laughing;
    double numb = 0;      // 1: the frozen mouth, the same on both masks
};

// Where a feature at angle `a` round the face sits once the face has turned.
struct Face {
    double tau;
    explicit Face(const Pose& p) : tau(kMaxTurn * boss::Ease(p.turn)) {}
    double X(double a, double radius = 50) const { return 64 + radius * std::sin(a + tau); }
    double W(double a) const { return std::max(0.2, std::cos(a + tau)); }
};

void Ruff(cairo_t* cr, const Face& f) {
    using namespace palette;
    // Two rows of scallops, the back row shaded.
    for (int row = 0; row < 2; ++row) {
        const double y = row == 0 ? 214 : 226, h = row == 0 ? 22 : 26;
        const double x0 = row == 0 ? 9 : 6, x1 = row == 0 ? 119 : 122;
        const int lobes = row == 0 ? 6 : 7;
        ShapeStyle style{row == 0 ? kSnowShade : kSnow, kLine};
        style.shade = 0.25;
        DrawShape(cr, [&](cairo_t* c) {
            cairo_move_to(c, x0 + 6, y - h * 0.4);
            cairo_curve_to(c, 40, y - h * 0.75, 88, y - h * 0.75, x1 - 6, y - h * 0.4);
            const double step = (x1 - x0) / lobes;
            cairo_line_to(c, x1, y + h * 0.15);
            for (int i = lobes; i > 0; --i) {
                const double a = x0 + step * i, b = x0 + step * (i - 1);
                cairo_curve_to(c, a - step * 0.1, y + h * 0.75, b + step * 0.1, y + h * 0.75, b, y + h * 0.15);
            }
            cairo_close_path(c);
        }, style);
        // Rose piping along the scallops' edge.
        if (row == 1) {
            SavedState s(cr);
            cairo_new_path(cr);
            const double step = (x1 - x0) / lobes;
            cairo_move_to(cr, x1 - 1, y + h * 0.2);
            for (int i = lobes; i > 0; --i) {
                const double a = x0 + step * i, b = x0 + step * (i - 1);
                cairo_curve_to(cr, a - step * 0.12, y + h * 0.62, b + step * 0.12, y + h * 0.62, b + 1, y + h * 0.2);
            }
            SetColour(cr, kRose);
            cairo_set_line_width(cr, 2.2);
            cairo_stroke(cr);
        }
    }
    (void)f;
}

void Crown(cairo_t* cr, const Face& f) {
    using namespace palette;
    // Three floppy points, each ending in a bell; the outer ones lean out.
    const double angles[] = {-0.85, 0.0, 0.85};
    const Colour colours[] = {kBerry, kMidBlue, kBerry};
    for (int i = 0; i < 3; ++i) {
        const double a = angles[i];
        const double base = f.X(a, 44), tip = f.X(a * 1.3, 49);
        const double tipY = i == 1 ? 12 : 20;
        ShapeStyle cloth{colours[i], kLine};
        cloth.shade = 0.32;
        const double half = 17 * f.W(a);
        DrawShape(cr, [&](cairo_t* c) {
            cairo_move_to(c, base - half, 62);
            cairo_curve_to(c, base - half * 0.8, 40, tip - 6, tipY + 14, tip, tipY);
            cairo_curve_to(c, tip + 5, tipY + 14, base + half * 0.9, 40, base + half, 62);
            cairo_close_path(c);
        }, cloth);
        DrawBall(cr, tip, tipY - 1, 6, kTrim, kLine);
        // The bell's slit.
        cairo_new_path(cr);
        cairo_move_to(cr, tip - 3, tipY + 0.5);
        cairo_line_to(cr, tip + 3, tipY + 0.5);
        SetColour(cr, ShadeOf(kTrim, 0.55));
        cairo_set_line_width(cr, 1.4);
        cairo_stroke(cr);
    }
}

void FaceOval(cairo_t* cr, double shift) { EllipsePath(cr, 64 + shift, 134, 53, 90); }

// An almond: the eye holes and the diamonds' cousins.
void Almond(cairo_t* cr, double cx, double cy, double rx, double ry, double tilt) {
    SavedState s(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, tilt);
    cairo_new_sub_path(cr);
    cairo_move_to(cr, -rx, 0);
    cairo_curve_to(cr, -rx * 0.5, -ry * 1.25, rx * 0.5, -ry * 1.25, rx, 0);
    cairo_curve_to(cr, rx * 0.5, ry * 1.25, -rx * 0.5, ry * 1.25, -rx, 0);
    cairo_close_path(cr);
}

// The eye holes' places once turned: shared with the glowing eye picture.
struct EyePlace {
    double x, y, rx, ry, tilt;
};
EyePlace EyeAt(const Face& f, double side) {
    const double a = side * 0.44;
    return {f.X(a, 51), 98, 15 * f.W(a), 8.5, side * 0.18};
}

void Features(cairo_t* cr, const Face& f, const Pose& p, bool upper) {
    using namespace palette;
    if (upper) {
        // A gold band where the crown meets the brow, with three jewels.
        {
            SavedState s(cr);
            cairo_new_path(cr);
            FaceOval(cr, 5 * boss::Ease(p.turn));
            cairo_clip(cr);
            cairo_new_path(cr);
            cairo_move_to(cr, 0, 54);
            cairo_curve_to(cr, 40, 62, 88, 62, 128, 54);
            cairo_line_to(cr, 128, 64);
            cairo_curve_to(cr, 88, 72, 40, 72, 0, 64);
            cairo_close_path(cr);
            SetColour(cr, kOutline);
            cairo_set_line_width(cr, 2.6);
            cairo_stroke_preserve(cr);
            FillLinear(cr, 0, 54, 0, 72, {{0.0, LightOf(kTrim, 0.4)}, {1.0, ShadeOf(kTrim, 0.15)}});
        }
        for (double a : {-0.6, 0.0, 0.6}) DrawBall(cr, f.X(a, 52), 62.5 + std::abs(a) * -3, 3.6 * (0.5 + 0.5 * f.W(a)), a == 0 ? kRose : kMidBlue, 1.8);
        // Harlequin diamonds over each eye.
        for (double side : {-1.0, 1.0}) {
            const double a = side * 0.44;
            const double x = f.X(a, 51), w = f.W(a);
            ShapeStyle diamond{side < 0 ? kRose : kMidBlue, 2.0};
            diamond.shade = 0.25;
            DrawShape(cr, [&](cairo_t* c) {
                cairo_move_to(c, x, 70);
                cairo_line_to(c, x + 8 * w, 79);
                cairo_line_to(c, x, 88);
                cairo_line_to(c, x - 8 * w, 79);
                cairo_close_path(c);
            }, diamond);
        }
        // Eye holes with gold rims.
        for (double side : {-1.0, 1.0}) {
            const EyePlace e = EyeAt(f, side);
            cairo_new_path(cr);
            Almond(cr, e.x, e.y, e.rx + 3.5, e.ry + 3.5, e.tilt);
            SetColour(cr, kOutline);
            cairo_fill(cr);
            Almond(cr, e.x, e.y, e.rx + 2, e.ry + 2, e.tilt);
            SetColour(cr, kTrim);
            cairo_fill(cr);
            Almond(cr, e.x, e.y, e.rx, e.ry, e.tilt);
            FillLinear(cr, 0, e.y - e.ry, 0, e.y + e.ry, {{0.0, kNight}, {1.0, ShadeOf(kPlum, 0.5)}});
            cairo_new_path(cr);
        }
        // A gleam of glaze on the brow.
        return;
    }
    // The nose: a ridge that stands out to the side the face turns to.
    {
        const double x = f.X(0, 52), side = std::sin(f.tau) * 9;
        ShapeStyle nose{kPorcelain, 2.4};
        nose.shade = 0.35;
        nose.light = 0.2;
        DrawShape(cr, [&](cairo_t* c) {
            cairo_move_to(c, x - 3, 112);
            cairo_curve_to(c, x - 1, 126, x + 4 + side, 136, x + 6 + side, 143);
            cairo_curve_to(c, x + 4 + side, 148, x - 5, 148, x - 8, 144);
            cairo_curve_to(c, x - 6, 134, x - 5, 124, x - 3, 112);
            cairo_close_path(c);
        }, nose);
    }
    // Gold curls below the eyes.
    for (double side : {-1.0, 1.0}) {
        const double a = side * 0.62;
        const double x = f.X(a, 50), w = f.W(a);
        SavedState s(cr);
        cairo_new_path(cr);
        cairo_move_to(cr, x - 8 * w, 116);
        cairo_curve_to(cr, x - 2 * w, 126, x + 8 * w, 122, x + 6 * w, 115);
        cairo_curve_to(cr, x + 4 * w, 111, x, 113, x + 1 * w, 117);
        SetColour(cr, kOutline);
        cairo_set_line_width(cr, 4.2);
        cairo_stroke_preserve(cr);
        SetColour(cr, kTrim);
        cairo_set_line_width(cr, 2.2);
        cairo_stroke(cr);
    }
    const double numb = p.numb;
    // Cheeks.
    for (double side : {-1.0, 1.0}) {
        const double a = side * 0.55;
        cairo_new_path(cr);
        EllipsePath(cr, f.X(a, 50), 156, 10 * f.W(a), 6);
        SetColour(cr, kRose.WithAlpha(0.55 * (1 - numb)));
        cairo_fill(cr);
    }
    // The mouth: a laugh or a sulk, or, frozen stiff, a shiver.
    const double mx = f.X(0.02, 52), my = 178;
    const double wl = 25 * f.W(-0.5), wr = 25 * f.W(0.5);
    const double curve = (p.lower == Lower::Laughing ? 1 : -1) * (1 - numb);
    SavedState s(cr);
    cairo_new_path(cr);
    if (numb < 1) {
        const double open = 14 * std::abs(curve);
        auto mouth = [&] {
            cairo_new_path(cr);
            cairo_move_to(cr, mx - wl, my - 8 * curve);
            cairo_curve_to(cr, mx - wl * 0.4, my + 2 * curve, mx + wr * 0.4, my + 2 * curve, mx + wr, my - 8 * curve);
            cairo_curve_to(cr, mx + wr * 0.4, my + (2 + open) * curve, mx - wl * 0.4, my + (2 + open) * curve, mx - wl,
                           my - 8 * curve);
            cairo_close_path(cr);
        };
        mouth();
        SetColour(cr, kOutline);
        cairo_set_line_width(cr, 6);
        cairo_stroke(cr);
        mouth();
        SetColour(cr, Mix(ShadeOf(kBerry, 0.55), kSnow, numb * 0.6));
        cairo_fill(cr);
        // Red lips round the dark inside.
        mouth();
        SetColour(cr, Mix(kBerry, kSnow, numb * 0.6));
        cairo_set_line_width(cr, 3.2);
        cairo_stroke(cr);
    }
    if (numb > 0) {
        // A wavering line of chattering teeth.
        cairo_new_path(cr);
        for (int i = 0; i <= 8; ++i) {
            const double x = mx - wl + (wl + wr) * i / 8.0;
            cairo_line_to(cr, x, my + (i % 2 ? 2.5 : -2.5));
        }
        SetColour(cr, kOutline.WithAlpha(numb));
        cairo_set_line_width(cr, 3.2);
        cairo_stroke(cr);
    }
    if (p.lower == Lower::Weeping && numb < 1) {
        // A painted tear under the right eye.
        const double tx = f.X(0.3, 50), ty = 134;
        ShapeStyle tear{kSky.WithAlpha(1 - numb), 2.2};
        tear.specular = true;
        DrawShape(cr, [&](cairo_t* c) {
            cairo_move_to(c, tx, ty - 10);
            cairo_curve_to(c, tx + 7, ty, tx + 7, ty + 7, tx, ty + 7);
            cairo_curve_to(c, tx - 7, ty + 7, tx - 7, ty, tx, ty - 10);
            cairo_close_path(c);
        }, tear);
    }
}

// The whole mask, 128 x 256, upper or lower half's features only as asked (the other
// half is cut off by the picture's edge anyway).
void DrawMask(cairo_t* cr, const Pose& p) {
    using namespace palette;
    const Face f(p);
    Ruff(cr, f);
    Crown(cr, f);
    ShapeStyle porcelain{kPorcelain, kLine};
    porcelain.shade = 0.22;
    porcelain.light = 0.4;
    DrawShape(cr, [&](cairo_t* c) { FaceOval(c, 5 * boss::Ease(p.turn)); }, porcelain);
    {
        // A curl of gold trim along the face's edge.
        SavedState s(cr);
        cairo_new_path(cr);
        cairo_save(cr);
        cairo_translate(cr, 64 + 5 * boss::Ease(p.turn), 134);
        cairo_scale(cr, 48, 85);
        cairo_arc(cr, 0, 0, 1, kPi * 0.12, kPi * 0.88);
        cairo_restore(cr);
        SetColour(cr, kTrim);
        cairo_set_line_width(cr, 2.4);
        cairo_stroke(cr);
    }
    Features(cr, f, p, true);
    Features(cr, f, p, false);
    Specular(cr, Box{22, 52, 70, 110}, 0.6);
}

void DrawHalf(cairo_t* cr, const Pose& p, bool upper) {
    SavedState s(cr);
    if (!upper) cairo_translate(cr, 0, -kSize);
    DrawMask(cr, p);
}

// --- Freezing: from the ruff up over the lower half, then over the upper half --------

// How far the frost has climbed the whole mask (0 none, 1 to the bells) at frame k of
// the lower half's death (upper = false) or the upper half's (upper = true).
boss::Frost MaskFrost(int k, bool upper) {
    const double t = Progress(k, 10);
    boss::Frost frost;
    frost.box = Box{0, 0, 128, 256};
    const double climbed = upper ? 0.5 + 0.5 * Ramp(t, 0.0, 0.7) : 0.5 * Ramp(t, 0.0, 0.8);
    frost.rise = climbed;
    frost.tint = upper ? 1 : Ramp(t, 0.0, 0.3);
    // Each half cracks on its own as its death ends.
    frost.cracks = Ramp(t, 0.45, 1.0);
    frost.crackBox = upper ? Box{6, 40, 116, 88} : Box{6, 128, 116, 100};
    frost.crackWidth = 2;
    frost.seed = upper ? 72 : 71;
    frost.sparkle = upper ? Ramp(t, 0.7, 1.0) : 0;
    return frost;
}

void DrawDyingHalf(cairo_t* cr, int k, bool upper, Lower lower) {
    Pose p;
    p.turn = 1;
    p.lower = lower;
    // The lower half's mouth freezes stiff as the frost climbs over it.
    p.numb = upper ? 1 : Ramp(Progress(k, 10), 0.2, 0.75);
    const boss::Frost frost = MaskFrost(k, upper);
    SavedState s(cr);
    if (!upper) cairo_translate(cr, 0, -kSize);
    boss::FreezeOver(cr, [&](cairo_t* c) { DrawMask(c, p); }, frost);
    // Icicles under the chin and the ruff.
    const double grow = upper ? 1 : Ramp(Progress(k, 10), 0.3, 1.0);
    for (double x : {20.0, 38.0, 56.0, 74.0, 92.0, 110.0})
        Icicle(cr, x, 240 + std::abs(x - 64) * -0.05, 6, (5 + std::fmod(x, 3) * 2) * grow, palette::kIce, 2.0);
}

toolkit::Image Strip(const char* name, int frames, const std::function<void(cairo_t*, int)>& draw) {
    return DrawStrip(name, StripLayout::Of(kSize, kSize, kSize, frames), draw);
}

toolkit::Image DrawTurnUpper() {
    return Strip("boss-mask-turn", 8, [](cairo_t* cr, int k) {
        Pose p;
        p.turn = Progress(k, 8);
        DrawHalf(cr, p, true);
    });
}

toolkit::Image DrawTurnLower(const char* name, Lower lower) {
    return Strip(name, 8, [=](cairo_t* cr, int k) {
        Pose p;
        p.turn = Progress(k, 8);
        p.lower = lower;
        DrawHalf(cr, p, false);
    });
}

toolkit::Image DrawTurnLeft() { return DrawTurnLower("boss-mask-turn-left", Lower::Laughing); }
toolkit::Image DrawTurnRight() { return DrawTurnLower("boss-mask-turn-right", Lower::Weeping); }

// The eyes alight, white for the game to tint, where the holes are once turned.
toolkit::Image DrawEye() {
    Canvas canvas(kSize, kSize);
    cairo_t* cr = canvas.cr();
    Pose p;
    p.turn = 1;
    const Face f(p);
    for (double side : {-1.0, 1.0}) {
        const EyePlace e = EyeAt(f, side);
        Glow(cr, e.x, e.y, std::min(e.rx + 12, 126 - e.x), palette::kSnow.WithAlpha(0.55));
        cairo_new_path(cr);
        Almond(cr, e.x, e.y, e.rx - 1, e.ry - 1, e.tilt);
        SetColour(cr, Colour{0.82, 0.82, 0.82, 1});
        cairo_fill(cr);
        Almond(cr, e.x + 1, e.y, e.rx * 0.55, e.ry * 0.6, e.tilt);
        SetColour(cr, palette::kSnow);
        cairo_fill(cr);
        // A slit of a pupil.
        EllipsePath(cr, e.x + e.rx * 0.2, e.y, 2, e.ry * 0.7);
        SetColour(cr, Colour{0.55, 0.55, 0.55, 1});
        cairo_fill(cr);
    }
    return canvas.ToImage();
}

toolkit::Image DrawDeadUp() {
    return Strip("boss-mask-dead-up", 10, [](cairo_t* cr, int k) { DrawDyingHalf(cr, k, true, Lower::Laughing); });
}
toolkit::Image DrawDeadDownLeft() {
    return Strip("boss-mask-dead-down-left", 10, [](cairo_t* cr, int k) { DrawDyingHalf(cr, k, false, Lower::Laughing); });
}
toolkit::Image DrawDeadDownRight() {
    return Strip("boss-mask-dead-down-right", 10, [](cairo_t* cr, int k) { DrawDyingHalf(cr, k, false, Lower::Weeping); });
}

// The ball the masks play with: a glowing orb with a two-coloured swirl, turning half
// a turn over its eight frames (the swirl looks the same every half turn).
toolkit::Image DrawBall() {
    return DrawStrip("boss-mask-ball", StripLayout::Of(128, 32, 32, 8), [](cairo_t* cr, int k) {
        using namespace palette;
        const double cx = 16, cy = 16, r = 11;
        Glow(cr, cx, cy, 15.5, kGold.WithAlpha(0.8));
        cairo_new_path(cr);
        cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
        SetColour(cr, kOutline);
        cairo_set_line_width(cr, 4);
        cairo_stroke_preserve(cr);
        SetColour(cr, kGold);
        cairo_fill(cr);
        {
            SavedState s(cr);
            cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
            cairo_clip(cr);
            cairo_new_path(cr);
            {
                SavedState spin(cr);
                cairo_translate(cr, cx, cy);
                cairo_rotate(cr, k * kPi / 8);
                // Two swirling lobes.
                for (int lobe = 0; lobe < 2; ++lobe) {
                    SavedState t(cr);
                    cairo_rotate(cr, lobe * kPi);
                    cairo_move_to(cr, 0, 0);
                    cairo_curve_to(cr, 6, -2, 9, -9, 2, -13);
                    cairo_curve_to(cr, 10, -12, 15, -4, 12, 4);
                    cairo_curve_to(cr, 9, 3, 4, 3, 0, 0);
                    cairo_close_path(cr);
                    SetColour(cr, lobe == 0 ? kBerry : kRose);
                    cairo_fill(cr);
                }
            }
            // Round shading and a hot white heart.
            cairo_pattern_t* g = cairo_pattern_create_radial(cx - 2, cy - 2, 0.5, cx, cy, r);
            cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 1, 0.85);
            cairo_pattern_add_color_stop_rgba(g, 0.35, 1, 0.95, 0.7, 0.25);
            cairo_pattern_add_color_stop_rgba(g, 0.7, 1, 1, 1, 0.0);
            cairo_pattern_add_color_stop_rgba(g, 1, kDeepShadow.r, kDeepShadow.g, kDeepShadow.b, 0.3);
            cairo_set_source(cr, g);
            cairo_paint(cr);
            cairo_pattern_destroy(g);
        }
        Specular(cr, Box{cx - r, cy - r, 2 * r, 2 * r}, 0.9);
    });
}

// Piece i of the left mask: 32 x 64, in the left half of a 64 x 64 picture.
toolkit::Image DrawPart(int i) {
    const int column = i % 4, row = i / 4;
    return boss::CutPiece([row](cairo_t* cr) {
        // The frozen mask whole: the upper half's last frame over the lower's.
        SavedState s(cr);
        if (row < 2) {
            cairo_rectangle(cr, 0, 0, kSize, kSize);
            cairo_clip(cr);
            DrawDyingHalf(cr, 9, true, Lower::Laughing);
        } else {
            cairo_translate(cr, 0, kSize);
            cairo_rectangle(cr, 0, 0, kSize, kSize);
            cairo_clip(cr);
            DrawDyingHalf(cr, 9, false, Lower::Laughing);
        }
    }, column, row, 32, 64, 64, 64);
}

bool RegisterAll() {
    bool ok = RegisterPicture("boss-mask-turn", DrawTurnUpper) && RegisterPicture("boss-mask-turn-left", DrawTurnLeft) &&
              RegisterPicture("boss-mask-turn-right", DrawTurnRight) && RegisterPicture("boss-mask-ball", DrawBall) &&
              RegisterPicture("boss-mask-eye", DrawEye) && RegisterPicture("boss-mask-dead-up", DrawDeadUp) &&
              RegisterPicture("boss-mask-dead-down-left", DrawDeadDownLeft) &&
              RegisterPicture("boss-mask-dead-down-right", DrawDeadDownRight);
    for (int i = 0; i < 16; ++i) {
        const std::string number = (i < 9 ? "0" : "") + std::to_string(i + 1);
        ok = RegisterPicture("boss-mask-part-" + number, [i] { return DrawPart(i); }) && ok;
    }
    return ok;
}

const bool registered = RegisterAll();

}  // namespace
}  // namespace art
