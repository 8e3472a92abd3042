// The block strip and the diagonal blocks, drawn from a world's BlockLook. Every
// tile is the same material cut by the same rule: on a joined side the material runs
// past the edge (its outline falls outside the picture), so neighbours merge into one
// mass; on an open side it gets the world's rim: a cap of snow on top, a rounded
// outlined edge with a light rim on the left and shade on the right and underneath.
// Everything along an edge depends only on whether that edge is open, and repeats
// every cell, so that tiles side by side match in every combination.
#include <cmath>

#include "WorldArt.h"
#include "kit/Canvas.h"

namespace art::scenery {

// Tile i shows the joins its index stands for in the game's auto-tile rule.
const std::array<Joins, kTiles> kTileJoins = {{
    // up    down   left   right
    {false, false, false, false},  // 0
    {true, false, false, false},   // 1
    {false, false, false, true},   // 2
    {false, true, false, false},   // 3
    {false, false, true, false},   // 4
    {true, false, false, true},    // 5
    {false, true, false, true},    // 6
    {false, true, true, false},    // 7
    {true, false, true, false},    // 8
    {false, false, true, true},    // 9
    {true, true, false, false},    // 10
    {true, false, true, true},     // 11
    {true, true, false, true},     // 12
    {false, true, true, true},     // 13
    {true, true, true, false},     // 14
    {true, true, true, true},      // 15
}};

namespace {

constexpr double kEdge = outline::kCell;  // the outline lies inside the cell on open sides
constexpr double kOver = 6;               // joined sides run this far past the cell
constexpr double kCorner = 9;             // where two open sides meet
constexpr double kPi = 3.14159265358979323846;
constexpr double kRimWidth = 6;           // the light and shade rims inside open sides

// A rectangle with its own radius at each corner (0: square).
void CornerRectPath(cairo_t* cr, double x0, double y0, double x1, double y1, double tl, double tr, double br,
                    double bl) {
    cairo_new_sub_path(cr);
    cairo_move_to(cr, x0 + tl, y0);
    if (tr > 0) cairo_arc(cr, x1 - tr, y0 + tr, tr, -kPi / 2, 0);
    else cairo_line_to(cr, x1, y0);
    if (br > 0) cairo_arc(cr, x1 - br, y1 - br, br, 0, kPi / 2);
    else cairo_line_to(cr, x1, y1);
    if (bl > 0) cairo_arc(cr, x0 + bl, y1 - bl, bl, kPi / 2, kPi);
    else cairo_line_to(cr, x0, y1);
    if (tl > 0) cairo_arc(cr, x0 + tl, y0 + tl, tl, kPi, 3 * kPi / 2);
    else cairo_line_to(cr, x0, y0);
    cairo_close_path(cr);
}

// A soft band inside the current clip: `colour` at (x0, y0) fading out by (x1, y1).
void Band(cairo_t* cr, double x0, double y0, double x1, double y1, Colour colour) {
    cairo_pattern_t* p = cairo_pattern_create_linear(x0, y0, x1, y1);
    cairo_pattern_add_color_stop_rgba(p, 0, colour.r, colour.g, colour.b, colour.a);
    cairo_pattern_add_color_stop_rgba(p, 0.5, colour.r, colour.g, colour.b, colour.a * 0.45);
    cairo_pattern_add_color_stop_rgba(p, 1, colour.r, colour.g, colour.b, 0);
    cairo_set_source(cr, p);
    cairo_paint(cr);
    cairo_pattern_destroy(p);
}

// The ripple and drips of a cap's lower edge at x, repeating every cell.
double CapRipple(const BlockLook& look, double x) {
    double y = look.capDepth + look.capWave * std::sin(kTwoPi * x / 20);
    for (const auto& drip : look.drips) {
        for (double dx : {-double(kCell), 0.0, double(kCell)}) {
            const double t = (x - drip.x - dx) / drip.width;
            if (std::abs(t) < 1) y += drip.depth * std::pow(std::cos(t * kPi / 2), 2);
        }
    }
    return y;
}

// Adds the curve y = f(x) + offset from x0 to x1 (or back) to the path, in steps of
// about a pixel; `join` continues the current path instead of starting a new one.
void Trace(cairo_t* cr, double x0, double x1, const std::function<double(double)>& f, double offset, bool join) {
    const int steps = std::max(1, static_cast<int>(std::ceil(std::abs(x1 - x0))));
    for (int i = 0; i <= steps; ++i) {
        const double x = x0 + (x1 - x0) * i / steps;
        if (i == 0 && !join) cairo_move_to(cr, x, f(x) + offset);
        else cairo_line_to(cr, x, f(x) + offset);
    }
}

// The cap's material fill, the line under it and the shadow it casts, for a cap
// whose upper edge is top(x) and lower edge bottom(x) for x in [x0, x1].
void Cap(cairo_t* cr, const BlockLook& look, double x0, double x1, const std::function<double(double)>& top,
         const std::function<double(double)>& bottom) {
    auto lower = [&](double offset) { Trace(cr, x0, x1, bottom, offset, false); };
    // The shadow the cap casts on the material below it.
    cairo_new_path(cr);
    lower(1.5);
    SetColour(cr, ShadeOf(look.body, 0.5).WithAlpha(0.45));
    cairo_set_line_width(cr, 3.5);
    cairo_stroke(cr);
    // The cap itself, lightest along its top, a step of shade towards its edge.
    cairo_new_path(cr);
    lower(0);
    Trace(cr, x1, x0, top, -3, true);
    cairo_close_path(cr);
    {
        SavedState clip(cr);
        cairo_clip_preserve(cr);
        SetColour(cr, look.capTop);
        cairo_fill(cr);
        cairo_new_path(cr);
        // The lower third of the cap in its shade, following the edge.
        lower(0);
        Trace(cr, x1, x0, bottom, -look.capDepth * 0.38, true);
        cairo_close_path(cr);
        SetColour(cr, look.capLow);
        cairo_fill(cr);
        // A bright line along the top of the snow.
        cairo_new_path(cr);
        Trace(cr, x0, x1, top, 1.6, false);
        SetColour(cr, palette::kSnow.WithAlpha(0.9));
        cairo_set_line_width(cr, 1.6);
        cairo_stroke(cr);
    }
    cairo_new_path(cr);
    lower(0);
    SetColour(cr, look.capLine);
    cairo_set_line_width(cr, 1.4);
    cairo_stroke(cr);
}

void DrawTile(cairo_t* cr, const BlockLook& look, Joins j) {
    SavedState saved(cr);
    cairo_rectangle(cr, 0, 0, kCell, kCell);
    cairo_clip(cr);
    const double x0 = j.left ? -kOver : kEdge, x1 = j.right ? kCell + kOver : kCell - kEdge;
    const double y0 = j.up ? -kOver : kEdge, y1 = j.down ? kCell + kOver : kCell - kEdge;
    auto corner = [](bool a, bool b) { return !a && !b ? kCorner : 0.0; };
    auto body = [&] {
        cairo_new_path(cr);
        CornerRectPath(cr, x0, y0, x1, y1, corner(j.up, j.left), corner(j.up, j.right), corner(j.down, j.right),
                       corner(j.down, j.left));
    };
    body();
    SetColour(cr, palette::kOutline);
    cairo_set_line_width(cr, kEdge * 2);
    cairo_stroke_preserve(cr);
    SetColour(cr, look.body);
    cairo_fill_preserve(cr);
    cairo_clip(cr);
    if (look.pattern) look.pattern(cr);
    // Rims on the open sides: light from the top left.
    if (!j.left) Band(cr, x0, 0, x0 + kRimWidth, 0, look.light);
    if (!j.right) Band(cr, x1, 0, x1 - kRimWidth, 0, look.shade);
    if (!j.down) Band(cr, 0, y1, 0, y1 - kRimWidth - 1, look.shade);
    if (!j.up) {
        // Around an open corner the cap wraps a little way down the side.
        auto droop = [&](double x) {
            double y = 0;
            if (!j.left) y += 5 * std::pow(std::max(0.0, 1 - (x - x0) / 9), 2);
            if (!j.right) y += 5 * std::pow(std::max(0.0, 1 - (x1 - x) / 9), 2);
            return y;
        };
        const double cx0 = j.left ? -kOver : x0 - 1, cx1 = j.right ? kCell + kOver : x1 + 1;
        Cap(cr, look, cx0, cx1, [&](double) { return kEdge; },
            [&](double x) { return kEdge + CapRipple(look, x) + droop(x); });
        if (look.capDetail) look.capDetail(cr, cx0, cx1);
    }
}

}  // namespace

void Tiled(const std::function<void(double dx, double dy)>& draw) {
    for (double dy : {-double(kCell), 0.0, double(kCell)})
        for (double dx : {-double(kCell), 0.0, double(kCell)}) draw(dx, dy);
}

toolkit::Image DrawBlockStrip(const BlockLook& look) {
    Canvas canvas(kCell * kTiles, kCell);
    cairo_t* cr = canvas.cr();
    for (int i = 0; i < kTiles; ++i) {
        SavedState saved(cr);
        cairo_translate(cr, kCell * i, 0);
        DrawTile(cr, look, kTileJoins[i]);
    }
    return canvas.ToImage();
}

toolkit::Image DrawDiagonalBlock(const BlockLook& look, Diagonal diagonal) {
    Canvas canvas(kCell, kCell);
    cairo_t* cr = canvas.cr();
    // Drawn as the left-to-right block and mirrored for the right-to-left one; only
    // the shape is mirrored, the material keeps its place so it meets its neighbours.
    const bool ceiling = diagonal == Diagonal::LrDown || diagonal == Diagonal::RlDown;
    const bool mirror = diagonal == Diagonal::RlDown || diagonal == Diagonal::RlUp;
    auto X = [&](double u) { return mirror ? kCell - u : u; };
    // The slanted side runs y = u + kEdge (a slope) or u - kEdge (a ceiling), set in
    // by the outline so that its ends meet the outlines of the flat tiles beside it.
    const double offset = ceiling ? -kEdge : kEdge;
    auto lineY = [&](double u) { return u + offset; };
    const double o = kOver;
    auto body = [&] {
        cairo_new_path(cr);
        cairo_move_to(cr, X(-o), lineY(-o));
        cairo_line_to(cr, X(kCell + o), lineY(kCell + o));
        if (ceiling) cairo_line_to(cr, X(kCell + o), -o - kEdge);
        else cairo_line_to(cr, X(-o), kCell + o + kEdge);
        cairo_close_path(cr);
    };
    cairo_rectangle(cr, 0, 0, kCell, kCell);
    cairo_clip(cr);
    // Icicles under a slanted ceiling go first: the block covers their roots.
    if (ceiling && look.hang) {
        for (double u : {12.0, 27.0}) look.hang(cr, X(u), lineY(u) - 1, 9 + u * 0.12);
    }
    body();
    SetColour(cr, palette::kOutline);
    cairo_set_line_width(cr, kEdge * 2);
    cairo_stroke_preserve(cr);
    SetColour(cr, look.body);
    cairo_fill_preserve(cr);
    {
        SavedState inside(cr);
        cairo_clip(cr);
        if (look.pattern) look.pattern(cr);
        // The normal pointing into the material from the slanted side.
        const double nx = (ceiling ? 1 : -1) * (mirror ? -1 : 1) / std::sqrt(2.0), ny = (ceiling ? -1 : 1) / std::sqrt(2.0);
        const double px = X(20), py = lineY(20);
        if (ceiling) {
            Band(cr, px, py, px + nx * (kRimWidth + 2), py + ny * (kRimWidth + 2), look.shade);
        } else {
            // Snow lies on the slope as on a flat top, as deep where it meets the flat
            // cap at the slope's upper end; towards the lower end it thins into the
            // outline, since the block below the slope is plain ground.
            auto fromU = [&](double x) { return mirror ? kCell - x : x; };
            const double x0 = -o, x1 = kCell + o;
            auto depth = [&](double u) {
                const double end = kCell - kEdge, start = 16;
                if (u <= start) return 1.0;
                if (u >= end) return 0.0;
                return std::pow(std::cos((u - start) / (end - start) * kPi / 2), 1.5);
            };
            Cap(cr, look, x0, x1, [&](double x) { return lineY(fromU(x)); },
                [&](double x) {
                    const double u = fromU(x);
                    return lineY(u) + (look.capDepth + look.capWave * std::sin(kTwoPi * u / 20)) * depth(u);
                });
            if (look.capDetail) {
                // Cap details are laid out along a flat top: shear them onto the slope.
                SavedState sheared(cr);
                cairo_matrix_t m;
                cairo_matrix_init(&m, 1, mirror ? -1 : 1, 0, 1, 0, mirror ? kCell : 0);
                cairo_transform(cr, &m);
                look.capDetail(cr, x0, x1);
            }
        }
    }
    return canvas.ToImage();
}

}  // namespace art::scenery
