#pragma once
// Pomka, the hero: a round snow creature (a big snowball head on a smaller snowball
// body) in a berry-red knitted hat with a gold pom-pom and an orange striped scarf.
// One drawing for every picture that shows it, so it looks the same everywhere.

#include <cairo.h>

#include <functional>
#include <optional>

namespace art {

enum class PomkaEyes {
    Open,        // big round eyes with two sparkles
    Happy,       // closed in a smile
    Shut,        // squeezed shut with effort
    Dizzy,       // crossed out: knocked out
    Determined,  // lids half down: pushing, charging
};

enum class PomkaMouth {
    Smile,   // a small curve
    Open,    // a round "oh"
    Grin,    // wide open with the tongue showing: cheering
    Effort,  // a tight wavy line
};

// A move of one part off its place, in the figure's own units (112 from the feet to
// the top of the pom-pom; x toward the side Pomka faces, y up is negative).
struct PomkaOffset {
    double x = 0, y = 0;
    double tilt = 0;  // radians, clockwise
};

// A mitten held away from the body, joined to the shoulder by an arm of snow; in the
// body's units (x toward the facing side, the feet at y = 0).
struct PomkaHand {
    double x = 0, y = 0;
    bool overHead = false;  // the mitten in front of the head and hat (raised beside the face)
};

struct PomkaPose {
    double height = 100;     // from the feet to the top of the pom-pom, in pixels
    double look = 0;         // where the eyes look, -1 (left) to 1 (right)
    bool wave = false;       // the right mitten raised
    bool happy = false;      // eyes closed in a smile
    bool holdSnowball = false;  // a snowball in the left mitten
    bool flip = false;       // mirrored (facing left)

    // For the animation frames. Every value left as it is gives the standing figure.
    double outline = 0;      // outline width in pixels; 0: the kit's width for the height
    bool shadow = true;      // the soft shadow on the ground under the feet
    bool headOnly = false;   // only the head in its hat and scarf band (peeking out of snow)
    bool sprite = false;     // at sprite size: fewer knit lines, a bolder face
    double turn = 0;         // the face turned toward the facing side: 0 front, 1 three-quarter
    double lookUp = 0;       // the eyes' glance, -1 down to 1 up
    PomkaEyes eyes = PomkaEyes::Open;    // (happy closes them whatever this says)
    PomkaMouth mouth = PomkaMouth::Smile;
    double stretch = 1;      // body and head taller and thinner (> 1) or squashed (< 1)
    double lean = 0;         // radians: body and head tipped toward the facing side, about the hips
    PomkaOffset body{};        // body and head together, off the feet
    PomkaOffset head{};        // the head (with its hat and scarf band) on the body
    PomkaOffset hat{};         // the hat on the head, tilt about its brim
    PomkaOffset pompom{};      // the pom-pom off the hat's tip: its lag and bounce
    PomkaOffset backFoot{};    // the foot on the far side (-x)
    PomkaOffset frontFoot{};   // the foot on the facing side (+x)
    bool frontFootOver = false;  // that foot in front of the body (kicking)
    std::optional<PomkaHand> backHand{};   // unset: the mitten at its place by the body
    std::optional<PomkaHand> frontHand{};  // unset: by the body (or waving)
    double scarfSwing = 0;   // radians: the hanging tail swung about its knot (forward is -)
    double scarfBlow = 0;    // above 0 the tail streams behind: 1 straight back, 2 up behind
    double scarfWave = 0;    // phase of the streaming tail's flutter, radians
    // Drawn last, in the hat's units (the pom-pom's middle at (2, -103)), with the
    // outline width in those units: a propeller on the pom-pom, say.
    std::function<void(cairo_t* cr, double outline)> onHat{};
};

// Draws Pomka standing with its feet on (x, groundY).
void DrawPomka(cairo_t* cr, double x, double groundY, const PomkaPose& pose);

// Turns a point given in the feet's units (x toward the facing side, the feet at 0)
// into the units of the pose's body, where its hands are placed.
void PomkaBodyPoint(const PomkaPose& pose, double* x, double* y);

}  // namespace art
