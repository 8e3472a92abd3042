#pragma once
// The dog (kind 2), the jumping runner itself: besides the runner's ways it stops to
// stand after half of its landings off the hero's row, and it turns to face the hero
// when it lands on his row. Its variants are the runner's: the plain dog, the hunter
// (codes 16, 17) and the hunting wanderer (38, 39).

#include "monsters/JumpingRunner.h"

class DogMonster : public JumpingRunner {
public:
    DogMonster(double x, double y, int facing, int hunter, int wanderer);

    // Copies Monster_Dog.ini's keys and records, then drops in from above its cell.
    HRESULT Init() override;

    int bStanding = 0;  // the Stand animation plays
    AnimPair Stand;

protected:
    bool Busy() const override { return bStanding != 0; }
    bool HoldsAction() const override { return bStanding != 0; }
    void EndActions() override;
    void Landed() override;
    bool DrawAction(double dt) override;
};
