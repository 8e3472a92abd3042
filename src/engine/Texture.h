#pragma once
// The records the texture loaders fill and the sprite drawer takes.

#include <vector>

#include "platform/gfx.h"
#include "platform/types.h"

// One picture (or a rectangle of one) in a square power-of-two texture, at its top-left
// corner with transparent texels around it. A plain value, copied freely; whoever
// loaded it releases pTexture, once.
struct Texture {
    platform::DeviceTexture* pTexture = nullptr;
    int Width = 0;   // pixel size of the picture, or of the rectangle loaded
    int Height = 0;
    float uMax = 0.0f;  // Width / side and Height / side: the used part of the texture
    float vMax = 0.0f;
    RECT Rect;  // (0, 0, Width, Height)
};

// The frames of one tall picture W pixels wide, cut into square W x W textures from the
// top (the last may be partly empty). Width and Height are both W. Copies share the
// textures without owning them: only the set that was loaded releases them.
struct TextureSet {
    std::vector<platform::DeviceTexture*> Textures;
    int Width = 0;
    int Height = 0;
};

// An animation record of a settings file. NumFrames is the index of the last frame, so
// frames 0 to NumFrames are shown; Frame is the current frame, fractional.
struct AnimParams {
    int NumFrames = 0;
    int FramesInLine = 0;  // frames in one row of a texture
    double Frame = 0.0;
    int FrameWidth = 0;
    int FrameHeight = 0;
    double AnimSpeed = 0.0;  // frames per time unit
};

// An animation kept once per facing, so that each facing keeps its own frame. The
// facing-left record is drawn mirrored.
struct AnimPair {
    AnimParams Left;
    AnimParams Right;

    AnimParams& Facing(int facingLeft) { return facingLeft ? Left : Right; }
    AnimParams& Other(int facingLeft) { return facingLeft ? Right : Left; }
    void SetFrame(double frame) {
        Left.Frame = frame;
        Right.Frame = frame;
    }
    void Rewind() { SetFrame(0.0); }
};

// Release the textures of a loaded record and empty it.
void ReleaseTexture(Texture& texture);
void ReleaseTextureSet(TextureSet& set);
