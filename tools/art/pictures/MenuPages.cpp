// The pictures of the menu's pages that are not buttons: the quit question, the
// options' plaques with the volume bar, its knob and the video switches, the controls
// page's captions and labels, the difficulties' names, the Level page's stage cards
// (each world as its levels show it), the locked stage and the start-level captions.
// Places follow MenuSurfaces.ini and MenuButtons.ini.
#include <string>
#include <vector>

#include "kit/Canvas.h"
#include "kit/MenuKit.h"
#include "kit/Panels.h"
#include "kit/Pomka.h"
#include "kit/Registry.h"
#include "kit/Scenery.h"

namespace art {
namespace {

using namespace palette;
using menu::Look;

// A plaque with a small tab caption on its top-left corner: the sections of a page.
void Section(cairo_t* cr, Box box, const std::string& title, Colour fill) {
    Plaque(cr, {box.x + 4, box.y + 14, box.w - 12, box.h - 22}, 18, fill, outline::kLarge);
    menu::Caption(cr, {box.x + 14, box.y, 150, 32}, title, ShadeOf(fill, 0.25), 16);
}

toolkit::Image DrawReally() {
    Canvas canvas(420, 190);
    cairo_t* cr = canvas.cr();
    menu::Dialog(cr, {0, 0, 420, 190}, kMidBlue);
    menu::Heading(cr, "Quit the game?", 250, 62, 30);
    menu::Paragraph(cr, {"Pomka will keep the snow", "cold until you come back."}, 250, 104, 16, 24, Align::Centre,
                    kSnow);
    DrawPomka(cr, 66, 170, {.height = 120, .look = 0.8, .wave = true, .flip = false});
    return canvas.ToImage();
}

// --- Options ---------------------------------------------------------------------------

// The sound plaque: the rows of the effects' and the music's sliders, whose bars the
// game draws at x 330 to 630 (this picture's 230 to 530) on rows 92 and 152.
toolkit::Image DrawOptionsPage() {
    Canvas canvas(600, 176);
    cairo_t* cr = canvas.cr();
    Section(cr, {0, 0, 600, 176}, "SOUND", kMidBlue);
    for (const auto& [label, y] : {std::pair{"Effects", 64.0}, std::pair{"Music", 124.0}}) {
        menu::Heading(cr, label, 40, y + 8, 21, Align::Left);
        // Quiet and loud at the bar's ends.
        menu::Body(cr, "-", 216, y + 7, 20, Align::Centre, kSnow, Face::Bold);
        menu::Body(cr, "+", 548, y + 7, 20, Align::Centre, kSnow, Face::Bold);
    }
    return canvas.ToImage();
}

// The volume bar, white so that the game can tint it: a wedge growing to the right.
toolkit::Image DrawVolume() {
    Canvas canvas(300, 28);
    cairo_t* cr = canvas.cr();
    ShapeStyle bar{kSnow, 2.5};
    bar.shade = 0.2;
    DrawShape(cr, [](cairo_t* c) {
        cairo_move_to(c, 8, 19);
        cairo_line_to(c, 292, 4);
        cairo_arc(c, 290, 14, 10, -1.5708, 1.5708);
        cairo_line_to(c, 8, 24);
        cairo_arc(c, 8, 21.5, 2.5, 1.5708, 4.7124);
        cairo_close_path(c);
    }, bar);
    cairo_set_line_width(cr, 1.5);
    SetColour(cr, kOutline.WithAlpha(0.35));
    for (int i = 1; i < 10; ++i) {
        const double x = 8 + i * 28.4;
        cairo_move_to(cr, x, 20 - i * 1.5);
        cairo_line_to(cr, x, 23);
    }
    cairo_stroke(cr);
    return canvas.ToImage();
}

// The sliders' knob: a snowball on a little ice grip, its middle at x 14.
toolkit::Image DrawRegulator() {
    Canvas canvas(28, 44);
    cairo_t* cr = canvas.cr();
    ShapeStyle grip{kIce, 2};
    DrawShape(cr, [](cairo_t* c) { RoundedRectPath(c, {8, 20, 12, 22}, 4); }, grip);
    DrawBall(cr, 14, 15, 11, kSnow, 2.5);
    cairo_new_path(cr);
    EllipsePath(cr, 14, 15, 4, 4);
    SetColour(cr, kBerry);
    cairo_fill(cr);
    return canvas.ToImage();
}

// The video plaque: colour depth on row 52 (between its arrows), vertical sync on row 94.
toolkit::Image DrawVideoSettings() {
    Canvas canvas(600, 116);
    cairo_t* cr = canvas.cr();
    Section(cr, {0, 0, 600, 116}, "VIDEO", kPlum);
    menu::Heading(cr, "Colour depth", 40, 60, 21, Align::Left);
    menu::Heading(cr, "Vertical sync", 40, 102, 21, Align::Left);
    return canvas.ToImage();
}

// A little display showing the colour depth.
toolkit::Image DrawDepth(const char* text) {
    Canvas canvas(110, 40);
    cairo_t* cr = canvas.cr();
    ShapeStyle inset{kNight, 2.5};
    inset.light = 0.15;
    DrawShape(cr, [](cairo_t* c) { RoundedRectPath(c, {3, 3, 104, 33}, 8); }, inset);
    menu::Heading(cr, text, 55, 27, 19, Align::Centre, kGold, kOrange);
    return canvas.ToImage();
}

// The vertical-sync switch: a check box in the picture's top-left 20 x 20, then its state.
toolkit::Image DrawVSync(bool on) {
    Canvas canvas(90, 24);
    cairo_t* cr = canvas.cr();
    ShapeStyle box{on ? menu::kGo : kSnow, 2};
    DrawShape(cr, [](cairo_t* c) { RoundedRectPath(c, {2, 2, 16, 16}, 3); }, box);
    if (on) menu::CheckGlyph(cr, 10.5, 9.5, 14, kSnow);
    menu::Heading(cr, on ? "ON" : "OFF", 28, 18, 17, Align::Left);
    return canvas.ToImage();
}

// --- Controls page ----------------------------------------------------------------------

// The labels of one column of binding boxes: a heading over the boxes (which stand at
// this picture's x 100 to 315) and a name right-aligned before each row, rows 38 apart
// from y 45.
toolkit::Image DrawBindingLabels(const char* heading, const std::vector<const char*>& rows) {
    Canvas canvas(320, 250);
    cairo_t* cr = canvas.cr();
    menu::Heading(cr, heading, 207, 22, 19, Align::Centre, kGold, kOrange);
    for (std::size_t i = 0; i < rows.size(); ++i) menu::Heading(cr, rows[i], 92, 52 + 38 * i, 17, Align::Right);
    return canvas.ToImage();
}

toolkit::Image DrawCaption(int width, int height, const char* text, Colour fill, double size) {
    Canvas canvas(width, height);
    menu::Caption(canvas.cr(), {0, 0, static_cast<double>(width), static_cast<double>(height)}, text, fill, size);
    return canvas.ToImage();
}

// --- Level page ---------------------------------------------------------------------------

struct Stage {
    const char* name;    // menu-preview-<name>
    const char* world;   // the scenery's key
    const char* number;  // the card's caption
    const char* title;
    const char* boss;
};

const Stage kStages[] = {
    {"warmup", "meadow", "WARM-UP", "Snowman's Yard", "the Bag"},
    {"1", "meadow", "STAGE 1", "Frostwick Meadow", "the Teapot"},
    {"2", "caverns", "STAGE 2", "Crystal Caverns", "the Balloon"},
    {"3", "aurora", "STAGE 3", "Aurora Night", "the Mask"},
    {"4", "peaks", "STAGE 4", "Cloudtop Peaks", "the Bag"},
};

constexpr double kCardWidth = 300, kCardHeight = 170;
const Box kCardView{8, 8, 284, 118};

// The stage's card: its world as a level shows it (the far strip behind the near
// scenery, shrunk), its name below and its boss.
toolkit::Image DrawPreview(const Stage& stage) {
    Canvas canvas(static_cast<int>(kCardWidth), static_cast<int>(kCardHeight));
    cairo_t* cr = canvas.cr();
    Plaque(cr, {2, 2, kCardWidth - 8, kCardHeight - 8}, 14, kMidBlue, outline::kLarge);
    {
        SavedState view(cr);
        cairo_new_path(cr);
        RoundedRectPath(cr, kCardView, 9);
        cairo_clip(cr);
        const double scale = kCardView.w / 800.0;
        const double top = kCardView.y - 150 * scale;  // the lower half of the scenery
        PaintImage(cr, (*FindPicture(std::string(stage.world) + "-far"))(), kCardView.x, top, scale);
        PaintImage(cr, (*FindPicture(std::string(stage.world) + "-near"))(), kCardView.x, top, scale);
        DrawPomka(cr, kCardView.x + 60, kCardView.y + kCardView.h - 8, {.height = 52, .look = 0.6, .wave = true});
    }
    cairo_new_path(cr);
    RoundedRectPath(cr, kCardView, 9);
    SetColour(cr, kOutline);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    menu::Caption(cr, {kCardView.x + kCardView.w - 108, kCardView.y - 4, 110, 28}, stage.number, kBerry, 14);
    menu::Heading(cr, stage.title, kCardWidth / 2 - 2, 149, 20);
    menu::Body(cr, std::string("Boss: ") + stage.boss, kCardWidth / 2 - 2, 163, 11, Align::Centre, kSnow);
    return canvas.ToImage();
}

// Over the card of a stage not yet reached: frost, a padlock and a word of why.
toolkit::Image DrawNotAvailable() {
    Canvas canvas(static_cast<int>(kCardWidth), static_cast<int>(kCardHeight));
    cairo_t* cr = canvas.cr();
    cairo_new_path(cr);
    RoundedRectPath(cr, {4, 4, kCardWidth - 12, kCardHeight - 12}, 14);
    FillLinear(cr, 0, 4, 0, kCardHeight - 8,
               {{0.0, Mix(kIce, kSnow, 0.4).WithAlpha(0.78)}, {0.55, Mix(kIce, kSnow, 0.5).WithAlpha(0.9)},
                {1.0, Mix(kIce, kSnow, 0.6).WithAlpha(0.97)}});
    menu::LockGlyph(cr, kCardWidth / 2 - 2, 58, 60, kGold);
    menu::Heading(cr, "LOCKED", kCardWidth / 2 - 2, 118, 26);
    menu::Body(cr, "Finish the stage before this one", kCardWidth / 2 - 2, 142, 13, Align::Centre, menu::kInk,
               Face::Bold);
    return canvas.ToImage();
}

struct RowText {
    const char* name;
    const char* text;
};

constexpr RowText kStartCaptions[] = {
    {"menu-level-1-7", "Start at level 1"},
    {"menu-level-8-14", "Start at level 8"},
    {"menu-level-15-21", "Start at level 15"},
    {"menu-level-boss", "Start with the boss"},
};

toolkit::Image DrawStartCaption(const char* text) {
    Canvas canvas(300, 30);
    menu::Heading(canvas.cr(), text, 150, 22, 19, Align::Centre, kGold, kOrange);
    return canvas.ToImage();
}

bool RegisterAll() {
    RegisterPicture("menu-really", DrawReally);
    RegisterPicture("menu-optionspage", DrawOptionsPage);
    RegisterPicture("menu-volume", DrawVolume);
    RegisterPicture("menu-regulator", DrawRegulator);
    RegisterPicture("menu-video-settings", DrawVideoSettings);
    RegisterPicture("menu-16bits", [] { return DrawDepth("16-BIT"); });
    RegisterPicture("menu-32bits", [] { return DrawDepth("32-BIT"); });
    RegisterPicture("menu-vsync-on", [] { return DrawVSync(true); });
    RegisterPicture("menu-vsync-off", [] { return DrawVSync(false); });
    RegisterPicture("menu-controls", [] { return DrawCaption(240, 44, "CONTROLS", kMidBlue, 20); });
    RegisterPicture("menu-controlspage", [] {
        return DrawBindingLabels("KEYBOARD", {"Up", "Down", "Left", "Right", "Jump", "Throw"});
    });
    RegisterPicture("menu-controlspage-joystick",
                    [] { return DrawBindingLabels("JOYSTICK", {"Jump", "Throw", "Pause"}); });
    RegisterPicture("menu-easy", [] { return DrawCaption(140, 40, "EASY", menu::kGo, 18); });
    RegisterPicture("menu-normal", [] { return DrawCaption(140, 40, "NORMAL", kMidBlue, 18); });
    RegisterPicture("menu-hard", [] { return DrawCaption(140, 40, "HARD", kBerry, 18); });
    for (const Stage& stage : kStages)
        RegisterPicture(std::string("menu-preview-") + stage.name, [stage] { return DrawPreview(stage); });
    RegisterPicture("menu-na", DrawNotAvailable);
    for (const RowText& caption : kStartCaptions)
        RegisterPicture(caption.name, [text = caption.text] { return DrawStartCaption(text); });
    return true;
}

const bool registered = RegisterAll();

}  // namespace
}  // namespace art
