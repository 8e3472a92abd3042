#include "support/LevelStepper.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <vector>

#include "engine/GameState.h"
#include "engine/Random.h"
#include "gamedata/Controls.h"
#include "gamedata/Level.h"
#include "gameplay/RuleGlobals.h"
#include "hero/Hero.h"
#include "monsters/RedMonster.h"
#include "support/GameFixtures.h"
#include "support/MonsterFixtures.h"
#include "support/ShippedData.h"

namespace test {

bool CellSet::Add(Cell cell) {
    if (!InLayer(cell) || bits[Index(cell)]) return false;
    bits[Index(cell)] = true;
    ++count;
    return true;
}

struct LevelStepper::Environment {
    GameSounds sounds;
    TestControls controls;
};

namespace {

constexpr double kStep = 1.0;
constexpr int kNever = 1 << 20;
// Longer than any fall that wraps once from the bottom of the level to a floor.
constexpr int kLongestTry = 400;
constexpr int kLongestWalk = 1000;
constexpr int kLongestEntry = 3000;
constexpr int kLongestDrop = 2000;
constexpr unsigned kMonsterSeed = 7;
// The jumps along a floor start this far apart.
constexpr double kJumpSpacing = 10.0;

// Keys held over part of a try: a direction (-1 left, 1 right, 0 none) up to a step.
struct Phase {
    int direction;
    int until;
};

// One way of holding the keys, from the first step of a jump or of a fall off a ledge.
using Try = std::vector<Phase>;

// Jumps from a standing spot, in direction d: straight up; across; a short hop; up and
// then steered over what he rose through.
std::vector<Try> JumpTries() {
    std::vector<Try> tries = {{{0, kNever}}};
    for (int d : {-1, 1}) {
        tries.push_back({{d, kNever}});
        tries.push_back({{d, 8}, {0, kNever}});
        tries.push_back({{d, 16}, {0, kNever}});
        tries.push_back({{0, 12}, {d, kNever}});
        tries.push_back({{0, 24}, {d, kNever}});
    }
    return tries;
}

// Falls off a ledge he walked off in direction d: held on, let go at once or a little
// later, turned back under the ledge.
std::vector<Try> FallTries(int d) {
    return {{{d, kNever}}, {{0, kNever}}, {{d, 8}, {0, kNever}}, {{d, 4}, {-d, kNever}}, {{d, 12}, {-d, kNever}}};
}

int DirectionAt(const Try& keys, int step) {
    for (const Phase& phase : keys)
        if (step < phase.until) return phase.direction;
    return 0;
}

Cell StandingCell(const Hero& hero) {
    return {static_cast<int>(std::floor((hero.FootY - 1.0) / kCellSize)), static_cast<int>(std::floor(hero.posx / kCellSize))};
}

// The cells he might stand in: on a block, or on a slope.
std::vector<Cell> FloorCells(const LevelRecord& level) {
    const auto tile = [&](int r, int c) { return r < 0 ? 1 : level.Tile(r, c); };
    std::vector<Cell> cells;
    for (int r = 0; r < kLevelRows; ++r) {
        for (int c = 0; c < kLevelColumns; ++c) {
            const int t = tile(r, c);
            const bool slope = (t == kDiagLrUp || t == kDiagRlUp) && tile(r - 1, c) == kEmptyCell;
            const bool onBlock = t == kEmptyCell && r + 1 < kLevelRows && level.Tile(r + 1, c) == kBlockCell;
            if (slope || onBlock) cells.push_back({r, c});
        }
    }
    return cells;
}

// Whether a fall can take him out at the bottom: not while every column ends in a
// plain floor on the bottom row or on a stack of blocks standing on it.
bool CanFallOut(const LevelRecord& level) {
    for (int c = 0; c < kLevelColumns; ++c) {
        int r = kLevelRows - 1;
        if (level.Tile(r, c) != kBlockCell) return true;
        while (r > 0 && level.Tile(r - 1, c) == kBlockCell) --r;
        if (r > 0 && level.Tile(r - 1, c) != kEmptyCell) return true;
    }
    return false;
}

// How far sideways an airborne hero can have come by the time he can land in each row,
// if he is held as a try holds him: the feet follow gravity alone until he lands, so
// the times at which they pass a row are known, and the air speed bounds the rest.
class Envelope {
public:
    Envelope(const Hero& hero, const Try& keys, int firstStep, bool fallsOut) : x(hero.posx) {
        double feet = hero.FootY, vy = hero.vy, speed = std::fabs(hero.vx), reach = 0.0;
        const double wrapAt = 2.0 * hero.Height + 570.0;
        if (hero.vx < 0.0) left = true;
        if (hero.vx > 0.0) right = true;
        for (int step = firstStep; step < kLongestTry; ++step) {
            const int d = DirectionAt(keys, step);
            if (d < 0) left = true;
            if (d > 0) right = true;
            speed = d != 0 ? std::max(speed, hero.vx_walk_air) : std::max(0.0, speed - hero.vx_braking);
            reach += speed;
            if (feet > wrapAt) {
                if (!fallsOut) break;
                feet = -10.0;
            }
            const double before = feet;
            if (vy < hero.vy_maxfall) vy = std::min(vy + hero.vy_fall, hero.vy_maxfall);
            feet += vy;
            // A landing needs a floor search (feet between 0 and 539) and a fall onto a
            // floor between the feet before and after the step; a row's floors lie
            // within it or on the row below.
            if (vy <= 0.0 || before >= 539.0 || feet <= 0.0) continue;
            const int top = std::max(0, static_cast<int>(std::floor((before - 1.0) / kCellSize)) - 1);
            const int bottom = std::min(kLevelRows - 1, static_cast<int>(std::floor(feet / kCellSize)));
            for (int r = top; r <= bottom; ++r) farthest[static_cast<std::size_t>(r)] = reach + 1.0;
        }
    }

