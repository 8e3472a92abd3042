#pragma once
// The game's one palette. Every picture takes its colours from here so that the
// worlds, the menus and the sprites look like one game; a world's own colours are in
// its palette below.

#include <cstdint>

namespace art {

// A colour as cairo takes it: straight (not premultiplied) red, green, blue, alpha, 0..1.
struct Colour {
    double r = 0, g = 0, b = 0, a = 1;

    // From 0xAARRGGBB, the form the game and the palette table use.
    static constexpr Colour FromArgb(std::uint32_t argb) {
        return {((argb >> 16) & 0xFF) / 255.0, ((argb >> 8) & 0xFF) / 255.0, (argb & 0xFF) / 255.0,
                ((argb >> 24) & 0xFF) / 255.0};
    }
    constexpr Colour WithAlpha(double alpha) const { return {r, g, b, alpha}; }
};

// t = 0 gives a, t = 1 gives b.
constexpr Colour Mix(Colour a, Colour b, double t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

namespace palette {
constexpr Colour kOutline = Colour::FromArgb(0xFF1B2A4A);     // every outline: never pure black
constexpr Colour kDeepShadow = Colour::FromArgb(0xFF2C3E6B);  // shade of dark things, cast shadows
constexpr Colour kSnow = Colour::FromArgb(0xFFFFFFFF);
constexpr Colour kSnowShade = Colour::FromArgb(0xFFD8E8F8);
constexpr Colour kIce = Colour::FromArgb(0xFFBFE6FF);
constexpr Colour kSky = Colour::FromArgb(0xFF8FD3FF);
constexpr Colour kMidBlue = Colour::FromArgb(0xFF5B8FD6);
constexpr Colour kNight = Colour::FromArgb(0xFF22305E);
constexpr Colour kOrange = Colour::FromArgb(0xFFFF9A3C);
constexpr Colour kBerry = Colour::FromArgb(0xFFE8453C);
constexpr Colour kGold = Colour::FromArgb(0xFFFFD447);
constexpr Colour kPine = Colour::FromArgb(0xFF2E8B57);
constexpr Colour kLeaf = Colour::FromArgb(0xFF7CCB5A);
constexpr Colour kPlum = Colour::FromArgb(0xFF7A4FA0);
constexpr Colour kRose = Colour::FromArgb(0xFFFF7FA8);
constexpr Colour kWood = Colour::FromArgb(0xFFA0673A);
}  // namespace palette

// Each world's character in a few colours: its sky from top to horizon, the colour
// of its far and near ground, and the accent its lights and crystals take.
struct WorldPalette {
    Colour skyTop, skyHorizon;
    Colour far, near;
    Colour accent, accentGlow;
};

namespace worlds {
// World 0, Frostwick Meadow: blue daytime sky, snowy hills, pines, village roofs.
constexpr WorldPalette kMeadow{palette::kMidBlue, Colour::FromArgb(0xFFD6F0FF), palette::kIce, palette::kSnow,
                               palette::kOrange, palette::kGold};
// World 1, Crystal Caverns: teal and cyan ice, glowing crystals, purple shade.
constexpr WorldPalette kCaverns{Colour::FromArgb(0xFF123E52), Colour::FromArgb(0xFF1E7F8C),
                                Colour::FromArgb(0xFF3A2F6B), Colour::FromArgb(0xFF5FD6E0),
                                Colour::FromArgb(0xFF7FF5FF), palette::kRose};
// World 2, Aurora Night: deep navy-violet sky, aurora ribbons, stars, lantern gold.
constexpr WorldPalette kAurora{Colour::FromArgb(0xFF141C44), Colour::FromArgb(0xFF3B2C6E), palette::kNight,
                               palette::kSnowShade, Colour::FromArgb(0xFF5CF2A8), palette::kGold};
// World 3, Cloudtop Peaks: sunset pinks and oranges, lavender clouds, snowy summits.
constexpr WorldPalette kPeaks{Colour::FromArgb(0xFF8A6BC8), Colour::FromArgb(0xFFFFB27A),
                              Colour::FromArgb(0xFFC7A6E8), palette::kSnow, palette::kRose, palette::kOrange};
}  // namespace worlds

}  // namespace art
