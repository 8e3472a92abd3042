/*
 * Turns sprites and animation frames into textured quads. DrawSprite and DrawAnimation work out
 * texture coordinates, then EmitQuad writes four vertices into the shared sprite buffer, applying
 * shake, centring, brightness, scale and rotation, and the device draws them at once, before the
 * next quad overwrites them. Shake slots are kept apart from drawing: UpdateShakes redraws their
 * offsets as game time passes, and BeginShake chooses which offset EmitQuad adds until EndShake.
 */
#include "engine/SpriteDrawer.h"

#include <algorithm>
#include <cmath>

#include "engine/GameState.h"
#include "engine/Random.h"
#include "platform/numbers.h"

double fBrightness = 100.0;
ShakeSlot ShakeSlots[kShakeSlotCount];
int bShake = 0;
int nShakeSlot = 0;

namespace {

// A shake slot draws new offsets this often, in time units.
constexpr double kShakeInterval = 2.0;

// Falls back to the logical size while no screen size has been set.
int BackBufferWidth() { return nScreenWidth > 0 ? nScreenWidth : platform::kLogicalWidth; }
int BackBufferHeight() { return nScreenHeight > 0 ? nScreenHeight : platform::kLogicalHeight; }

// Scales red, green and blue and leaves alpha alone. Results are cut to whole numbers and clamped:
// at 50 percent 255 becomes 127, and at 150 percent 200 would be 300 and becomes 255.
DWORD ApplyBrightness(DWORD colour) {
    const double factor = fBrightness * 0.01;
    auto channel = [factor](DWORD c) {
        const int v = static_cast<int>(static_cast<double>(c & 0xFF) * factor);
        return static_cast<DWORD>(std::clamp(v, 0, 255));
    };
    return (colour & 0xFF000000u) | (channel(colour >> 16) << 16) | (channel(colour >> 8) << 8) | channel(colour);
}

// Row-vector form, so the translation sits in row 3. Both results are computed before either is
// stored, because each needs the old x and y.
void Transform(const Matrix& m, float& x, float& y) {
    const float tx = x * m.m[0][0] + y * m.m[1][0] + m.m[3][0];
    const float ty = x * m.m[0][1] + y * m.m[1][1] + m.m[3][1];
    x = tx;
    y = ty;
}

// With row vectors the product applies a first and then b. The sums can start directly because a
// new Matrix is all zeros.
Matrix Multiply(const Matrix& a, const Matrix& b) {
    Matrix r;
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            for (int k = 0; k < 4; ++k) r.m[i][j] += a.m[i][k] * b.m[k][j];
    return r;
}

Matrix Identity() {
    Matrix r;
    for (int i = 0; i < 4; ++i) r.m[i][i] = 1.0f;
    return r;
}

Matrix Translation(float x, float y) {
    Matrix r = Identity();
    r.m[3][0] = x;
    r.m[3][1] = y;
    return r;
}

platform::Filter FilterOf(int smooth) { return smooth ? platform::Filter::Linear : platform::Filter::Point; }

}  // namespace

// The pivot is moved to the origin and back, so it stays where it is. Scaling precedes rotation
// and therefore follows the sprite's own axes. At a quarter turn (1, 0) goes to (0, 1), which is
// up in device space.
void SpriteDrawer::BuildSpriteTransform(Matrix* out, const float* pivot, const float* scale, float angle) {
    Matrix scaling = Identity();
    scaling.m[0][0] = scale[0];
    scaling.m[1][1] = scale[1];
    Matrix rotation = Identity();
    const float c = std::cos(angle), s = std::sin(angle);
    rotation.m[0][0] = c;
    rotation.m[0][1] = s;
    rotation.m[1][0] = -s;
    rotation.m[1][1] = c;
    *out = Multiply(Multiply(Multiply(Translation(-pivot[0], -pivot[1]), scaling), rotation),
                    Translation(pivot[0], pivot[1]));
}

