#pragma once
// Pomka, the hero: a round snow creature (a big snowball head on a smaller snowball
// body) in a berry-red knitted hat with a gold pom-pom and an orange striped scarf.
// One drawing for every picture that shows it, so it looks the same everywhere.

#include <cairo.h>

namespace art {

struct PomkaPose {
    double height = 100;     // from the feet to the top of the pom-pom, in pixels
    double look = 0;         // where the eyes look, -1 (left) to 1 (right)
    bool wave = false;       // the right mitten raised
    bool happy = false;      // eyes closed in a smile
    bool holdSnowball = false;  // a snowball in the left mitten
    bool flip = false;       // mirrored (facing left)
};

// Draws Pomka standing with its feet on (x, groundY).
void DrawPomka(cairo_t* cr, double x, double groundY, const PomkaPose& pose);

}  // namespace art
