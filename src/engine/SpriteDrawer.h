#pragma once
// Drawing: every picture is one textured quad. A sprite is a Texture or a rectangle of
// it; an animation frame comes from a TextureSet and drawing it also advances the
// animation. Around them: the scene bracket, clearing, presenting, the frame-rate text,
// one brightness that scales every vertex colour, and 30 screen-shake slots whose
// offset moves everything drawn between BeginShake and EndShake.
//
// Positions are pixels of the 800x600 back buffer, origin top left, y down. Corner
// offsets and pivots are in device units: a positive y moves up.

#include "engine/AssetLoader.h"
#include "engine/FrameTimer.h"
#include "engine/Texture.h"

// Row-vector 4x4 transform (a point is multiplied from the left).
struct Matrix {
    float m[4][4] = {};
};

struct ShakeSlot {
    int dx = 0;  // the current offset in pixels
    int dy = 0;
    double amplitude = 0.0;
    double decay = 0.0;
    double timer = 0.0;
};

inline constexpr int kShakeSlotCount = 30;

// A percentage: red, green and blue of every vertex colour are scaled by it.
extern double fBrightness;
extern ShakeSlot ShakeSlots[kShakeSlotCount];
// While set, every sprite and frame moves by the offset of slot nShakeSlot.
extern int bShake;
extern int nShakeSlot;

class SpriteDrawer : public AssetLoader {
public:
    // cornerColours: four ARGB colours, corners top-left, top-right, bottom-right,
    // bottom-left; cornerOffsets: four (x, y) pairs in the same order; scale and pivot:
    // (x, y). Each may be null. angle in radians, counter-clockwise on screen.
    void DrawSprite(Texture tex, double x, double y, int flipX, int centred, DWORD colour = 0xFFFFFFFF,
                    const DWORD* cornerColours = nullptr, const RECT* part = nullptr, const float* scale = nullptr,
                    const float* pivot = nullptr, float angle = 0.0f, int smooth = 0,
                    const float* cornerOffsets = nullptr);
    // Draws (when `draw` is set) the current frame, then advances it by dt x speed.
    // dt -1.0 means fGameFrameTime; speed -1.0 the record's AnimSpeed.
    void DrawAnimation(const TextureSet& set, AnimParams* anim, double x, double y, double dt, int draw, int loop,
                       double speed, int flipX, int forward, int centred, DWORD colour = 0xFFFFFFFF,
                       const DWORD* cornerColours = nullptr, const float* scale = nullptr,
                       const float* pivot = nullptr, float angle = 0.0f, int smooth = 0,
                       const float* cornerOffsets = nullptr);
    // Translate by -pivot, scale, rotate about Z, translate by +pivot.
    void BuildSpriteTransform(Matrix* out, const float* pivot, const float* scale, float angle);

    void BeginScene();
    void EndScene();
    void Present();
    void ClearScreen(DWORD colour);

    // The frame rate with 4 significant digits, in the system font.
    void DrawFPS(int x, int y, DWORD colour);
    void SetBrightness(double percent);

    void ResetShakes();
    void SetShake(double amplitude, double decay, int slot);
    void UpdateShakes();
    void BeginShake(int slot);
    void EndShake();

    FpsCounter fpsCounter;  // only the screen drawer's is used

private:
    // Writes the quad into the sprite vertex buffer (device space), and draws it when
    // `texture` is to be drawn.
    void EmitQuad(double x, double y, int w, int h, int centred, int flipX, DWORD colour,
                  const DWORD* cornerColours, float u0, float v0, float u1, float v1, const float* scale,
                  const float* pivot, float angle, const float* cornerOffsets);
};