    bool Covers(Cell cell) const {
        const double d = farthest[static_cast<std::size_t>(cell.first)];
        if (d < 0.0) return false;
        const double left0 = cell.second * kCellSize, right0 = left0 + kCellSize - 1;
        const double low = left ? x - d : x - 1.0, high = right ? x + d : x + 1.0;
        return right0 >= low && left0 <= high;
    }

private:
    double x;
    bool left = false, right = false;
    std::array<double, kLevelRows> farthest = [] {
        std::array<double, kLevelRows> a{};
        a.fill(-1.0);
        return a;
    }();
};

class Search {
public:
    Search(TestControls& controls, const LevelRecord& level, std::vector<Cell> targets)
        : controls(controls), targets(std::move(targets)), fallsOut(CanFallOut(level)) {}

    HeroReach Run(Cell start) {
        Hero hero;
        hero.StartX = start.second * kCellSize;
        hero.StartY = start.first * kCellSize;
        hero.Init();
        for (int i = 0; i < kLongestEntry && bHeroAppearing; ++i) Step(hero, 0, false);
        bHeroAppearing = 0;
        if (!hero.OnGround) return std::move(reach);
        reach.entered = true;
        reach.entryCell = StandingCell(hero);
        WalkFloor(hero, &reach.startFloor);
        WalkLandings();
        // The jumps, from the spot nearest to a floor not stood on yet first; a jump
        // that lands on a new floor has it walked at once, so that later spots find
        // less left to look for.
        std::vector<bool> jumped;
        while (!Unvisited().empty()) {
            jumped.resize(jumpSpots.size(), false);
            const std::size_t i = NearestSpot(jumped);
            if (i == jumpSpots.size()) break;
            jumped[i] = true;
            for (const Try& keys : JumpTries()) {
                Jump(jumpSpots[i], keys);
                WalkLandings();
            }
        }
        return std::move(reach);
    }

private:
    void Hold(int direction, bool jump) {
        const int keys = (direction < 0 ? 1 : 0) | (direction > 0 ? 2 : 0) | (jump ? 4 : 0);
        if (keys == held) return;
        held = keys;
        controls.Hold(ControlKeys.KeyLeft, direction < 0);
        controls.Hold(ControlKeys.KeyRight, direction > 0);
        controls.Hold(ControlKeys.KeyJump, jump);
    }

    void Step(Hero& hero, int direction, bool jump) {
        Hold(direction, jump);
        fStepTime = kStep;
        hero.Update();
        bDrawPass = 0;
        hero.Draw(0, 1);
    }

    // The targets he has not stood in yet.
    const std::vector<Cell>& Unvisited() {
        if (unvisitedAt != reach.spots.Count()) {
            unvisited.clear();
            for (const Cell& cell : targets)
                if (!reach.spots.Has(cell)) unvisited.push_back(cell);
            unvisitedAt = reach.spots.Count();
        }
        return unvisited;
    }

    // The spot not jumped from yet that lies nearest to a target not stood on.
    std::size_t NearestSpot(const std::vector<bool>& jumped) {
        std::size_t best = jumpSpots.size();
        double bestDistance = 0.0;
        for (std::size_t i = 0; i < jumpSpots.size(); ++i) {
            if (jumped[i]) continue;
            const Hero& spot = jumpSpots[i];
            for (const Cell& cell : Unvisited()) {
                const double dx = std::fabs(cell.second * kCellSize + 20 - spot.posx);
                const double dy = std::fabs(cell.first * kCellSize + 40 - spot.FootY);
                const double distance = dx + dy;
                if (best == jumpSpots.size() || distance < bestDistance) {
                    best = i;
                    bestDistance = distance;
                }
            }
        }
        return best;
    }

