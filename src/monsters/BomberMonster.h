#pragma once
// The bomber (kind 6) runs and jumps like the dog, without its stands, and plants bombs:
// once its timer has run out and two floor cells with free space above lie ahead, it
// stops, sets a bomb down (SetBomb, with BombDrop ahead of it) and, when both have
// played, raises bBombRequest for the game, which lays the bomb and counts them. No
// bomb is planted while more than two are on the field. Its variants: the plain bomber,
// the hunter (codes 26, 27), the hunter that hops low walls (42, 43) and the hunting
// wanderer (40, 41).

#include "monsters/JumpingRunner.h"

class BomberMonster : public JumpingRunner {
public:
    // Draws RunDelay, then SetBombDelay.
    BomberMonster(double x, double y, int facing, int hunter, int wallHops, int wanderer);

    // Copies Monster_Bomber.ini's keys and records, then drops in from above its cell.
    HRESULT Init() override;

    int bWallHops;
    int bSettingBomb = 0;  // the SetBomb and BombDrop animations play
    int bBombSpot = 0;  // two floor cells with free space lie ahead
    double SetBombDelay;  // below 0, it plants at the next good spot
    AnimPair SetBomb, BombDrop;

protected:
    bool Busy() const override { return bSettingBomb != 0; }
    bool HoldsAction() const override { return bSettingBomb != 0; }
    int WandererClimbs() const override;
    bool TossesCoin() const override { return OnGround && !bJumping; }
    bool CountsWallClimbs() const override { return true; }
    void OnSnowballHit() override;
    void RunTimers(double dt) override;
    void ReactToWall() override;
    void EndActions() override;
    bool DrawAction(double dt) override;

private:
    void PlantWhenReady();
    bool GoodBombSpot() const;
};
