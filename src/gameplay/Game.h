#pragma once
// The game: the object that plays a level. It owns everything a game creates: the game
// resources, the hero, his falling body after a death, the particle manager, the bosses,
// the hurry-up clock and one typed list for every other kind of level object. It starts
// a game (Init), builds each level from its object layer (GameLevel.cpp), steps a level
// frame by frame in a fixed rule order (GameStep.cpp), draws the level's objects in
// layer order and releases everything when the game ends.
//
// The objects are made with new, appended and Init-ed at once (score popups and hint
// letters get no Init); a rule that takes one out of its list deletes it; ResetLevel and
// ReleaseAll delete whatever remains. The scenery is g_World's: the World part of the
// game is only its base.

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/FrameTimer.h"
#include "gamedata/World.h"
#include "gameplay/ObjectList.h"

class GameResources;
class Hero;
class DyingHero;
class Snowball;
class Monster;
class KnockedMonster;
class BossMonsterFly;
class BossBag;
class BossTeapot;
class BossBalloon;
class BossMask;
class Clock;
class Ghost;
class Bonus;
class ScorePopup;
class BonusBox;
class HintLetter;
class Fireball;
class FireSplinter;
class Bubbleball;
class TornadoBullet;
class BomberBomb;
class BossMonsterBomb;
class ParticleManager;

// A hint that has to wait while another one is on the screen.
struct QueuedHint {
    std::string Text;
    double x = 0.0;
    double y = 0.0;
};

// Entries of Game::MonsterKindLoaded: the seven monster kinds, then the four bosses.
namespace LoadedKind {
inline constexpr int BossBag = 7;
inline constexpr int BossTeapot = 8;
inline constexpr int BossBalloon = 9;
inline constexpr int BossMask = 10;
inline constexpr int Count = 11;
}  // namespace LoadedKind

// The lengths of a frame's steps, kept in place: every frame cuts its time.
struct FrameSteps {
    std::array<double, static_cast<std::size_t>(kMaxFrameTime) + 1> lengths{};
    std::size_t count = 0;

    std::size_t size() const { return count; }
    double operator[](std::size_t i) const { return lengths[i]; }
    const double* begin() const { return lengths.data(); }
    const double* end() const { return lengths.data() + count; }
};

// The shell's step to the next track of the gameplay music, forced or only once the
// playing one has ended. The menu keeps the music list, so the shell sets this at
// start-up; while it is null a level plays no new track.
using NextMusicHook = void (*)(bool force);
extern NextMusicHook pfnPlayNextMusic;

// The frame's game time cut into steps of 1.0 and one last step of the rest: 0 gives
// one step of 0 (a paused frame still runs every rule), 2.0 gives 1.0 and 1.0. A frame
// is never longer than the timer's largest, so never more than six steps.
FrameSteps CutFrameIntoSteps(double frameTime);

class Game : public World {
public:
    // What a boss is worth once it is done.
    static constexpr int kBossKillPoints = 50000;

    Game();
    ~Game() override;
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    // A new game: seeds the generator, loads the resources, makes the hero and sets up
    // the first level from the global grids. 0, or the first failed load's result (its
    // error box shown); the game is playable either way.
    HRESULT Init() override;
    // One frame of play.
    void Update() override;
    // The typed cheat words (or their one-key codes with the debug setting on), each
    // tested once a frame before the frame's steps, paused or not.
    void CheckDebugCheats();
    // The render pass, once a frame, in layer order.
    void Draw() override;

    // The next level, a new pack or a restart: every object of the level goes and the
    // level is built again from the grids; the hero, score, lives, power-ups and rule
    // counters stay.
    void ResetLevel();
    // The end of a game: everything the game made is released and deleted.
    void ReleaseAll();
    // Loads the monster resources the object layer needs and releases those it does
    // not, keeping what two levels in a row share. 0, or the first failed load's result.
    HRESULT LoadLevelMonsterKinds();
    // The clock, monsters and boss of the object layer, the hero's entry and the music.
    void PopulateLevel();

