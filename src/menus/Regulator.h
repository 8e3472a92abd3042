#pragma once
// The knob of a volume slider: it is grabbed by a strict rectangle around it, dragged
// along its track between MinX and MaxX, and read or set as a percentage. The knob's
// picture belongs to the menu; both sliders draw the one picture at their own place.

#include <cstdint>

class MenuSurface;

class Regulator {
public:
    void Init(int x, int y, int minX, int maxX, MenuSurface* knob, int rLeft, int rTop, int rRight, int rBottom);
    // Moves the knob's picture here and draws it.
    void Draw();
    bool Grab(int x, int y);
    void Drag(int x);
    bool Drop();
    std::uint16_t GetPercent() const;
    // Only 0 to 100: anything else leaves the knob where it is.
    void SetPercent(int percent);

    bool bDragging = false;
    MenuSurface* Knob = nullptr;
    int GrabOffset = 0;
    int rLeft = 0;
    int rTop = 0;
    int rRight = 0;
    int rBottom = 0;
    int X = 0;
    int Y = 0;
    int MinX = 0;
    int MaxX = 0;
};