    bool Promising(const Hero& airborne, const Try& keys, int firstStep) {
        const Envelope envelope(airborne, keys, firstStep, fallsOut);
        for (const Cell& cell : Unvisited())
            if (envelope.Covers(cell)) return true;
        return false;
    }

    void WalkLandings() {
        while (!landings.empty()) {
            const Hero landing = landings.front();
            landings.pop_front();
            if (!reach.spots.Has(StandingCell(landing))) WalkFloor(landing, nullptr);
        }
    }

    // Walks the floor under `landing` to both ends (and off them); the spots along it
    // wait for their jumps.
    void WalkFloor(const Hero& landing, CellSet* floor) {
        jumpSpots.push_back(landing);
        Stand(landing, floor);
        for (int d : {-1, 1}) Walk(landing, d, floor);
    }

    void Stand(const Hero& hero, CellSet* floor) {
        reach.spots.Add(StandingCell(hero));
        if (floor) floor->Add(StandingCell(hero));
    }

    void Walk(const Hero& from, int d, CellSet* floor) {
        Hero hero = from;
        double lastSpot = hero.posx;
        for (int i = 0; i < kLongestWalk; ++i) {
            const Hero before = hero;
            Step(hero, d, false);
            if (!hero.OnGround) {
                jumpSpots.push_back(before);
                for (const Try& keys : FallTries(d))
                    if (Promising(hero, keys, 0)) Fly(hero, keys, 0);
                return;
            }
            Stand(hero, floor);
            if (hero.posx == before.posx) {
                jumpSpots.push_back(hero);
                return;
            }
            if (std::fabs(hero.posx - lastSpot) >= kJumpSpacing) {
                jumpSpots.push_back(hero);
                lastSpot = hero.posx;
            }
        }
    }

    void Jump(const Hero& spot, const Try& keys) {
        Hero hero = spot;
        Step(hero, DirectionAt(keys, 0), true);
        if (hero.OnGround || !Promising(hero, keys, 1)) return;
        Fly(hero, keys, 1);
    }

    // Steps an airborne hero with the keys of the try until he lands.
    void Fly(Hero hero, const Try& keys, int step) {
        for (; step < kLongestTry; ++step) {
            Step(hero, DirectionAt(keys, step), false);
            if (hero.OnGround && !hero.bJumping) {
                if (!reach.spots.Has(StandingCell(hero))) landings.push_back(hero);
                return;
            }
        }
    }

    TestControls& controls;
    std::vector<Cell> targets;
    bool fallsOut;
    std::vector<Cell> unvisited;
    int unvisitedAt = -1;
    int held = -1;
    HeroReach reach;
    std::deque<Hero> landings;
    std::vector<Hero> jumpSpots;
};

}  // namespace

LevelStepper::LevelStepper() {
    {
        RunFolder run;
        LoadShippedHeroSettings();
        LoadShippedRecords();
    }
    environment = std::make_unique<Environment>();
    bDemoMode = 0;
}

LevelStepper::~LevelStepper() {
    environment.reset();
    fStepTime = 0.0;
    bHeroAppearing = 0;
    Level = TileGrid{};
    ObjectGrid = LayerGrid{};
    MarkerGrid = LayerGrid{};
    LevelEndPoints.clear();
    BonusBoxPoints.clear();
}

HeroReach LevelStepper::FindHeroReach(const LevelRecord& level) { return FindHeroReach(level, FloorCells(level)); }

HeroReach LevelStepper::FindHeroReach(const LevelRecord& level, const std::vector<Cell>& targets) {
    SetLevel(level);
    Cell start{-1, -1};
    for (int r = 0; r < kLevelRows; ++r)
        for (int c = 0; c < kLevelColumns; ++c)
            if (level.Object(r, c) == 5) start = {r, c};
    if (start.first < 0) return {};
    Search search(environment->controls, level, targets);
    HeroReach reach = search.Run(start);
    environment->controls.ReleaseKeys();
    return reach;
}

std::optional<Cell> LevelStepper::MonsterLanding(const LevelRecord& level, Cell cell) {
    SetLevel(level);
    GameSrand(kMonsterSeed);
    nClimbingMonsters = 0;
    RedMonster red(cell.second * kCellSize + 20.0, cell.first * kCellSize + 40.0, 1, 0, 0);
    red.Init();
    for (int step = 0; step < kLongestDrop; ++step) {
        if (red.bArrived && red.OnGround)
            return Cell{static_cast<int>(std::floor((red.FootY - 1.0) / kCellSize)),
                        static_cast<int>(std::floor(red.posx / kCellSize))};
        // As the game steps a monster: the hero's place (far off), vx zeroed, the step,
        // then the animate pass.
        fStepTime = kStep;
        red.HeroX = red.HeroY = 0.0;
        red.HeroColumn = red.HeroRow = 0;
        red.vx = 0.0;
        red.Update();
        bDrawPass = 0;
        red.Draw();
    }
    return std::nullopt;
}

}  // namespace test
