#include "gamedata/World.h"

#include <cmath>
#include <string>

#include "engine/GameState.h"
#include "engine/Random.h"
#include "engine/Renderer.h"
#include "gamedata/LevelCounters.h"
#include "gamedata/Parameters.h"
#include "platform/clock.h"

double fWorldScroll = 0.0;

namespace {

constexpr DWORD kOpaqueWhite = 0xFFFFFFFF;

// The far background repeats every 1024 pixels; only its top 320 rows are shown.
constexpr double kScrollWidth = 1024.0;
constexpr RECT kFarStrip{0, 0, 512, 320};

constexpr const char* kBubbleRecords[] = {"Bubble1", "Bubble2", "Bubble3", "Bubble4"};

// A bubble's tint: opaque, each channel 125 but the chosen one(s) at 255.
constexpr DWORD kBubbleTints[4] = {0xFFFF7D7D, 0xFF7DFF7D, 0xFF7D7DFF, 0xFFFFFFFF};
// The corners a tint goes to, by corner choice (top-left, top-right, bottom-right,
// bottom-left); the third choice leaves the bubble white.
constexpr bool kTintedCorners[4][4] = {
    {true, false, false, false},
    {false, true, true, false},
    {false, false, false, false},
    {false, false, false, true},
};

int Random(int n) { return GameRand() % n; }

// The world folder's number, 1 to 4 for the worlds that have scenery.
int WorldFolder() { return nWorld + 1; }
bool Rising() { return WorldFolder() == 1 || WorldFolder() == 2; }
bool Falling() { return WorldFolder() == 3 || WorldFolder() == 4; }
std::size_t BubblesPerLayer() { return WorldFolder() == 4 ? 10 : 5; }

// The diagonal blocks, in the order they load, with the cell code each is drawn for.
struct Diagonal {
    std::uint16_t code;
    Texture World::*picture;
    const char* file;
};

constexpr Diagonal kDiagonals[] = {
    {kDiagRlUp, &World::DiagBlock_rl_up, "Blocks\\DiagBlock_rl_up.tga"},
    {kDiagLrUp, &World::DiagBlock_lr_up, "Blocks\\DiagBlock_lr_up.tga"},
    {kDiagRlDown, &World::DiagBlock_rl_down, "Blocks\\DiagBlock_rl_down.tga"},
    {kDiagLrDown, &World::DiagBlock_lr_down, "Blocks\\DiagBlock_lr_down.tga"},
};

// A picture that did not load is left out, rather than drawn as a plain white quad.
bool Loaded(const Texture& texture) { return texture.pTexture != nullptr; }

std::string WorldPath(const char* file) {
    return "Data\\Game\\Worlds\\" + std::to_string(WorldFolder()) + "\\" + file;
}

}  // namespace

// --- Bubble --------------------------------------------------------------------------

Bubble::Bubble(double x, double y, double Scale, double MaxScale, double vx, double vy, double ScaleSpeed,
               double WobbleAmplitude, double WobblePhase, double WobbleSpeed, const AnimParams& Anim)
    : x(x),
      y(y),
      Scale(Scale),
      MaxScale(MaxScale),
      vx(vx),
      vy(vy),
      ScaleSpeed(ScaleSpeed),
      WobbleAmplitude(WobbleAmplitude),
      WobblePhase(WobblePhase),
      WobbleSpeed(WobbleSpeed),
      Anim(Anim) {
    const int corner = Random(4);
    const int tint = Random(4);
    for (int i = 0; i < 4; ++i)
        if (kTintedCorners[corner][i]) CornerColours[static_cast<std::size_t>(i)] = kBubbleTints[tint];
}

void Bubble::Update() {
    // The wobble follows the game's steps, the drift the whole frame.
    WobblePhase += fStepTime * WobbleSpeed;
    Wobble = std::sin((WobblePhase * 3.14 - 1.57) * 0.33) * WobbleAmplitude;

    x += fGameFrameTime * vx;
    y += fGameFrameTime * vy;
    Scale += fGameFrameTime * ScaleSpeed;
    if (Scale > MaxScale) Scale = MaxScale;

    if (bBlinking == 0) BlinkDelay -= fGameFrameTime;
    if (BlinkDelay <= 0.0) {
        Anim.Frame = 0.0;
        bBlinking = 1;
        BlinkDelay = Random(191) + 10;
    }
    // The blink runs once through the frames and rests on the last.
    if (Anim.Frame == static_cast<double>(Anim.NumFrames)) bBlinking = 0;
}

