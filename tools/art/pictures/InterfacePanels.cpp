// The in-game interface's panels, 256 x 256 each and shown centred on the screen: the
// pause panel that asks whether to leave (the game puts Yes and No on it), the start
// hint with how to play (and Ok), and the three result panels, each two frames that
// alternate about three times a second: level complete, stage complete and game over,
// with Pomka cheering or dizzy. Also the attract demo's caption in the top-left corner.
// Every text is drawn into the pictures, in the loading screen's plaque and lettering.
#include <algorithm>
#include <cmath>
#include <string>

#include "InterfaceArt.h"
#include "kit/Canvas.h"
#include "kit/HeroKit.h"
#include "kit/Panels.h"
#include "kit/PickupKit.h"
#include "kit/Pomka.h"
#include "kit/Registry.h"
#include "kit/Scenery.h"
#include "kit/Strip.h"

namespace art {
namespace {

using namespace palette;
using namespace hud;

// The result panels and the demo caption: two 256 x 256 frames stacked.
const StripLayout kTwoFrames = StripLayout::Of(256, 256, 256, 2);

// A title line made smaller until it fits the width.
void FittedText(cairo_t* cr, const std::string& text, double x, double y, TextStyle style, double width) {
    while (style.size > 10 && TextWidth(cr, text, style) > width) style.size -= 1;
    DrawText(cr, text, x, y, style);
}

void FiveStar(cairo_t* cr, double x, double y, double r, double turn, Colour colour) {
    ShapeStyle style{colour, r > 10 ? 2.5 : 2.0};
    style.specular = false;
    DrawShape(cr, [&](cairo_t* c) { StarPath(c, x, y, r, r * 0.48, 5, turn); }, style);
}

// --- The pause panel ------------------------------------------------------------------

// Yes and No stand on the panel's rows 176 to 228.
toolkit::Image DrawPausePanel() {
    Canvas canvas(kPanelSide, kPanelSide);
    cairo_t* cr = canvas.cr();
    PanelPlaque(cr, {16, 34, 224, 206}, kMidBlue);
    DrawText(cr, "GAME PAUSED", 128, 72, CaptionStyle(15));
    FittedText(cr, "Leave the game?", 128, 108, TitleStyle(23), 196);
    TextStyle body = BodyStyle(13);
    body.face = Face::Condensed;
    DrawText(cr, "No or Esc plays on", 128, 140, body);
    hero::Snowflake(cr, 34, 66, 8, 0.3, kSnow, 1.5);
    hero::Snowflake(cr, 222, 66, 8, 0.0, kSnow, 1.5);
    return canvas.ToImage();
}

// --- The start hint -------------------------------------------------------------------

// A keyboard key with a symbol or a word on it.
void KeyCap(cairo_t* cr, Box box, const std::string& label, double rotate = -1) {
    cairo_new_path(cr);
    RoundedRectPath(cr, {box.x, box.y + 2.5, box.w, box.h}, 4.5);
    SetColour(cr, kOutline);
    cairo_set_line_width(cr, 4);
    cairo_stroke_preserve(cr);
    SetColour(cr, Mix(kSnowShade, kMidBlue, 0.35));
    cairo_fill(cr);
    ShapeStyle style{kSnow, 2.0};
    style.shade = 0.25;
    DrawShape(cr, [&](cairo_t* c) { RoundedRectPath(c, box, 4.5); }, style);
    if (rotate >= 0) {
        // An arrow, pointing by `rotate` turns clockwise from up.
        SavedState saved(cr);
        cairo_translate(cr, box.cx(), box.cy());
        cairo_rotate(cr, rotate * 2 * pickup::kPi);
        cairo_new_path(cr);
        cairo_move_to(cr, 0, -6);
        cairo_line_to(cr, 6, 2);
        cairo_line_to(cr, 2, 2);
        cairo_line_to(cr, 2, 6);
        cairo_line_to(cr, -2, 6);
        cairo_line_to(cr, -2, 2);
        cairo_line_to(cr, -6, 2);
        cairo_close_path(cr);
        SetColour(cr, kNight);
        cairo_fill(cr);
        return;
    }
    TextStyle text;
    text.face = Face::Condensed;
    text.size = 11;
    text.top = kNight;
    text.bottom = kNight;
    text.outline = 0;
    DrawText(cr, label, box.cx(), box.cy() + 4, text);
}

// Ok stands on the panel's rows 193 to 241.
toolkit::Image DrawHintPanel() {
    Canvas canvas(kPanelSide, kPanelSide);
    cairo_t* cr = canvas.cr();
    PanelPlaque(cr, {8, 12, 240, 238}, kMidBlue);
    DrawText(cr, "HOW TO PLAY", 128, 44, CaptionStyle(15));

    TextStyle action = BodyStyle(14);
    const double keyTop[3] = {56, 84, 112};
    KeyCap(cr, {40, keyTop[0], 22, 20}, "", 0.75);
    KeyCap(cr, {66, keyTop[0], 22, 20}, "", 0.25);
    DrawText(cr, "walk, run", 102, keyTop[0] + 15, action, Align::Left);
    KeyCap(cr, {53, keyTop[1], 22, 20}, "", 0.0);
    DrawText(cr, "jump", 102, keyTop[1] + 15, action, Align::Left);
    KeyCap(cr, {44, keyTop[2], 40, 20}, "Ctrl");
    DrawText(cr, "throw snow", 102, keyTop[2] + 15, action, Align::Left);

    TextStyle body = BodyStyle(13);
    body.face = Face::Condensed;
    body.top = kGold;
    body.bottom = Mix(kGold, kOrange, 0.5);
    DrawText(cr, "Snow a monster till it freezes,", 128, 160, body);
    DrawText(cr, "then kick it into the others!", 128, 178, body);
    return canvas.ToImage();
}

// --- The result panels ----------------------------------------------------------------

struct ResultLook {
    Colour plaque;
    const char* caption;
    const char* title;
};

// The plaque with its words, and "Press any key" at its foot.
void ResultPlaque(cairo_t* cr, const ResultLook& look) {
    PanelPlaque(cr, {16, 62, 224, 134}, look.plaque);
    DrawText(cr, look.caption, 128, 98, CaptionStyle(14));
    FittedText(cr, look.title, 128, 136, TitleStyle(27), 200);
    TextStyle body = BodyStyle(12);
    body.face = Face::Condensed;
    body.top = Mix(kSnow, look.plaque, 0.1);
    body.bottom = Mix(kSnowShade, look.plaque, 0.25);
    DrawText(cr, "Press any key", 128, 172, body);
}

// Three stars over the plaque, the middle one big; they twinkle from frame to frame.
void RatingStars(cairo_t* cr, int frame, Colour colour) {
    const double turn = frame == 0 ? 0.0 : 0.12;
    FiveStar(cr, 84, 52, 14, -0.3 - turn, colour);
    FiveStar(cr, 172, 52, 14, 0.3 + turn, colour);
    FiveStar(cr, 128, 38, 20, turn * 0.5, colour);
    const double sparkle[2][4] = {{58, 30, 200, 24}, {64, 22, 196, 34}};
    pickup::Twinkle(cr, sparkle[frame][0], sparkle[frame][1], frame == 0 ? 6 : 4, kGold);
    pickup::Twinkle(cr, sparkle[frame][2], sparkle[frame][3], frame == 0 ? 4 : 6, kGold);
}

void LevelCompleteFrame(cairo_t* cr, int frame) {
    RatingStars(cr, frame, kGold);
    ResultPlaque(cr, {Mix(kPine, kLeaf, 0.45), "WELL DONE!", "Level Complete"});
    // Pomka waves from the corner: his mitten up, then down.
    DrawPomka(cr, 210, 250, {.height = 62, .look = -0.6, .wave = frame == 0, .happy = true, .flip = true});
}

void StageCompleteFrame(cairo_t* cr, int frame) {
    RatingStars(cr, frame, kGold);
    ResultPlaque(cr, {kPlum, "BOSS DEFEATED!", "Stage Complete"});
    // Confetti, thrown again in the other frame.
    const Colour colours[] = {kBerry, kGold, kSky, kLeaf, kRose};
    for (int i = 0; i < 14; ++i) {
        const double x = 24 + std::fmod(i * 61.0 + frame * 23.0, 208.0);
        const double y = 204 + std::fmod(i * 17.0 + frame * 11.0, 44.0);
        SavedState saved(cr);
        cairo_translate(cr, x, y);
        cairo_rotate(cr, i * 0.9 + frame * 0.7);
        cairo_new_path(cr);
        cairo_rectangle(cr, -3, -1.6, 6, 3.2);
        SetColour(cr, colours[i % 5]);
        cairo_fill_preserve(cr);
        SetColour(cr, kOutline.WithAlpha(0.7));
        cairo_set_line_width(cr, 0.8);
        cairo_stroke(cr);
    }
    DrawPomka(cr, 44, 252, {.height = 62, .look = 0.6, .wave = true, .mouth = PomkaMouth::Grin,
                             .body = {0, frame == 0 ? -4.0 : 0.0, 0}});
}

void GameOverFrame(cairo_t* cr, int frame) {
    ResultPlaque(cr, {Mix(kNight, kPlum, 0.3), "OH NO...", "Game Over"});
    // Pomka sits dazed under the plaque, little stars going round his head.
    DrawPomka(cr, 128, 252, {.height = 56, .eyes = PomkaEyes::Dizzy, .mouth = PomkaMouth::Open,
                              .lean = frame == 0 ? -0.08 : 0.08});
    for (int i = 0; i < 3; ++i) {
        const double a = frame * 1.05 + i * 2.1;
        FiveStar(cr, 128 + std::cos(a) * 30, 200 + std::sin(a) * 7, 5.5, a, kGold);
    }
    // A few snowflakes drift down over the words.
    const double flakes[2][4] = {{38, 40, 214, 52}, {44, 52, 208, 40}};
    hero::Snowflake(cr, flakes[frame][0], flakes[frame][1], 9, frame * 0.4, kSnow, 1.5);
    hero::Snowflake(cr, flakes[frame][2], flakes[frame][3], 7, -frame * 0.4, kSnow, 1.5);
}

// --- The attract demo's caption ---------------------------------------------------------

// The game centres the caption's frame on (120, 40), so only its rows 88 to 255 and
// columns 8 to 255 are on the screen: the plaque sits in the top-left corner of that
// part. A red light blinks beside the word.
void DemoCaptionFrame(cairo_t* cr, int frame) {
    PanelPlaque(cr, {18, 98, 196, 62}, kMidBlue);
    const Colour light = frame == 0 ? kBerry : Mix(kBerry, kDeepShadow, 0.55);
    if (frame == 0) Glow(cr, 44, 124, 16, kBerry.WithAlpha(0.6));
    DrawBall(cr, 44, 124, 7, light, 2.0);
    DrawText(cr, "DEMO", 120, 135, TitleStyle(28));
    TextStyle body = BodyStyle(12);
    body.face = Face::Condensed;
    DrawText(cr, "Esc: back to the menu", 116, 153, body);
}

const bool registered = RegisterPicture("panel-pause", DrawPausePanel) &&
                        RegisterPicture("panel-hint", DrawHintPanel) &&
                        pickup::RegisterStrip("panel-level-complete", kTwoFrames, LevelCompleteFrame) &&
                        pickup::RegisterStrip("panel-stage-complete", kTwoFrames, StageCompleteFrame) &&
                        pickup::RegisterStrip("panel-game-over", kTwoFrames, GameOverFrame) &&
                        pickup::RegisterStrip("demo-caption", kTwoFrames, DemoCaptionFrame);

}  // namespace
}  // namespace art
