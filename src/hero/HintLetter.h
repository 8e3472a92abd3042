#pragma once
// One letter of a hint: it drops in from above the screen and slides sideways to its
// place in the text, bobs gently on the hint's line, and after its delay bursts away,
// spinning, shrinking and fading as it falls. The game lays a hint out in the hint font
// and makes one letter per glyph; the letters are drawn with that font's sheet.

#include "engine/BitmapFont.h"
#include "engine/GameObject.h"
#include "platform/types.h"

// Where every hint is shown: centred on this point, bursting after this delay.
inline constexpr double kHintX = 400.0;
inline constexpr double kHintY = 300.0;
inline constexpr int kHintDelay = 350;

class HintLetter : public GameObject {
public:
    // `target` is the glyph's place in the laid-out text, `start` gives the x it slides
    // in from; `phase` (its index in the text) puts the letters' bobbing out of step.
    // Draws six numbers from the game's generator. The letter plays no burst sound
    // unless bSoundPlayed is cleared.
    HintLetter(const GlyphQuad& target, const GlyphQuad& start, int delay, double phase);

    HRESULT Init() override { return S_OK; }
    // One time step; a step of 0 changes nothing.
    void Update() override;
    // The game calls Draw(font sheet) instead.
    void Draw() override {}
    // The glyph's cell of the hint font's sheet, smoothed while it bursts.
    void Draw(const Texture& fontSheet);

    // The bobbing offset of a phase.
    double Bob(double phase) const;

    double Time = 0.0;
    int Delay = 0;  // time after which it bursts
    double TargetX = 0.0;
    double TargetY = 0.0;
    double x = 0.0;  // the centre
    double y = 0.0;
    double vxFly = 0.0;  // sideways speed of the fly-in
    double Angle = 0.0;  // radians
    double AngleSpeed = 0.0;
    double Alpha = 255.0;
    double FadeSpeed = 0.0;
    double Scale = 1.0;
    double ScaleSpeed = 0.0;
    double Phase = 0.0;
    double Amplitude = 10.0;  // of the bobbing
    RECT Cell{};
    double vxBurst = 0.0;
    double vyBurst = 0.0;
    int bFlyingX = 1;  // still sliding to TargetX
    int bFlyingY = 1;  // still dropping to TargetY
    int bBurst = 0;
    int bSoundPlayed = 1;  // the burst sound was played, or is not this letter's
};
