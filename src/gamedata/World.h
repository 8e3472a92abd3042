#pragma once
// The scenery of a level: a far background scrolling sideways, the near background
// (800x560) over it, two layers of ambient bubbles around the near background (rising
// bubbles in worlds 1 and 2, falling flakes in worlds 3 and 4), and the level's blocks,
// auto-tiled. The pictures come from the folder of the current world, nWorld 0 to 3 being
// folder 1 to 4 under Data\Game\Worlds.
//
// The scenery lives in the one instance g_World. The in-game interface and the game
// derive from World for its operations; their own copies of the scenery stay empty.

#include <array>
#include <memory>
#include <vector>

#include "engine/GameObject.h"
#include "engine/SpriteDrawer.h"
#include "engine/Texture.h"
#include "gamedata/Level.h"
#include "platform/types.h"

// Where the far background is, in pixels: 0 at start, kept across levels.
extern double fWorldScroll;

// One ambient particle, drawn centred on (x + Wobble, y).
class Bubble : public SpriteDrawer {
public:
    // Draws the tint and the corner it goes to from the game's generator.
    Bubble(double x, double y, double Scale, double MaxScale, double vx, double vy, double ScaleSpeed,
           double WobbleAmplitude, double WobblePhase, double WobbleSpeed, const AnimParams& Anim);

    // Once per frame: drift, wobble, grow, and now and then blink.
    void Update();
    void Draw(const TextureSet& textures);

    double x = 0.0;
    double y = 0.0;
    double Scale = 0.0;
    double MaxScale = 1.0;
    double vx = 0.0;  // pixels per time unit
    double vy = 0.0;
    double ScaleSpeed = 0.0;
    double WobbleAmplitude = 0.0;  // pixels
    double WobblePhase = 0.0;
    double WobbleSpeed = 0.0;
    double Wobble = 0.0;  // the current sideways offset, pixels
    // Top-left, top-right, bottom-right, bottom-left.
    std::array<DWORD, 4> CornerColours = {0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF};
    int bFlipX = 0;
    int bUpsideDown = 0;
    AnimParams Anim;
    int bBlinking = 0;
    double BlinkDelay = 0.0;  // time units until the next blink
};

using BubbleLayer = std::vector<std::unique_ptr<Bubble>>;

class World : public GameObject {
public:
    World();
    ~World() override;
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // Loads the scenery of world nWorld, then the level start and the bubbles. 0, or
    // E_FAIL at the first picture or record that does not load (its error box shown),
    // keeping what loaded for Release. A world outside 0 to 3 loads nothing.
    HRESULT Init() override;
    // The bubbles of both layers.
    void Update() override;
    // The whole scenery, once a frame.
    void Draw() override;

    // The world's part of a level start: the rule counters, the block tiles and the
    // level's point lists. Level and MarkerGrid must hold the new level.
    void Reset();
    // Frees every picture and every bubble; safe to repeat.
    void Release();

    // Writes a playfield cell and re-tiles it and its four neighbours; a cell outside
    // the playfield is left alone.
    void SetBlock(int column, int row, unsigned value);
    void UpdateBlockType(int column, int row);
    void UpdateAllBlockTypes();

    void InitBubbles();
    void SpawnBubble(BubbleLayer& layer);
    void UpdateBubbles(BubbleLayer& layer);

    std::vector<Texture*> TextureList;  // what Init loaded, for Release
    std::vector<TextureSet*> TextureSetList;
    POINT ptCursor;
    std::array<Texture, 2> BackGround1;  // the left and right 512x512 halves of the far background
    Texture BackGround2;
    std::array<Texture, 16> BlockTiles;  // by auto-tile index
    Texture DiagBlock_rl_up;
    Texture DiagBlock_lr_up;
    Texture DiagBlock_rl_down;
    Texture DiagBlock_lr_down;
    TextureSet BubbleTextures;
    AnimParams BubbleAnim;  // every new bubble starts from a copy
    BubbleLayer BackBubbles;   // behind the near background
    BubbleLayer FrontBubbles;  // in front of it
    BubbleLayer SpareBubbles;  // bubbles that left the screen, made again as new ones
    BlockTypeGrid BlockType;

private:
    // One texture of the world's folder: loaded, then listed for Release.
    HRESULT LoadWorldTexture(Texture& texture, const char* file, const RECT* part);
};