void Bubble::Draw(const TextureSet& textures) {
    const float scale[2] = {static_cast<float>(Scale), static_cast<float>(Scale)};
    // A 16-bit screen shows the bubbles untinted.
    const DWORD* corners = nScreenDepth == 16 ? nullptr : CornerColours.data();
    DrawAnimation(textures, &Anim, x + Wobble, y, fGameFrameTime, 1, 0, -1.0, bFlipX, 1, 1, kOpaqueWhite, corners,
                  scale, nullptr, bUpsideDown ? 3.14f : 0.0f, 1);
}

// --- World ---------------------------------------------------------------------------

World::World() {
    bLevelDone = 0;
    bNextPack = 0;
    bLastLevel = 0;
}

World::~World() { Release(); }

HRESULT World::LoadWorldTexture(Texture& texture, const char* file, const RECT* part) {
    const HRESULT result = LoadTexture(&texture, WorldPath(file).c_str(), part);
    TextureList.push_back(&texture);
    return result;
}

HRESULT World::Init() {
    const int folder = WorldFolder();
    if (folder >= 1 && folder <= 4) {
        GameSrand(platform::TimeGetTime());

        const RECT left{0, 0, 512, 512}, right{512, 0, 1024, 512};
        if (LoadWorldTexture(BackGround1[0], "BackGround\\BackGround1.dds", &left) < 0) return E_FAIL;
        if (LoadWorldTexture(BackGround1[1], "BackGround\\BackGround1.dds", &right) < 0) return E_FAIL;
        const RECT top{0, 0, 800, 560};
        if (LoadWorldTexture(BackGround2, "BackGround\\BackGround2.dds", &top) < 0) return E_FAIL;

        for (int i = 0; i < 16; ++i) {
            const RECT tile{kCellSize * i, 0, kCellSize * i + kCellSize, kCellSize};
            if (LoadWorldTexture(BlockTiles[static_cast<std::size_t>(i)], "Blocks\\Block.tga", &tile) < 0)
                return E_FAIL;
        }

        for (const Diagonal& diagonal : kDiagonals)
            if (LoadWorldTexture(this->*diagonal.picture, diagonal.file, nullptr) < 0) return E_FAIL;

        // Listed before the result is looked at: a set that failed half way still holds
        // the textures it made.
        const HRESULT bubbles = LoadTextureSet(&BubbleTextures, WorldPath("BackGround\\Bubble.dds").c_str());
        TextureSetList.push_back(&BubbleTextures);
        if (bubbles < 0) return E_FAIL;

        if (LoadAnimation(&BubbleAnim, "LEVEL", kBubbleRecords[folder - 1], kLevelSettings) < 0) return E_FAIL;
    }

    Reset();
    InitBubbles();
    return S_OK;
}

void World::Reset() {
    nLevelsSinceGod += 1;
    nLevelsSinceBonusBox += 1;
    bGreatKickPlayed = 0;
    fBonusBoxTimer = 0.0;

    UpdateAllBlockTypes();
    RebuildLevelEndPoints();
    RebuildBonusBoxPoints();
}

void World::Release() {
    for (Texture* texture : TextureList) ReleaseTexture(*texture);
    TextureList.clear();
    for (TextureSet* set : TextureSetList) ReleaseTextureSet(*set);
    TextureSetList.clear();
    BackBubbles.clear();
    FrontBubbles.clear();
    SpareBubbles.clear();
}

void World::SetBlock(int column, int row, unsigned value) {
    if (!TileGrid::InPlayfield(column, row)) return;
    Level.At(column, row) = static_cast<std::uint16_t>(value);
    UpdateBlockType(column, row);
    if (row > 1) UpdateBlockType(column, row - 1);
    if (row < kLevelRows) UpdateBlockType(column, row + 1);
    if (column > 1) UpdateBlockType(column - 1, row);
    if (column < kLevelColumns) UpdateBlockType(column + 1, row);
}

void World::UpdateBlockType(int column, int row) {
    if (!TileGrid::InPlayfield(column, row)) return;
    BlockType.At(column, row) = AutoTileIndex(Level, column, row);
}

void World::UpdateAllBlockTypes() {
    // The border's calls do nothing; each playfield cell is re-tiled with its neighbours.
    for (int r = 0; r < TileGrid::kRows; ++r)
        for (int c = 0; c < TileGrid::kColumns; ++c) SetBlock(c, r, Level.At(c, r));
}

void World::InitBubbles() {
    // Room for every bubble of both layers to leave at once.
    SpareBubbles.reserve(2 * BubblesPerLayer());
    while (BackBubbles.size() < BubblesPerLayer()) SpawnBubble(BackBubbles);
    while (FrontBubbles.size() < BubblesPerLayer()) SpawnBubble(FrontBubbles);

    // Run the layers for a while, so that they start spread over the whole screen.
    fGameFrameTime = 1.0;
    for (int i = 0; i < 3000; ++i) World::Update();
}

