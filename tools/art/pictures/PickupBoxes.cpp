// The bonus boxes, one per world, each in its world's palette: a snow-capped wooden
// crate (Frostwick Meadow), a crate of cave ice bound in purple (Crystal Caverns), a
// star chest with gold trims (Aurora Night) and a sunset-pink crate tied with orange
// straps (Cloudtop Peaks). Every one wears a "?" plate: something good is inside.
//
// The 48 px crate stands centred in a 64 px frame with its bottom 8 px above the
// frame's, because the game draws it centred 24 px above the floor. The falling
// picture, the landing frames and the nine burst pieces (the resting crate cut 3 x 3)
// all show the crate at that place.
#include <cmath>
#include <string>
#include <tuple>

#include "kit/Canvas.h"
#include "kit/PickupKit.h"
#include "kit/Registry.h"
#include "kit/Shapes.h"
#include "kit/Text.h"

namespace art {
namespace {

using namespace palette;
using pickup::Wave;

constexpr int kFrame = 64;
constexpr double kLine = outline::kCell;
// The crate's body; with its outline and the snow on its lid it fills the 48 px
// square 8..56.
constexpr Box kCrate{10, 12, 44, 42};
constexpr double kBottom = kCrate.y + kCrate.h;

enum class World { Meadow, Caverns, Aurora, Peaks };

ShapeStyle Style(Colour fill, double shade = 0.3, double line = kLine) {
    ShapeStyle s{fill, line};
    s.shade = shade;
    return s;
}

void Fill(cairo_t* cr, const PathFn& path, Colour colour) {
    SavedState saved(cr);
    cairo_new_path(cr);
    path(cr);
    SetColour(cr, colour);
    cairo_fill(cr);
}

void Line(cairo_t* cr, double x0, double y0, double x1, double y1, Colour colour, double width) {
    pickup::Stroke(cr, [&](cairo_t* c) {
        cairo_move_to(c, x0, y0);
        cairo_line_to(c, x1, y1);
    }, colour, width);
}

// A lump of snow lying on the lid, with drips over the front edge.
void SnowCap(cairo_t* cr, Colour snow) {
    SavedState saved(cr);
    cairo_translate(cr, 0, kCrate.y - 9);
    DrawShape(cr, [](cairo_t* c) {
        cairo_move_to(c, 8.5, 13);
        cairo_curve_to(c, 8, 8, 14, 6.5, 20, 7.5);
        cairo_curve_to(c, 26, 5, 34, 5.5, 40, 7);
        cairo_curve_to(c, 47, 5.5, 56, 7.5, 55.5, 12.5);
        cairo_curve_to(c, 55.5, 15, 53, 15.5, 51.5, 14);
        cairo_curve_to(c, 50, 17.5, 46, 17.5, 45.5, 14.5);
        cairo_curve_to(c, 40, 15.5, 36, 15, 34, 14);
        cairo_curve_to(c, 33, 19, 28, 19, 27.5, 14.5);
        cairo_curve_to(c, 22, 15.5, 17, 15, 15.5, 14);
        cairo_curve_to(c, 14.5, 17, 10.5, 17, 10.5, 14.5);
        cairo_curve_to(c, 9.5, 14.5, 8.5, 14, 8.5, 13);
        cairo_close_path(c);
    }, [&] {
        ShapeStyle s = Style(snow, 0.22);
        s.light = 0.6;
        return s;
    }());
}

// The "?" plate on the front: a round plate with a rim, the mark on it, a soft glow
// for the worlds of the night and the caves.
void QuestionPlate(cairo_t* cr, Colour plate, Colour rim, Colour mark, Colour glow) {
    const double cx = kCrate.cx(), cy = kCrate.cy() + 1.5;
    if (glow.a > 0) Glow(cr, cx, cy, 17, glow);
    ShapeStyle rimStyle = Style(rim, 0.3, 2.0);
    DrawShape(cr, [&](cairo_t* c) { EllipsePath(c, cx, cy, 11.5, 11.5); }, rimStyle);
    ShapeStyle face = Style(plate, 0.3, 0);
    face.light = 0.4;
    DrawShape(cr, [&](cairo_t* c) { EllipsePath(c, cx, cy, 8.8, 8.8); }, face);
    TextStyle text;
    text.face = Face::Bold;
    text.size = 18;
    text.top = LightOf(mark, 0.5);
    text.bottom = mark;
    text.outline = 1.8;
    DrawText(cr, "?", cx + 0.3, cy + 6.6, text);
}

// Metal corner brackets with a rivet each.
void Corners(cairo_t* cr, Colour metal) {
    for (int i = 0; i < 4; ++i) {
        const double sx = i % 2 == 0 ? -1 : 1, sy = i / 2 == 0 ? -1 : 1;
        const double x = kCrate.cx() + sx * kCrate.w / 2, y = kCrate.cy() + sy * kCrate.h / 2;
        DrawShape(cr, [&](cairo_t* c) {
            cairo_move_to(c, x, y);
            cairo_line_to(c, x - sx * 11, y);
            cairo_line_to(c, x - sx * 11, y - sy * 3.5);
            cairo_line_to(c, x - sx * 3.5, y - sy * 3.5);
            cairo_line_to(c, x - sx * 3.5, y - sy * 11);
            cairo_line_to(c, x, y - sy * 11);
            cairo_close_path(c);
        }, Style(metal, 0.25, 1.4));
        Fill(cr, [&](cairo_t* c) { EllipsePath(c, x - sx * 1.9, y - sy * 1.9, 0.9, 0.9); }, LightOf(metal, 0.6));
    }
}

auto CrateBody = [](cairo_t* c) { RoundedRectPath(c, kCrate, 3.5); };

// --- Frostwick Meadow: a wooden crate under snow ------------------------------------------

void MeadowCrate(cairo_t* cr) {
    const Colour plank = Mix(kWood, kOrange, 0.2);
    const Colour frame = ShadeOf(kWood, 0.2);
    DrawShape(cr, CrateBody, Style(frame, 0.3));
    // The planks inside the frame.
    const Box inner{kCrate.x + 5, kCrate.y + 5, kCrate.w - 10, kCrate.h - 10};
    DrawShape(cr, [&](cairo_t* c) { cairo_rectangle(c, inner.x, inner.y, inner.w, inner.h); }, Style(plank, 0.25, 1.2));
    for (int i = 1; i < 4; ++i) {
        const double y = inner.y + inner.h * i / 4;
        Line(cr, inner.x + 0.5, y, inner.x + inner.w - 0.5, y, ShadeOf(plank, 0.35), 1.1);
        Line(cr, inner.x + 0.5, y + 1, inner.x + inner.w - 0.5, y + 1, LightOf(plank, 0.3), 0.6);
    }
    // Wood grain.
    for (auto [x, y, len] : {std::tuple{19.0, 17.5, 6.0}, {37.0, 27.5, 7.0}, {22.0, 38.0, 5.0}, {40.0, 45.5, 6.0}}) {
        Line(cr, x, y, x + len, y, ShadeOf(plank, 0.18), 0.7);
    }
    // Nails in the frame.
    for (double x : {kCrate.x + 2.5, kCrate.x + kCrate.w - 2.5}) {
        for (double y : {22.0, 42.0}) Fill(cr, [&](cairo_t* c) { EllipsePath(c, x, y, 0.9, 0.9); }, ShadeOf(frame, 0.5));
    }
    QuestionPlate(cr, kPine, kGold, kGold, {});
    SnowCap(cr, kSnow);
}

// --- Crystal Caverns: cave ice bound in purple ----------------------------------------

void CavernsCrate(cairo_t* cr) {
    const WorldPalette& w = worlds::kCaverns;
    const Colour ice = Mix(w.near, kIce, 0.35);
    DrawShape(cr, CrateBody, Style(ice, 0.35));
    {
        // Facets: light slants across the ice and a deeper core.
        SavedState saved(cr);
        cairo_new_path(cr);
        CrateBody(cr);
        cairo_clip(cr);
        Fill(cr, [](cairo_t* c) {
            cairo_move_to(c, 10, 42);
            cairo_line_to(c, 42, 10);
            cairo_line_to(c, 54, 10);
            cairo_line_to(c, 54, 20);
            cairo_line_to(c, 20, 54);
            cairo_line_to(c, 10, 54);
            cairo_close_path(c);
        }, ShadeOf(w.near, 0.15).WithAlpha(0.45));
        for (double d : {16.0, 22.0}) Line(cr, 10, d + 4, d + 4, 10, kSnow.WithAlpha(0.65), 1.6);
        Line(cr, 36, 54, 54, 36, kSnow.WithAlpha(0.35), 1.4);
    }
    // Purple bands top and bottom.
    for (double y : {kCrate.y, kCrate.y + kCrate.h - 6}) {
        DrawShape(cr, [&](cairo_t* c) { RoundedRectPath(c, {kCrate.x - 0.5, y, kCrate.w + 1, 6}, 2.5); }, Style(w.far, 0.3, 1.6));
        for (double x = kCrate.x + 5; x < kCrate.x + kCrate.w; x += 8.5)
            Fill(cr, [&](cairo_t* c) { EllipsePath(c, x, y + 3, 0.9, 0.9); }, LightOf(w.far, 0.5));
    }
    QuestionPlate(cr, LightOf(w.accentGlow, 0.15), w.far, kSnow, w.accent.WithAlpha(0.55));
    // A cluster of crystals grown on the lid.
    struct Spike { double x, width, height, tilt; Colour colour; };
    const Spike spikes[] = {{17, 5, 6, -0.35, w.accent}, {22.5, 6, 7.5, -0.1, w.accentGlow}, {28, 4.5, 5, 0.25, w.accent},
                            {44, 5, 6.5, 0.3, w.accentGlow}, {48.5, 4, 4.5, 0.55, w.accent}};
    for (const Spike& spike : spikes) {
        SavedState saved(cr);
        cairo_translate(cr, spike.x, kCrate.y + 1.5);
        cairo_rotate(cr, spike.tilt);
        DrawShape(cr, [&](cairo_t* c) {
            const double hw = spike.width / 2;
            cairo_move_to(c, -hw, 0);
            cairo_line_to(c, -hw, -spike.height * 0.7);
            cairo_line_to(c, 0, -spike.height);
            cairo_line_to(c, hw, -spike.height * 0.7);
            cairo_line_to(c, hw, 0);
            cairo_close_path(c);
        }, [&] {
            ShapeStyle st = Style(spike.colour, 0.3, 1.6);
            st.light = 0.6;
            return st;
        }());
    }
}

// --- Aurora Night: a star chest with gold trims ------------------------------------------

void AuroraCrate(cairo_t* cr) {
    const WorldPalette& w = worlds::kAurora;
    const Colour body = Mix(kNight, kPlum, 0.7);
    DrawShape(cr, CrateBody, Style(body, 0.3));
    {
        SavedState saved(cr);
        cairo_new_path(cr);
        CrateBody(cr);
        cairo_clip(cr);
        // Painted stars on the violet.
        for (auto [x, y, r] : {std::tuple{16.0, 20.0, 1.8}, {47.0, 24.0, 1.4}, {18.0, 45.0, 1.3}, {46.0, 47.0, 1.9},
                               {27.0, 16.5, 1.0}, {40.0, 40.0, 1.0}}) {
            Fill(cr, [&](cairo_t* c) { StarPath(c, x, y, r * 1.6, r * 0.7, 5); }, Mix(kGold, kSnow, 0.4));
        }
        // An aurora ribbon of green and rose across the lid.
        cairo_new_path(cr);
        cairo_move_to(cr, 8, 44);
        cairo_curve_to(cr, 20, 37, 40, 49, 56, 40);
        SetColour(cr, w.accent.WithAlpha(0.35));
        cairo_set_line_width(cr, 4);
        cairo_stroke(cr);
        cairo_move_to(cr, 8, 48);
        cairo_curve_to(cr, 22, 41, 40, 53, 56, 44);
        SetColour(cr, kRose.WithAlpha(0.25));
        cairo_set_line_width(cr, 2.5);
        cairo_stroke(cr);
    }
    // The lid's gold seam.
    DrawShape(cr, [](cairo_t* c) { cairo_rectangle(c, kCrate.x - 0.5, kCrate.y + 10, kCrate.w + 1, 3.5); },
              Style(kGold, 0.3, 1.3));
    Corners(cr, kGold);
    QuestionPlate(cr, kNight, kGold, kGold, w.accentGlow.WithAlpha(0.5));
    SnowCap(cr, kSnowShade);
}

// --- Cloudtop Peaks: a sunset-pink crate tied with orange straps ------------------------

void PeaksCrate(cairo_t* cr) {
    const WorldPalette& w = worlds::kPeaks;
    const Colour body = Mix(kRose, kSnow, 0.25);
    DrawShape(cr, CrateBody, Style(body, 0.3));
    {
        SavedState saved(cr);
        cairo_new_path(cr);
        CrateBody(cr);
        cairo_clip(cr);
        // Lavender planks down the front.
        for (double x = kCrate.x + 11; x < kCrate.x + kCrate.w; x += 11) {
            Line(cr, x, kCrate.y, x, kCrate.y + kCrate.h, ShadeOf(w.far, 0.15), 1.2);
        }
        // The straps, crossing behind the plate.
        for (double x : {kCrate.cx() - 3}) {
            Fill(cr, [&](cairo_t* c) { cairo_rectangle(c, x, 0, 6, kFrame); }, kOrange);
            Fill(cr, [&](cairo_t* c) { cairo_rectangle(c, x + 4.5, 0, 1.5, kFrame); }, ShadeOf(kOrange, 0.25));
        }
        Fill(cr, [&](cairo_t* c) { cairo_rectangle(c, 0, kCrate.cy() - 1.5, kFrame, 6); }, kOrange);
        Fill(cr, [&](cairo_t* c) { cairo_rectangle(c, 0, kCrate.cy() + 3, kFrame, 1.5); }, ShadeOf(kOrange, 0.25));
    }
    // A little pennant on a pole at the back corner.
    pickup::Stroke(cr, [](cairo_t* c) {
        cairo_move_to(c, 50, 14);
        cairo_line_to(c, 50, 6.5);
    }, kOutline, 3.2);
    pickup::Stroke(cr, [](cairo_t* c) {
        cairo_move_to(c, 50, 14);
        cairo_line_to(c, 50, 6.5);
    }, kWood, 1.3);
    DrawShape(cr, [](cairo_t* c) {
        cairo_move_to(c, 50.5, 6.5);
        cairo_line_to(c, 57.5, 8.8);
        cairo_line_to(c, 50.5, 11);
        cairo_close_path(c);
    }, Style(kBerry, 0.25, 1.2));
    QuestionPlate(cr, kOrange, kSnow, kSnow, {});
    SnowCap(cr, kSnow);
}

void Crate(cairo_t* cr, World world) {
    switch (world) {
    case World::Meadow: MeadowCrate(cr); break;
    case World::Caverns: CavernsCrate(cr); break;
    case World::Aurora: AuroraCrate(cr); break;
    case World::Peaks: PeaksCrate(cr); break;
    }
}

// The crate scaled about the middle of its bottom edge (squash and stretch).
void CrateScaled(cairo_t* cr, World world, double sx, double sy, double pivotY = kBottom) {
    SavedState saved(cr);
    cairo_translate(cr, kCrate.cx(), pivotY);
    cairo_scale(cr, sx, sy);
    cairo_translate(cr, -kCrate.cx(), -pivotY);
    Crate(cr, world);
}

// What the landing throws up round the crate's feet, in the world's own stuff.
void LandingPuff(cairo_t* cr, World world, double t) {
    const double alpha = 1 - pickup::Ease(t, 0.3, 1.0);
    for (double side : {-1.0, 1.0}) {
        for (int i = 0; i < 3; ++i) {
            const double spread = 16 + i * 3 + t * 2;
            const double x = kCrate.cx() + side * spread, y = kBottom - 0.5 - i * 2.5 - t * (2 + i * 1.5);
            const double r = (4.6 - i * 0.9) * (1 - 0.3 * t);
            switch (world) {
            case World::Caverns: {
                // Ice chips.
                SavedState saved(cr);
                cairo_translate(cr, x, y);
                cairo_rotate(cr, side * (0.4 + i * 0.5 + t));
                DrawShape(cr, [&](cairo_t* c) {
                    cairo_move_to(c, 0, -r);
                    cairo_line_to(c, r * 0.6, 0);
                    cairo_line_to(c, 0, r);
                    cairo_line_to(c, -r * 0.6, 0);
                    cairo_close_path(c);
                }, [&] {
                    ShapeStyle s = Style(Mix(worlds::kCaverns.accent, kSnow, 0.3).WithAlpha(alpha), 0.2, 1.2);
                    s.outlineColour = kOutline.WithAlpha(alpha);
                    return s;
                }());
                break;
            }
            default: {
                const Colour puff = world == World::Peaks ? Mix(worlds::kPeaks.far, kSnow, 0.55) : kSnow;
                ShapeStyle s = Style(puff.WithAlpha(alpha), 0.2, 1.4);
                s.outlineColour = kOutline.WithAlpha(alpha * 0.8);
                DrawShape(cr, [&](cairo_t* c) { EllipsePath(c, x, y, r, r * 0.85); }, s);
                if (world == World::Aurora && i == 1) pickup::Twinkle(cr, x, y - 6 - t * 4, 2.8, kGold, alpha);
                break;
            }
            }
        }
    }
}

// Impact, rebound, a smaller squash, settling; the last frame is the crate at rest.
constexpr int kLandingFrames = 6;
struct Squash { double sx, sy; };
constexpr Squash kLanding[kLandingFrames] = {{1.14, 0.82}, {0.94, 1.06}, {1.05, 0.96}, {0.98, 1.02}, {1.01, 0.99}, {1, 1}};

void LandingFrame(cairo_t* cr, int k, World world) {
    CrateScaled(cr, world, kLanding[k].sx, kLanding[k].sy);
    if (k < 4) LandingPuff(cr, world, k / 3.0);
}

// Falling: stretched a little along the fall, air streaming past above and beside it.
toolkit::Image FlyPicture(World world) {
    Canvas canvas(kFrame, kFrame);
    cairo_t* cr = canvas.cr();
    const Colour streak = kSnow.WithAlpha(0.85);
    for (auto [x, y0, y1] : {std::tuple{16.0, 2.5, 5.0}, {32.0, 2.2, 4.0}, {48.0, 2.5, 5.0}, {4.0, 14.0, 24.0},
                             {60.0, 14.0, 24.0}, {5.0, 30.0, 35.0}, {59.0, 30.0, 35.0}}) {
        Line(cr, x, y0, x, y1, kOutline.WithAlpha(0.3), 3.0);
        Line(cr, x, y0, x, y1, streak, 1.5);
    }
    CrateScaled(cr, world, 0.95, 1.05, kCrate.cy());
    return canvas.ToImage();
}

toolkit::Image LandingPicture(const std::string& name, World world) {
    return DrawStrip(name, StripLayout::Of(256, 64, 64, kLandingFrames),
                     [world](cairo_t* cr, int k) { LandingFrame(cr, k, world); });
}

// Piece `piece` (1 to 9, reading order) of the resting crate's 3 x 3 cut.
toolkit::Image PartPicture(World world, int piece) {
    Canvas whole(kFrame, kFrame);
    Crate(whole.cr(), world);
    const toolkit::Image crate = whole.ToImage();
    toolkit::Image part(16, 16);
    const int left = 8 + 16 * ((piece - 1) % 3), top = 8 + 16 * ((piece - 1) / 3);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) part.at(x, y) = crate.at(left + x, top + y);
    return part;
}

bool RegisterBox(int number, World world) {
    const std::string box = "bonusbox" + std::to_string(number);
    bool ok = RegisterPicture(box + "-fly", [world] { return FlyPicture(world); }) &&
              RegisterPicture(box + "-landing", [box, world] { return LandingPicture(box + "-landing", world); });
    for (int piece = 1; piece <= 9; ++piece) {
        ok = ok && RegisterPicture(box + "-part" + std::to_string(piece), [world, piece] { return PartPicture(world, piece); });
    }
    return ok;
}

const bool registered = RegisterBox(1, World::Meadow) && RegisterBox(2, World::Caverns) &&
                        RegisterBox(3, World::Aurora) && RegisterBox(4, World::Peaks);

}  // namespace
}  // namespace art