    // What the hero's contact with the other objects does in this step: the live
    // monsters, shots, bombs, bosses, the clock and the ghosts kill a vulnerable hero
    // (not blinking, not on his entry flight, not in god mode). Only while the level
    // is not ending and the hero lives outside a snowball.
    void CheckHeroDeath();
    // The hero dies: one life less, and his body is thrown up to fall off the screen.
    // A hero whose body is still falling does not die again.
    void KillHero();

    // The y at which a score popup for an object at `y` is placed: the popups made close
    // together alternate 16 above, 16 below and level with their objects.
    double PlacePopupY(double y);
    // Levels until the next God bonus: God_MinFreq to God_MaxFreq of Bonus.ini.
    static int DrawGodInterval();
    // Where a bonus box comes down: one of the level's bonus-box points, drawn from the
    // generator; null, drawing nothing, when the level has none.
    static const GridPoint* PickBonusBoxPoint();

    // The snowball rules, each once a step in its place of the step (GameSnowballs.cpp,
    // GamePushing.cpp, GameRolling.cpp, the bumps in GameMonsters.cpp). Every thrown
    // snowball flies and freezes the first monster whose box holds its centre; a
    // monster frozen full is a big snowball.
    void UpdateSnowballs();
    // Whether the hero pushes a big snowball at rest: he walks into one he touches (its
    // box widened by 2 px a side), or one in the air touches him.
    void CheckHeroPush();
    // Walking monsters that meet turn away from each other; every monster starts the
    // step without sideways speed.
    void CheckMonsterBumps();
    // The big snowballs at rest that the hero pushes, with the rows they touch, those
    // that overlap drifting apart and those held on a slope, his load; then the rolling
    // snowballs that set resting ones rolling.
    void UpdateRollingSnowballs();
    // Every monster a rolling snowball touches is knocked out, for the snowball's score,
    // and flies off as a KnockedMonster; so is every monster marked otherwise.
    void CheckRollingSnowballHits();
    // Points to the score, with their popup at the object at (x, y) placed by the popup
    // rule.
    void AwardPoints(int points, double x, double y);

    // The boss fight (GameBosses.cpp, and one file a boss: GameBossBag.cpp,
    // GameBossTeapot.cpp, GameBossBalloon.cpp, GameBossMask.cpp). Each handler steps its
    // boss when there is one, makes the objects it asks for (thrown minions, fireballs,
    // bubble balls, flying pieces, puffs of steam) and, when it is done, bursts it,
    // deletes it and scores 50000 (the masks burst one by one as they fall apart).
    void UpdateBossBag();
    void UpdateBossTeapot();
    void UpdateBossBalloon();
    void UpdateBossMask();
    // Every rolling big snowball whose centre is in a boss's box takes one of its lives
    // and is worn out at once.
    void CheckBossHits();
    // A minion thrown from (x, y) at (vx, vy).
    void ThrowMinion(double x, double y, double vx, double vy);
    // Whether the hero's point lies in a thrown minion.
    bool ThrownMinionKills(const POINT& point) const;

    // Bonuses and scores (GameBonuses.cpp). What a knocked monster leaves where it
    // lands, at (x, y) on the ground: mostly a treat of the world, every third to sixth
    // drop a power-up, and once in some levels the God bonus.
    void DropBonus(double x, double y);
    // Steps the bonuses and applies the one the hero touches while it is fully grown.
    void UpdateBonuses();
    // Steps the bonus boxes and drops one in when the level counts and time are due.
    void UpdateBonusBoxes();
    // A landed bonus box hit by a snowball bursts into its pieces and a power-up, and
    // the drops' count to the next power-up goes on as it was.
    void HitBonusBox(BonusBox& box);
    // A popup at the object at (x, y), placed by the popup rule.
    void ShowScorePopup(std::string text, double x, double y);

    // Hints (GameHints.cpp). The text flies in as letters centred on (x, y), which burst
    // after `delay`; while another hint is on the screen it waits in the queue.
    void ShowHint(const std::string& text, double x, double y, int delay);
    // Shows the waiting hints in order as soon as the screen is free of letters.
    void UpdateHintQueue();
    // On the first level of the game, once a level: how to kick a big snowball.
    void ShowFirstSnowballHint();
    // The Boss hint, once for each boss of the level, once the hero has entered.
    void ShowBossHints();

