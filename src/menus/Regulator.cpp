/*
 * Turns cursor positions into the knob position X, and X to and from a percentage of the track.
 * Drag and Drop do nothing until Grab has succeeded.
 */
#include "menus/Regulator.h"

#include <algorithm>

#include "menus/MenuSurface.h"

void Regulator::Init(int x, int y, int minX, int maxX, MenuSurface* knob, int left, int top, int right, int bottom) {
    X = x;
    Y = y;
    MinX = minX;
    MaxX = maxX;
    Knob = knob;
    rLeft = left;
    rTop = top;
    rRight = right;
    rBottom = bottom;
    bDragging = false;
    GrabOffset = 0;
}

void Regulator::Draw() {
    if (Knob == nullptr) return;
    Knob->X = X;
    Knob->Y = Y;
    Knob->Draw();
}

bool Regulator::Grab(int x, int y) {
    if (!(X + rLeft < x && x < X + rRight && Y + rTop < y && y < Y + rBottom)) return false;
    // Keeps the knob from jumping to the cursor: grabbed at 105 with X at 100, a drag to 125 gives
    // 120.
    GrabOffset = x - X;
    bDragging = true;
    return true;
}

void Regulator::Drag(int x) {
    if (!bDragging) return;
    // std::clamp needs the lower bound first, so the ends are sorted in case MinX is the larger.
    X = std::clamp(x - GrabOffset, std::min(MinX, MaxX), std::max(MinX, MaxX));
}

bool Regulator::Drop() {
    if (!bDragging) return false;
    bDragging = false;
    return true;
}

std::uint16_t Regulator::GetPercent() const {
    // A track of no length reads as empty rather than dividing by zero.
    if (MaxX == MinX) return 0;
    return static_cast<std::uint16_t>(static_cast<int>(static_cast<double>(X - MinX) * 100.0 / (MaxX - MinX)));
}

void Regulator::SetPercent(int percent) {
    if (percent < 0 || percent > 100) return;
    // Both conversions cut toward zero: 33 percent of a 150-pixel track is 49 pixels, which
    // GetPercent reads back as 32.
    X = MinX + static_cast<int>((MaxX - MinX) * percent * 0.01);
}
