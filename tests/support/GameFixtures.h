#pragma once
// What the game's play needs around it in a test: the sound objects, input devices
// that read test states, the hero's records from the shipped settings, and level grids
// written as text in the level sources' format.

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "engine/Sound.h"
#include "gamedata/LevelRecord.h"
#include "gamedata/World.h"
#include "gameplay/Game.h"
#include "hero/Hero.h"
#include "monsters/Monster.h"
#include "platform/input.h"
#include "platform/types.h"
#include "support/DrawingDevice.h"
#include "support/ShippedData.h"

namespace test {

// The music object and the 70 effects, made as start-up makes them (silent where the
// files are missing), and deleted again.
class GameSounds {
public:
    GameSounds();
    ~GameSounds();
    GameSounds(const GameSounds&) = delete;
    GameSounds& operator=(const GameSounds&) = delete;
};

// Which effects the play since its making started: it forgets the plays before it. A
// level reset, which stops every sound, forgets them too.
class PlayedSounds {
public:
    PlayedSounds();
    // Some play of the effect started (whether or not it still sounds).
    bool Played(const Sound* effect) const;
    // How many of `effects` were played.
    int CountPlayed(std::initializer_list<Sound*> effects) const;
};

// The keyboard, and a controller when asked for, reading states the test sets.
class TestControls {
public:
    explicit TestControls(bool withController = false);
    ~TestControls();
    TestControls(const TestControls&) = delete;
    TestControls& operator=(const TestControls&) = delete;

    // A controller joins the keyboard (its state all at rest until set).
    void AttachController();
    void Hold(int keyCode, bool down = true);
    void ReleaseKeys();
    void SetController(const platform::JoystickState& state);
};

// Reads the shipped Hero.ini, Controls.ini and the other parameter files (the run
// folder must be the working directory), and the hero's animation records without
// their pictures.
void LoadShippedHeroSettings();

// Sets Level, ObjectGrid and MarkerGrid from 14 rows of text, top row first, each "tiles
// objects" or "tiles objects markers" with the characters of data/levels/README.md; a
// row may leave out the objects. Then the level's point lists.
void SetLevel(const std::vector<std::string>& rows);
// The same from a level of a pack.
void SetLevel(const LevelRecord& record);

// The program's log written to a file of its own while this lives.
class ScopedLog {
public:
    ScopedLog();
    ~ScopedLog();
    ScopedLog(const ScopedLog&) = delete;
    ScopedLog& operator=(const ScopedLog&) = delete;

    std::string Text() const;

private:
    std::string path;
};

// The hero alone on a level, with the shipped settings, the sounds and test controls;
// stepped the way the game steps him.
class HeroLevelTest : public ::testing::Test {
protected:
    HeroLevelTest();
    ~HeroLevelTest() override;

    // Sets the level and makes a fresh hero, who enters towards the level's '@' cell
    // (or the given start cell's top-left corner when the level has none).
    void Enter(const std::vector<std::string>& rows);
    void EnterAt(const std::vector<std::string>& rows, int startX, int startY);
    // One time step: Update, then the animate pass.
    void Step(double dt);
    // One frame of game time, cut into steps as the game cuts it.
    void Frame(double frameTime);
    // Frames of `frameTime` until the entry flight is over; false after too many.
    bool Land(double frameTime = 1.0);

    RunFolder run;
    GameSounds sounds;
    TestControls controls;
    std::unique_ptr<Hero> hero;
};

// A game on the shipped data, on the software renderer's device, its generator seeded
// from a clock the test holds still; the level is a floor with the hero's start at
// column 4 of the bottom row until the test sets another.
class GameOnShippedData : public ::testing::Test {
protected:
    static constexpr DWORD kClock = 123456;

    GameOnShippedData();
    ~GameOnShippedData() override;

    // Frames of game time, each stepped by the game.
    void Frames(int count, double frameTime = 1.0);
    // Frames of 1.0 until `done` holds; false after `limit`.
    bool FramesUntil(const std::function<bool()>& done, int limit = 3000);
    // Frames until the hero has landed from his entry.
    void Land();
    // Frames until the hero has landed and every monster has dropped in and landed.
    void Arrive();
    // The monster frozen full: a big snowball, two frames on.
    void Freeze(Monster& monster);

    RunFolder run;
    GameSounds sounds;
    TestControls controls;
    std::unique_ptr<DrawingDevice> device = std::make_unique<DrawingDevice>();
    Game game;
};

// The game drawn over a world's scenery, as the game frame draws them, to be compared
// with the scenery alone. Set POMKA_FRAMES_DIR to a folder to keep frames there as
// pictures (.tga) to look at.
class GameOverScenery : public GameOnShippedData {
protected:
    // The scenery, then the game when asked; the scenery's own animations stand still,
    // so two frames in a row differ only by the game.
    std::vector<std::uint32_t> Render(bool withGame);
    void Keep(const std::vector<std::uint32_t>& frame, const std::string& name);
    // Pixels of the square of `radius` about (x, y) that differ between the two frames.
    static int ChangedAround(const std::vector<std::uint32_t>& scenery, const std::vector<std::uint32_t>& frame, int x,
                             int y, int radius);

    World world;
};

}  // namespace test
