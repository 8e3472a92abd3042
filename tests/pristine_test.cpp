// The reset every test ends with (support/Pristine.h): it knows every global the game
// declares, and it puts values back and tears resources down.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <string>

#include "app/Singletons.h"
#include "engine/GameState.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "gamedata/Level.h"
#include "gamedata/Parameters.h"
#include "gameplay/RuleGlobals.h"
#include "platform/clock.h"
#include "platform/video.h"
#include "platform/window.h"
#include "support/Pristine.h"
#include "support/Scratch.h"

namespace fs = std::filesystem;

namespace {

// The names of the globals the headers under src declare `extern`, constants left out.
std::set<std::string> DeclaredGlobals() {
    // Stopping at a parenthesis or a quote leaves out function declarations and extern "C".
    // Matching works line by line, so a declaration has to stand on one line to be found.
    const std::regex declaration(R"(^\s*extern\s+([^;("]*);)");
    // Takes the last identifier before the end, skipping one array bound: "int Foo[10]" yields
    // Foo.
    const std::regex name(R"(([A-Za-z_]\w*)\s*(\[[^\]]*\])?\s*$)");
    std::set<std::string> names;
    for (const auto& entry : fs::recursive_directory_iterator(fs::path(POMKA_SOURCE_DIR) / "src")) {
        if (entry.path().extension() != ".h") continue;
        std::ifstream in(entry.path());
        for (std::string line; std::getline(in, line);) {
            std::smatch m;
            if (!std::regex_search(line, m, declaration)) continue;
            const std::string text = m[1];
            // A declaration with a star is kept despite its leading const, because in "const char*
            // p" the pointer itself can still change.
            if (text.rfind("const ", 0) == 0 && text.find('*') == std::string::npos) continue;
            std::smatch n;
            if (std::regex_search(text, n, name)) names.insert(n[1]);
        }
    }
    return names;
}

TEST(PristineTest, EveryGlobalOfTheGameIsReset) {
    const std::set<std::string> declared = DeclaredGlobals();
    // With an empty set the first loop below would pass without checking anything, so a wrong
    // source path has to fail here.
    ASSERT_GT(declared.size(), 200u) << "the headers were not found under " << POMKA_SOURCE_DIR;
    const std::vector<std::string> list = test::PristineGlobalNames();
    const std::set<std::string> known(list.begin(), list.end());
    EXPECT_EQ(known.size(), list.size()) << "a global is listed twice";
    // The comparison runs both ways: this loop catches a global missing from the reset, the next
    // one a stale entry in its list.
    for (const std::string& global : declared)
        EXPECT_TRUE(known.contains(global)) << global << " is not reset between tests: add it in support/Pristine.cpp";
    for (const std::string& global : known)
        EXPECT_TRUE(declared.contains(global)) << global << " is reset but no header declares it";
}

TEST(PristineTest, ValuesGoBackAndResourcesAreTornDown) {
    const fs::path start = fs::current_path();
    // Read from the running state instead of written as a number, so the test holds whatever value
    // nLives starts with.
    const int pristineLives = nLives;
    const test::ScratchDir scratch;  // the working directory until the reset
    nGameMode = 1;
    bDemoMode = 1;
    nLives = pristineLives + 7;
    nDropsToPowerUp = 5;
    HeroParams.Height = 99;
    HintTexts.Boss = "boss";
    Level.At(3, 4) = 1;
    LevelEndPoints.push_back(GridPoint{});
    GameSrand(42);
    platform::UseTestClock(1234);
    // Has to come before the InitD3D call below, which goes through g_D3D.
    CreateSingletons();
    pLog = new Log("pristine.log");
    hMainWnd = platform::CreateAppWindow("pristine test", nullptr, false, 0, 0, 800, 600);
    ASSERT_NE(hMainWnd, nullptr);
    ASSERT_EQ(g_D3D->InitD3D(800, 600, 32, 0), S_OK);

    test::RestorePristineState();

    EXPECT_EQ(nGameMode, 0);
    EXPECT_EQ(bDemoMode, 0);
    EXPECT_EQ(nLives, pristineLives);
    EXPECT_EQ(nDropsToPowerUp, 0);
    EXPECT_EQ(HeroParams.Height, 0);
    EXPECT_EQ(HintTexts.Boss, "");
    EXPECT_EQ(Level.At(3, 4), 0);
    EXPECT_TRUE(LevelEndPoints.empty());
    EXPECT_FALSE(platform::IsTestClock());
    EXPECT_FALSE(g_Game);
    EXPECT_FALSE(g_D3D);
    EXPECT_EQ(pLog, nullptr);
    EXPECT_EQ(pd3dDevice, nullptr);
    EXPECT_EQ(pD3D, nullptr);
    EXPECT_EQ(hMainWnd, nullptr);
    EXPECT_EQ(platform::VideoShares(), 0);
    // The reset must leave the scratch folder by itself, as scratch is still in scope here.
    EXPECT_EQ(fs::current_path(), start);
    // Seed 1 is expected to give the same sequence as a generator that was never seeded, so its
    // first number serves as the reference after the reset.
    GameSrand(1);
    const int first = GameRand();
    test::RestorePristineState();
    EXPECT_EQ(GameRand(), first) << "the generator starts its unseeded sequence again";
}

// The menu's packs save the player data into the working directory when they go.
TEST(PristineTest, TheTeardownWritesNothingWhereTheTestLeftOff) {
    const test::ScratchDir leftOff;
    // Without a Data folder the packs would write nothing anyway, and the test would prove
    // nothing.
    fs::create_directories("Data");
    CreateSingletons();
    // Once the file from construction is gone, one found at the end can only come from the
    // teardown.
    fs::remove("Data/data.pfd");  // the packs write the defaults when they find no file
    test::RestorePristineState();
    // Uses the scratch folder's own path because the reset changes the working directory.
    EXPECT_FALSE(fs::exists(leftOff.path() / "Data" / "data.pfd"));
}

}  // namespace