    // Bursts (GameBursts.cpp): what breaks at (x, y) becomes particles of the effect
    // lists. A dead boss falls into the pieces of its picture and two showers of ice
    // splinters; the mask boss one mask at a time (side 0 left, 1 right, any other
    // only the splinters).
    void BurstBossBag(double x, double y);
    void BurstBossTeapot(double x, double y);
    void BurstBossBalloon(double x, double y);
    void BurstBossMask(double x, double y, int side);
    // A big snowball worn out by its wall hits: nine pieces and two showers.
    void BurstBigSnowball(double x, double y);
    // A landed bonus box hit by a snowball: the nine pieces of the world's box.
    void BurstBonusBox(double x, double y);
    // A knocked monster at the end of its flight: three groups of ice splinters.
    void BurstIceSplinters(double x, double y);
    // The dying hero: three rings of eight stars swinging out and back.
    void BurstDeathStars(double x, double y);
    // A fireball done on the screen: a flash and eight fire splinters. A bubble ball:
    // 18 big and 24 small bubbles swirling out.
    void BurstFireball(double x, double y);
    void BurstBubbleball(double x, double y);

    // The monsters' shots (GameShots.cpp): the tornadoes' shots and their bullets; the
    // green monsters' spit requests, the fireballs and their splinters; the bubble balls.
    void UpdateTornadoBullets();
    void UpdateMonsterShots();
    void UpdateBubbleballs();
    // Whether the hero's box touches a fireball, a bubble ball or a tornado's bullet: any
    // of them kills him.
    bool HeroTouchesShots() const;

    // The first stage of a bomber's bomb: five or six splinters fanned out upwards.
    void ExplodeBomberBomb(double x, double y);
    // The same for a boss minion's bomb.
    void ExplodeBossBomb(double x, double y);

    // Whether the hero's point lies in the clock or a ghost that is not leaving.
    bool ClockOrGhostKills(const POINT& point) const;
    // Whether the hero's box touches a lit bomber's bomb.
    bool BomberBombKills(const RECT& heroBox) const;

    std::unique_ptr<GameResources> pResources;
    std::unique_ptr<Hero> pHero;
    OwnedObject<DyingHero> pDyingHero;
    ObjectList<Snowball> Snowballs;
    ObjectList<Monster> Monsters;  // every live monster, the boss minions included
    ObjectList<KnockedMonster> KnockedMonsters;
    ObjectList<BossMonsterFly> FlyingBossMonsters;  // thrown minions still in the air
    OwnedObject<BossBag> pBossBag;
    OwnedObject<BossTeapot> pBossTeapot;
    OwnedObject<BossBalloon> pBossBalloon;
    OwnedObject<BossMask> pBossMask;
    OwnedObject<Clock> pClock;
    ObjectList<Ghost> Ghosts;
    ObjectList<Bonus> Bonuses;
    ObjectList<ScorePopup> ScorePopups;
    ObjectList<BonusBox> BonusBoxes;
    ObjectList<HintLetter> HintLetters;
    std::vector<QueuedHint> HintQueue;
    ObjectList<Fireball> Fireballs;
    ObjectList<FireSplinter> FireSplinters;
    ObjectList<Bubbleball> Bubbleballs;
    ObjectList<TornadoBullet> TornadoBullets;
    ObjectList<BomberBomb> BomberBombs;
    ObjectList<BossMonsterBomb> BossBombs;
    OwnedObject<ParticleManager> pParticleManager;
    std::array<int, LoadedKind::Count> MonsterKindLoaded{};
    int PopupOffset = 0;