void World::SpawnBubble(BubbleLayer& layer) {
    // The draws come in this order; each is taken on its own, never inside one call's
    // arguments.
    const double x = Random(800);
    // A world without scenery has bubbles that stand still and draw nothing.
    double y = 0.0, vy = 0.0, scale = 0.0, scaleSpeed = 0.0;
    switch (WorldFolder()) {
    case 1:
    case 2:  // rising from below the screen, growing
        y = 700.0;
        vy = -(Random(6) + 5) * 0.1;
        scale = 0.1;
        scaleSpeed = 0.001;
        break;
    case 3:  // falling from above the screen
        y = -100.0;
        vy = (Random(6) + 5) * 0.1;
        scale = -(Random(7) + 4) * 0.1;
        break;
    case 4:
        y = -100.0;
        vy = (Random(6) + 5) * 0.1;
        scale = -(Random(7) + 1) * 0.1;
        break;
    default:
        break;
    }
    const double amplitude = Random(51) + 50;
    const double phase = Random(100);
    const double wobbleSpeed = (Random(61) + 20) * 0.0001;

    Bubble fresh(x, y, scale, 1.0, 0.0, vy, scaleSpeed, amplitude, phase, wobbleSpeed, BubbleAnim);
    // A bubble that has left the screen comes back as the new one, so that a frame
    // spawning one asks the heap for nothing.
    std::unique_ptr<Bubble> bubble;
    if (SpareBubbles.empty()) {
        bubble = std::make_unique<Bubble>(std::move(fresh));
    } else {
        bubble = std::move(SpareBubbles.back());
        SpareBubbles.pop_back();
        *bubble = std::move(fresh);
    }
    if (Falling()) {
        bubble->bFlipX = Random(2) == 0 ? 1 : 0;
        bubble->bUpsideDown = Random(2) == 0 ? 1 : 0;
    }
    bubble->bBlinking = 0;
    bubble->BlinkDelay = Random(196) + 5;
    layer.push_back(std::move(bubble));
}

void World::UpdateBubbles(BubbleLayer& layer) {
    for (std::size_t i = 0; i < layer.size();) {
        Bubble& bubble = *layer[i];
        bubble.Update();
        const bool gone = (Rising() && bubble.y < -50.0) || (Falling() && bubble.y > 650.0);
        if (gone) {
            SpareBubbles.push_back(std::move(layer[i]));
            layer.erase(layer.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            ++i;
        }
    }
    while (layer.size() < BubblesPerLayer()) SpawnBubble(layer);
}

void World::Update() {
    UpdateBubbles(BackBubbles);
    UpdateBubbles(FrontBubbles);
}

void World::Draw() {
    fWorldScroll += fGameFrameTime;
    if (fWorldScroll >= kScrollWidth) fWorldScroll = 0.0;

    // Two copies of the 1024-pixel strip side by side, moving right.
    const double s = fWorldScroll;
    const struct {
        const Texture& half;
        double x;
    } farStrip[] = {{BackGround1[0], s - 1024.0}, {BackGround1[1], s - 512.0}, {BackGround1[0], s},
                    {BackGround1[1], s + 512.0}};
    for (const auto& piece : farStrip)
        if (Loaded(piece.half)) DrawSprite(piece.half, piece.x, 0.0, 0, 0, kOpaqueWhite, nullptr, &kFarStrip);

    for (const auto& bubble : BackBubbles) bubble->Draw(BubbleTextures);
    if (Loaded(BackGround2)) DrawSprite(BackGround2, 0.0, 0.0, 0, 0);
    for (const auto& bubble : FrontBubbles) bubble->Draw(BubbleTextures);

    BeginShake(0);
    for (int r = 1; r <= kLevelRows; ++r) {
        for (int c = 1; c <= kLevelColumns; ++c) {
            const std::uint16_t code = Level.At(c, r);
            const Texture* picture = nullptr;
            if (code == kBlockCell) picture = &BlockTiles[static_cast<std::size_t>(BlockType.At(c, r))];
            for (const Diagonal& diagonal : kDiagonals)
                if (code == diagonal.code) picture = &(this->*diagonal.picture);
            if (picture != nullptr && Loaded(*picture))
                DrawSprite(*picture, (c - 1) * kCellSize, (r - 1) * kCellSize, 0, 0);
        }
    }
    EndShake();
}
