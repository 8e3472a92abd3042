#pragma once
// The abstract base of every object of a level, and of the world, the in-game
// interface, the game, the particle manager and the game resources. Through its bases
// every object can draw, load and emit particles (ParticleEmitter) and test rectangles
// (Collider).
//
// Owners create objects with new, call Init once the object is in its list, then once
// per time step Update and the animate pass of Draw, and once per frame the render
// pass of Draw; an object whose bFinished is set is taken out and deleted.

#include "engine/Collider.h"
#include "engine/ParticleEmitter.h"
#include "platform/types.h"

class GameObject : public ParticleEmitter, public Collider {
public:
    // Copies the kind's parameter block and animation records, or loads what the object
    // needs: 0 or E_FAIL.
    virtual HRESULT Init() = 0;
    // One time step of length fStepTime.
    virtual void Update() = 0;
    // Two passes, told apart by bDrawPass. The animate pass (0), after every time step,
    // only advances the animations: DrawAnimation with dt fStepTime and draw 0. The
    // render pass (1), once a frame inside the scene, draws the current frames and
    // advances nothing: dt 0 and draw 1.
    virtual void Draw() = 0;

    // Owners hold their objects through base pointers and delete them through these.
    virtual ~GameObject() = default;

    // The code of cell (column, row) of the level's block grid: 0 empty, 1 block, 2 to 5
    // the diagonal blocks; 1 for the border and anywhere outside the 20 x 14 playfield.
    // Every floor, wall and ceiling probe rests on it. Defined with the level grids.
    unsigned GetBlock(int column, int row) const;

    int Height = 0;  // sprite height from the kind's settings
    double vx = 0.0;  // pixels per time unit
    double vy = 0.0;
    int CollideRect_Width = 0;
    int CollideRect_Height = 0;
    RECT CollideRect;  // recomputed by the object after each move
    int Direction = 0;  // 1 right, 0 left
    double posx = 0.0;  // pixels
    double posy = 0.0;
    int column = 0;  // cell of the 40-pixel grid
    int row = 0;
    int bActionAnim = 0;  // a one-shot action animation is running
    int GroundType = 0;   // 0 flat ground, 1 and 2 the two slope kinds
    int OnGround = 0;
    double HeroX = 0.0;  // the hero's position and cell, copied in by the game each step
    double HeroY = 0.0;
    int HeroColumn = 0;
    int HeroRow = 0;
    int bFacingLeft = 0;
    int bFinished = 0;  // the owner takes the object out after its Update
};