void SpriteDrawer::EmitQuad(double x, double y, int w, int h, int centred, int flipX, DWORD colour,
                            const DWORD* cornerColours, float u0, float v0, float u1, float v1, const float* scale,
                            const float* pivot, float angle, const float* cornerOffsets) {
    if (bShake) {
        x += ShakeSlots[nShakeSlot].dx;
        y += ShakeSlots[nShakeSlot].dy;
    }
    // Device space: origin at the centre, y up, texel centres on pixel centres.
    double X = x - BackBufferWidth() / 2 - 0.5;
    // On an 800x600 buffer the position (0, 0) becomes (-400.5, 300.5).
    double Y = BackBufferHeight() / 2 - y + 0.5;
    if (centred) {
        // Whole-number halves keep the quad on the pixel grid: a width of 5 shifts it by 2, not
        // 2.5.
        X -= w / 2;
        Y += h / 2;
    }
    const float left = static_cast<float>(X), top = static_cast<float>(Y);
    const float right = left + static_cast<float>(w), bottom = top - static_cast<float>(h);

    SpriteVertex* v = pSpriteVB->vertices.data();
    const float cornerX[4] = {left, right, right, left};
    const float cornerY[4] = {top, top, bottom, bottom};
    const float cornerU[4] = {u0, u1, u1, u0};
    const float cornerV[4] = {v0, v0, v1, v1};
    for (int i = 0; i < 4; ++i) {
        // Offsets are added before the transform, so they are scaled, mirrored and rotated with
        // the quad, while the default pivot below still comes from the undistorted rectangle.
        v[i].x = cornerX[i] + (cornerOffsets != nullptr ? cornerOffsets[2 * i] : 0.0f);
        v[i].y = cornerY[i] + (cornerOffsets != nullptr ? cornerOffsets[2 * i + 1] : 0.0f);
        v[i].z = 1.0f;
        v[i].diffuse = ApplyBrightness(cornerColours != nullptr ? cornerColours[i] : colour);
        v[i].u = cornerU[i];
        v[i].v = cornerV[i];
    }

    const float centre[2] = {left + static_cast<float>(w) * 0.5f, top - static_cast<float>(h) * 0.5f};
    // A given pivot counts from the top-left corner with y up, so the middle of a 32x32 quad is
    // (16, -16), the same point as the default.
    const float given[2] = {pivot != nullptr ? left + pivot[0] : 0.0f, pivot != nullptr ? top + pivot[1] : 0.0f};
    // Flipping is a negative x scale about the pivot. Around the centre the quad mirrors in place;
    // with the pivot on its left edge it swings over to the other side of that edge.
    const float mirror = flipX ? -1.0f : 1.0f;
    const float factors[2] = {(scale != nullptr ? scale[0] : 1.0f) * mirror, scale != nullptr ? scale[1] : 1.0f};
    Matrix transform;
    BuildSpriteTransform(&transform, pivot != nullptr ? given : centre, factors, angle);
    for (int i = 0; i < 4; ++i) Transform(transform, v[i].x, v[i].y);
}

void SpriteDrawer::DrawSprite(Texture tex, double x, double y, int flipX, int centred, DWORD colour,
                              const DWORD* cornerColours, const RECT* part, const float* scale, const float* pivot,
                              float angle, int smooth, const float* cornerOffsets) {
    if (!pSpriteVB) return;
    // The rectangle also sets the quad's size, so a part is drawn at its own pixel size before
    // scaling.
    const RECT r = part != nullptr ? *part : RECT{0, 0, tex.Width, tex.Height};
    float u0 = 0.0f, v0 = 0.0f, u1 = tex.uMax, v1 = tex.vMax;
    if (part != nullptr) {
        // uMax and vMax are the coordinates of the picture's far edges. With a width of 100 and
        // uMax 0.5, a left of 50 gives 0.25.
        u0 = static_cast<float>(r.left) / static_cast<float>(tex.Width) * tex.uMax;
        v0 = static_cast<float>(r.top) / static_cast<float>(tex.Height) * tex.vMax;
        u1 = static_cast<float>(r.right) / static_cast<float>(tex.Width) * tex.uMax;
        v1 = static_cast<float>(r.bottom) / static_cast<float>(tex.Height) * tex.vMax;
    }
    EmitQuad(x, y, r.right - r.left, r.bottom - r.top, centred, flipX, colour, cornerColours, u0, v0, u1, v1, scale,
             pivot, angle, cornerOffsets);
    if (pd3dDevice) pd3dDevice->DrawQuad(tex.pTexture, pSpriteVB->vertices, FilterOf(smooth));
}