    // Whether the previous level of the run had a boss: -1 until the first level is
    // populated, and kept from game to game.
    int bPrevLevelWasBoss = -1;
    // The boss minions' pictures, loaded while any boss is.
    int bMinionKindLoaded = 0;

private:
    // One time step of the rules, then the animate pass.
    void RunStep(double length);
    void UpdateDyingHero();
    // The monsters' side of a step (GameMonsters.cpp).
    void CountClimbingMonsters();
    // The clock and its ghosts (GameHurryUp.cpp).
    void UpdateGhosts();
    void UpdateClock();
    void SendGhostsAway();
    void SendClockAndGhostsAway();
    // The bombs (GameBombs.cpp): the bombers' requests planted, the count kept, the
    // bombs stepped, each stage's blast made and the finished bombs removed.
    void UpdateBomberBombs();
    // A boss minion's request turns it into a bomb where it stands; the bombs burn and
    // explode like the bombers'.
    void UpdateBossBombs();
    // Whether the hero's box touches a boss minion's bomb, lit or not.
    bool BossBombKills(const RECT& heroBox) const;
    // Steps every monster; the one monster left is told it is the last.
    void StepMonsters();
    void BlockHeroWithSnowballs();
    // The hero's fire request kicks the first big snowball at rest on the ground that he
    // touches, or else throws a snowball.
    void TakeThrowRequest();
    // The bonus the hero touched: its effect, points, popup and sound.
    void TakeBonus(Bonus& bonus);
    void EnterGodMode(const Bonus& bonus);
    bool KickSnowball();
    void ThrowSnowball();
    // The freezing of the first monster the snowball hits, for 10 points while it is
    // not yet a big snowball.
    void HitMonstersWith(Snowball& snowball);
    // The clock and the ghosts take a snowball that flies into them, for points only.
    void HitClockAndGhostsWith(Snowball& snowball);
    // The points of a snowball hit.
    void ScoreHit(const Snowball& snowball);
    // The first landed bonus box the snowball hits bursts, and the snowball with it.
    void HitBonusBoxesWith(Snowball& snowball);
    // The pushing phases of UpdateRollingSnowballs, in their order.
    void TouchSnowballs();
    void SpreadAlongRows();
    void SeparateSnowballs();
    void HoldOnSlopes();
    void ShareLoad();
    // The rolling phase: a rolling snowball that meets one at rest bounces back and
    // sends it rolling the other way.
    void RollIntoSnowballs();
    void KnockOutMarkedMonsters();
    // Knocked monsters that have finished leave their bonus and burst into ice
    // splinters; the others fly on.
    void UpdateKnockedMonsters();
    // The boss minions' side of a step (GameBosses.cpp): those that walked off the
    // bottom floor go; the thrown ones that landed become walkers, one for each boss of
    // the level, and the others fly on.
    void RemoveWalkedOffMinions();
    void LandThrownMinions();
    // What a snowball that hits no monster scores on the bosses.
    void HitBossesWith(Snowball& snowball);
    // Whether the hero's point lies in a live boss.
    bool BossKills(const POINT& point) const;
    // A dead boss's points and its explosion.
    void ScoreBossKill();
    // The common part of a boss hit by the rolling snowball s: it is worn out, the life
    // bar blinks, the boss loses a life.
    void HitBoss(Monster& s, int& life);
    // The hits of the bag and of the teapot, in their files.
    void HitBossBag(Monster& s);
    void HitBossTeapot(Monster& s);
    // The balloon's box; each mask's while it is not frozen, its hits counted down to
    // its freezing.
    void HitBossBalloon(Monster& s);
    void HitBossMask(Monster& s);
    // The hero's place and cell, copied into a boss before its step.
    void TellWhereTheHeroIs(GameObject& boss) const;
    // The bag's fireballs rain down; the teapot's steam puffs and its pieces fly off.
    void RainFire();
    void PuffSteam();
    void FlyTeapotPieces();
    // Big snowballs worn out by their wall hits burst, throwing out a rider.
    void BurstWornOutSnowballs();
    // The hero's push speed: his walking speed, or his running speed with the Speed
    // bonus.
    double PushSpeed() const;
    // A big snowball's box widened sideways as far as the hero's kick and push reach.
    static RECT KickReach(RECT box);
    void AwardLevelClearBonus();
    void CheckLevelEnd();
    void AnimatePass();
    // Deletes every object of the level, in the order of the lists.
    void DeleteLevelObjects();
};