void SpriteDrawer::DrawAnimation(const TextureSet& set, AnimParams* anim, double x, double y, double dt, int draw, int loop,
                                 double speed, int flipX, int forward, int centred, DWORD colour,
                                 const DWORD* cornerColours, const float* scale, const float* pivot, float angle,
                                 int smooth, const float* cornerOffsets) {
    // -1.0 is compared exactly as a marker, so it cannot serve as a real speed; clear forward to
    // play backwards.
    if (dt == -1.0) dt = fGameFrameTime;
    if (speed == -1.0) speed = anim->AnimSpeed;

    // Where the frame lies: texture t of the set, then column and row inside it. A
    // record whose frames do not fit the set, or a frame past the set's last texture,
    // has nothing to draw.
    const int fw = anim->FrameWidth, fh = anim->FrameHeight, inLine = anim->FramesInLine;
    if (fw > 0 && fh > 0 && inLine > 0 && pSpriteVB) {
        // Example: a 256x256 set with 64x64 frames holds 16 per texture. Frame 18.7 gives block
        // 1.17, so texture 1 and frame 2 within it; with 4 in a line that is column 2, row 0.
        const int perTexture = (set.Width / fw) * (set.Height / fh);
        const double block = perTexture > 0 ? anim->Frame / perTexture : -1.0;
        if (perTexture > 0 && block > -1.0 && block < static_cast<double>(set.Textures.size())) {
            const int t = static_cast<int>(block);
            const int f = static_cast<int>(anim->Frame - static_cast<double>(t) * perTexture);
            const int column = f % inLine, row = f / inLine;
            const int left = column * fw, top = row * fh, right = (column + 1) * fw, bottom = (row + 1) * fh;
            // Rejects frames of -1 and below, which can still pass the block test, and cells
            // outside the texture when FramesInLine is larger than really fits.
            if (f >= 0 && right <= set.Width && bottom <= set.Height) {
                const float width = static_cast<float>(set.Width), height = static_cast<float>(set.Height);
                EmitQuad(x, y, fw, fh, centred, flipX, colour, cornerColours, left / width, top / height,
                         right / width, bottom / height, scale, pivot, angle, cornerOffsets);
                // With draw clear the vertices are still written and the animation still advances;
                // only the picture is left out.
                if (draw && pd3dDevice)
                    pd3dDevice->DrawQuad(set.Textures[static_cast<std::size_t>(t)], pSpriteVB->vertices,
                                         FilterOf(smooth));
            }
        }
    }

    // Advance. NumFrames is the last frame: a loop runs through NumFrames + 1 frames and
    // wraps by the remainder however far one step goes; otherwise it stops at an end.
    const double delta = dt * speed;
    const double frames = static_cast<double>(anim->NumFrames) + 1.0;
    double& frame = anim->Frame;
    frame += forward ? delta : -delta;
    if (loop) {
        // The frames test avoids a remainder by zero when NumFrames is -1. With NumFrames 7, 8.5
        // wraps to 0.5 and -0.75 wraps to 7.25.
        if (frames > 0.0 && (frame >= frames || frame < 0.0)) {
            frame = std::fmod(frame, frames);
            if (frame < 0.0) frame += frames;
            // Adding frames to a tiny negative remainder can round up to exactly frames, which is
            // one past the end.
            if (frame >= frames) frame = 0.0;
        }
    } else if (forward) {
        if (frame > anim->NumFrames) frame = anim->NumFrames;
    } else {
        if (frame < 0.0) frame = 0.0;
    }
}

void SpriteDrawer::BeginScene() {}

void SpriteDrawer::EndScene() {}

void SpriteDrawer::Present() {
    if (pd3dDevice) pd3dDevice->Present();
}

void SpriteDrawer::ClearScreen(DWORD colour) {
    if (pd3dDevice) pd3dDevice->Clear(colour);
}

void SpriteDrawer::DrawFPS(int x, int y, DWORD colour) {
    const std::string text = platform::FormatSignificant(fpsCounter.GetFPS(), 4);
    if (pSystemFont && pd3dDevice) pSystemFont->DrawText(*pd3dDevice, text, x, y, colour);
}

// Affects quads built afterwards. The percentage is stored as given, and ApplyBrightness clamps
// the resulting channels.
void SpriteDrawer::SetBrightness(double percent) { fBrightness = percent; }

// Clears the offsets at once, whereas SetShake with zeros leaves the old offset until the slot's
// next redraw.
void SpriteDrawer::ResetShakes() {
    for (ShakeSlot& slot : ShakeSlots) slot = ShakeSlot{};
}

// Timer and offset are kept, so a new shake shows at the slot's next redraw. A slot outside 0 to
// 29 is ignored.
void SpriteDrawer::SetShake(double amplitude, double decay, int slot) {
    if (slot < 0 || slot >= kShakeSlotCount) return;
    ShakeSlots[slot].amplitude = amplitude;
    ShakeSlots[slot].decay = decay;
}

void SpriteDrawer::UpdateShakes() {
    for (ShakeSlot& slot : ShakeSlots) {
        // Each slot keeps its own time. A long frame causes one redraw, and time beyond the
        // interval is dropped when the timer returns to 0.
        slot.timer += fGameFrameTime;
        if (slot.timer < kShakeInterval) continue;
        // Decay is taken before the draw, so amplitude 10 with decay 1 first shakes with 9. With
        // decay 0 the shake lasts until it is changed.
        slot.amplitude = std::max(slot.amplitude - slot.decay, 0.0);
        const int whole = static_cast<int>(slot.amplitude);
        // Below 1 the shake is over; this also keeps the remainder below from dividing by zero.
        if (whole <= 0) {
            slot.dx = 0;
            slot.dy = 0;
        } else {
            // Centres the offset around zero: with amplitude 9, a remainder of 0 gives -4 and a
            // remainder of 8 gives 3.
            slot.dx = static_cast<int>((GameRand() % whole) - slot.amplitude * 0.5);
            slot.dy = static_cast<int>((GameRand() % whole) - slot.amplitude * 0.5);
        }
        slot.timer = 0.0;
    }
}

// Shakes do not nest: a second call replaces the slot, and one EndShake turns the offset off. A
// bad slot changes nothing, so a shake already on stays on.
void SpriteDrawer::BeginShake(int slot) {
    if (slot < 0 || slot >= kShakeSlotCount) return;
    bShake = 1;
    nShakeSlot = slot;
}

void SpriteDrawer::EndShake() { bShake = 0; }
