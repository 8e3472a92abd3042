// The player data file: players, progress, high scores and volumes from one run to the
// next, on files written byte by byte in a scratch folder.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/GameState.h"
#include "gamedata/PackManager.h"
#include "support/LevelFixtures.h"
#include "support/Scratch.h"

namespace {

namespace fs = std::filesystem;
using test::Le32;

// Builds player data files in memory and checks what PackManager reads from them and writes back.
// A test typically puts such a file in the scratch folder, constructs a PackManager to load it,
// then compares its player lists, score tables and the volume globals. Construction also writes
// the defaults when it finds no usable file, and destruction saves. The restart tests therefore
// put the first PackManager in an inner block, so that its save is done before a second one loads.
// Two parameterised suites run one check each over unusable files and over damaged ones.
constexpr const char* kFile = "Data/data.pfd";

// A player data file, field by field.
struct PlayerFile {
    std::string bytes;

    // The magic needs its explicit length of 4, since a plain literal would end at its first zero
    // byte. The header comes to 20 bytes: 4 of magic, 4 for the 16, 4 single bytes, then 4 for
    // each volume. Several cut positions below count on that size.
    PlayerFile& Header(int music, int sound, std::string magic = std::string("PF\0\0", 4)) {
        bytes += magic + Le32(16) + std::string("\x0a\x05\x01\x01", 4) + Le32(music) + Le32(sound);
        return *this;
    }
    PlayerFile& Name(const std::string& name) {
        // The length goes in as one byte, so a fixture name may have at most 255 characters. The
        // 200 of LongNameFile still fits, though it would be negative as a signed char.
        bytes += static_cast<char>(name.size());
        bytes += name;
        return *this;
    }
    // An entry takes 1 + name length + 4 bytes, so "1-0" takes 8.
    PlayerFile& Entry(const std::string& name, int score) {
        Name(name);
        bytes += Le32(static_cast<std::uint32_t>(score));
        return *this;
    }
    // The 30 table entries, entry i of table d named "d-i" and worth 1000 - 10 i.
    PlayerFile& Tables() {
        // The last entry, table 2 place 9, is "2-9" with 1000 - 90 = 910 points, which
        // ReadsEveryField looks up.
        for (int d = 0; d < 3; ++d)
            for (int i = 0; i < 10; ++i) Entry(std::to_string(d) + "-" + std::to_string(i), 1000 - 10 * i);
        return *this;
    }
    // Takes an int so that tests can pass values such as 0x80 or 0xFF, which the loader is
    // expected to treat as negative.
    PlayerFile& Byte(int value) {
        bytes += static_cast<char>(value);
        return *this;
    }
    // The three progress bytes follow the name in the order unlocked, last, reached, so a player
    // takes 1 + name length + 3 bytes.
    PlayerFile& Player(const std::string& name, int unlocked, int last, int reached) {
        Name(name);
        return Byte(unlocked).Byte(last).Byte(reached);
    }
    // Closes the file with 5 bytes: a four-byte index and a final 1. The damaged cases cut this
    // block off by its size, so changing it shifts their cut points.
    PlayerFile& Current(int index) {
        bytes += Le32(static_cast<std::uint32_t>(index));
        return Byte(1);
    }
};

// The file the game writes when there is none: 369 bytes.
std::string DefaultFile(int music, int sound, int easyPacks = 0) {
    // The header is spelled out here because its second single byte varies with easyPacks, where
    // Header() has a fixed 5.
    PlayerFile f;
    f.bytes = std::string("PF\0\0", 4) + Le32(16) + std::string("\x0a", 1) + static_cast<char>(easyPacks) +
              std::string("\x01\x01", 2) + Le32(music) + Le32(sound);
    // Size check: 20 header bytes, 30 entries of 1 + 6 + 4 = 330, one count byte, 13 for ANONYMOUS
    // and 5 for the current player make 369.
    for (int i = 0; i < 30; ++i) f.Entry("NONAME", 0);
    return f.Byte(1).Player("ANONYMOUS", 1, 1, 0).Current(0).bytes;
}

// A good file: tables "d-i", three players, the second one current.
PlayerFile GoodFile() {
    // Comes to 292 bytes: 20 of header, 240 of tables, 1 count byte, 26 for the players and 5 at
    // the end.
    PlayerFile f;
    f.Header(30, 40).Tables().Byte(3);
    f.Player("ANNA", 3, 2, 7).Player("BORIS", 5, 4, 21).Player("CLARA", 1, 1, 0);
    return f.Current(1);
}

class PlayerDataTest : public ::testing::Test {
protected:
    // The scratch member is constructed before SetUp runs, so Data is created inside the scratch
    // folder. The volumes are set here because they are globals that a load may overwrite, and
    // tests without a usable volume expect to find these values again.
    void SetUp() override {
        nMusicVolume = 50;
        nSoundVolume = 100;
        fs::create_directories("Data");
    }
    test::ScratchDir scratch;
};

// Checks the four parallel lists and the index together, since entry i of each list belongs to the
// same player.
void ExpectDefaultProfiles(const PackManager& packs) {
    EXPECT_EQ(packs.Players, std::vector<std::string>{"ANONYMOUS"});
    EXPECT_EQ(packs.UnlockedStages, std::vector<int>{1});
    EXPECT_EQ(packs.LastStage, std::vector<int>{1});
    EXPECT_EQ(packs.ReachedLevel, std::vector<int>{0});
    EXPECT_EQ(packs.nPlayer, 0);
}

TEST_F(PlayerDataTest, FirstStartWritesTheDefaultFile) {
    // The music volume is expected to come from DefaultVolume, while the sound volume stays at the
    // 100 from SetUp. The two Stage files account for the 2 passed to DefaultFile.
    test::WriteFile("Data/Config/Config.ini", "[CONFIG]\nDefaultVolume=65\n");
    test::WriteFile("Packs/Easy/Stage0.lvk", "");
    test::WriteFile("Packs/Easy/Stage1.lvk", "");
    PackManager packs;
    // Read while packs is still alive, so this is the file written by the constructor and not the
    // save at exit.
    EXPECT_EQ(test::ReadFile(kFile), DefaultFile(65, 100, 2));
    EXPECT_EQ(test::ReadFile(kFile).size(), 369u);
    ExpectDefaultProfiles(packs);
    for (int d = 0; d < 3; ++d) {
        for (int i = 0; i < 10; ++i) {
            EXPECT_EQ(packs.BestPlayers[d][i], "NONAME");
            EXPECT_EQ(packs.BestScores[d][i], 0);
        }
    }
}

TEST_F(PlayerDataTest, WithoutADataFolderNothingIsWrittenAndTheDefaultsHold) {
    // fs::remove deletes a folder only when it is empty, which Data still is at this point.
    fs::remove("Data");
    {
        PackManager packs;
        ExpectDefaultProfiles(packs);
    }
    // Checked after the block, so that it covers the save at destruction as well as the load.
    EXPECT_FALSE(fs::exists("Data"));
}

TEST_F(PlayerDataTest, ReadsEveryField) {
    test::WriteFile(kFile, GoodFile().bytes);
    PackManager packs;
    EXPECT_EQ(nMusicVolume, 30);
    EXPECT_EQ(nSoundVolume, 40);
    EXPECT_EQ(packs.BestPlayers[1][3], "1-3");
    EXPECT_EQ(packs.BestScores[2][9], 910);
    EXPECT_EQ(packs.Players, (std::vector<std::string>{"ANNA", "BORIS", "CLARA"}));
    EXPECT_EQ(packs.UnlockedStages, (std::vector<int>{3, 5, 1}));
    EXPECT_EQ(packs.LastStage, (std::vector<int>{2, 4, 1}));
    EXPECT_EQ(packs.ReachedLevel, (std::vector<int>{7, 21, 0}));
    EXPECT_EQ(packs.nPlayer, 1);
}

TEST_F(PlayerDataTest, EverythingSurvivesARestart) {
    {
        PackManager packs;
        packs.AddPlayer("ZOE");
        packs.AddPlayer("YURI");
        packs.SelectPlayer(1);
        packs.UnlockedStages[1] = 4;
        packs.LastStage[1] = 3;
        packs.nLevel = 14;
        packs.InsertScore(2, 12345, "ZOE");
        // The embedded zero byte shows that names are stored by length and not ended at a zero. A
        // score of 99 takes first place because the default entries are worth 0.
        packs.InsertScore(0, 99, std::string("A\0B", 3));
        nMusicVolume = 0;
        nSoundVolume = 100;
    }
    // Neither volume was saved as 7, so the 0 and 100 expected below have to come from the file.
    nMusicVolume = nSoundVolume = 7;
    PackManager packs;
    EXPECT_EQ(packs.Players, (std::vector<std::string>{"ANONYMOUS", "ZOE", "YURI"}));
    EXPECT_EQ(packs.UnlockedStages, (std::vector<int>{1, 4, 1}));
    EXPECT_EQ(packs.LastStage, (std::vector<int>{1, 3, 1}));
    EXPECT_EQ(packs.ReachedLevel, (std::vector<int>{0, 14, 0}));  // the level the game stood at
    EXPECT_EQ(packs.nPlayer, 1);
    EXPECT_EQ(packs.BestPlayers[2][0], "ZOE");
    EXPECT_EQ(packs.BestScores[2][0], 12345);
    EXPECT_EQ(packs.BestPlayers[0][0], std::string("A\0B", 3));
    EXPECT_EQ(packs.BestPlayers[1][0], "NONAME");
    EXPECT_EQ(nMusicVolume, 0);
    EXPECT_EQ(nSoundVolume, 100);
}

// Leaving the game raises the current player's reached level to the level the game
// stands at, and never lowers it: replaying an early level keeps the progress.
TEST_F(PlayerDataTest, AtExitTheReachedLevelOnlyRises) {
    // For example, reached 14 with the game at level 13 stays 14, while level 17 raises it to 17.
    // BORIS is not current, so his 9 must stay as it is in every case.
    const struct {
        int reached, current, expected;
    } cases[] = {{14, 0, 14}, {14, 13, 14}, {14, 17, 17}, {0, 7, 7}, {21, 21, 21}};
    for (const auto& c : cases) {
        PlayerFile f;
        f.Header(30, 40).Tables().Byte(2).Player("ANNA", 3, 2, c.reached).Player("BORIS", 5, 4, 9);
        test::WriteFile(kFile, f.Current(0).bytes);
        {
            PackManager packs;
            packs.nLevel = c.current;
        }
        PackManager packs;
        EXPECT_EQ(packs.ReachedLevel, (std::vector<int>{c.expected, 9})) << c.reached << " then level " << c.current;
    }
}

struct BadFileCase {
    const char* name;
    std::string bytes;
};

// GoogleTest finds this overload by argument-dependent lookup. Without it, a failing case would be
// printed as a dump of the struct's raw bytes.
void PrintTo(const BadFileCase& c, std::ostream* os) { *os << c.name; }

class BadFileTest : public PlayerDataTest, public ::testing::WithParamInterface<BadFileCase> {};

// A file that is too short or not a player data file is replaced at once.
TEST_P(BadFileTest, IsReplacedByTheDefaults) {
    // A volume of 20 differs from both the 50 of SetUp and the 30 in GoodFile, so it proves that
    // the rejected file's volumes were not kept.
    test::WriteFile("Data/Config/Config.ini", "[CONFIG]\nDefaultVolume=20\n");
    test::WriteFile(kFile, GetParam().bytes);
    PackManager packs;
    ExpectDefaultProfiles(packs);
    EXPECT_EQ(packs.BestPlayers[0][0], "NONAME");
    EXPECT_EQ(nMusicVolume, 20);
    EXPECT_EQ(nSoundVolume, 100);
    EXPECT_EQ(test::ReadFile(kFile), DefaultFile(20, 100));
}

// Nineteen bytes is one short of the header. The magic cases change the first, second or third
// byte and leave the rest of the file good. The lambda turns the case name into part of the test
// name, so names must be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Files, BadFileTest,
                         ::testing::Values(BadFileCase{"Empty", ""},
                                           BadFileCase{"NineteenBytes", GoodFile().bytes.substr(0, 19)},
                                           BadFileCase{"WrongMagic", "PG" + GoodFile().bytes.substr(2)},
                                           BadFileCase{"MagicOfAPack", "LK" + GoodFile().bytes.substr(2)},
                                           BadFileCase{"MagicWithHighBytes", std::string("PF\1\0", 4) + GoodFile().bytes.substr(4)}),
                         [](const auto& info) { return std::string(info.param.name); });

// What a damaged file yields: the valid fields, and the defaults for the rest.
struct DamagedCase {
    const char* name;
    std::string bytes;
    std::vector<std::string> players;
    int current;
    std::string firstEasyName;  // table entry Easy 0
    std::string lastHardName;   // table entry Hard 9
};

void PrintTo(const DamagedCase& c, std::ostream* os) { *os << c.name; }

class DamagedFileTest : public PlayerDataTest, public ::testing::WithParamInterface<DamagedCase> {};

TEST_P(DamagedFileTest, LoadsWhatIsValid) {
    const DamagedCase& c = GetParam();
    test::WriteFile(kFile, c.bytes);
    PackManager packs;
    EXPECT_EQ(packs.Players, c.players);
    // The lists are indexed together, so a player dropped from one must be dropped from the
    // others.
    EXPECT_EQ(packs.UnlockedStages.size(), c.players.size());
    EXPECT_EQ(packs.ReachedLevel.size(), c.players.size());
    EXPECT_EQ(packs.LastStage.size(), c.players.size());
    EXPECT_EQ(packs.nPlayer, c.current);
    EXPECT_EQ(packs.BestPlayers[0][0], c.firstEasyName);
    EXPECT_EQ(packs.BestPlayers[2][9], c.lastHardName);
}

// Both long names must come in cut to 100 characters, yet the loader has to skip their full stored
// length. If it advanced by 100 instead of 200, the following entries would be misread and "LAST"
// would not turn up in the final place.
std::string LongNameFile() {
    PlayerFile f;
    f.Header(30, 40).Entry(std::string(200, 'x'), 5);
    for (int i = 1; i < 30; ++i) f.Entry(i == 29 ? "LAST" : "n", 0);
    return f.Byte(1).Player(std::string(150, 'p'), 1, 1, 0).Current(0).bytes;
}

// Five good entries, then a name whose length runs past the end of the file.
std::string NamePastTheDataFile() {
    PlayerFile f;
    f.Header(30, 40);
    for (int i = 0; i < 5; ++i) f.Entry("0-" + std::to_string(i), 0);
    // Announces 64 characters but supplies 3. The five entries before it must survive, and the
    // places from there on keep NONAME.
    return f.Byte(64).bytes + "abc";
}

// countByte is independent of names.size(), so a case can announce more players than it stores, or
// a negative number.
std::string WithPlayers(int countByte, const std::vector<std::string>& names, int current) {
    PlayerFile f;
    f.Header(30, 40).Tables().Byte(countByte);
    for (const auto& name : names) f.Player(name, 2, 1, 0);
    return f.Current(current).bytes;
}

const std::vector<std::string> kDefaultPlayer = {"ANONYMOUS"};
const std::vector<std::string> kThree = {"ANNA", "BORIS", "CLARA"};

// The cuts count back from the end, where the current player takes 5 bytes. Removing 5 leaves no
// index, so player 0 is current; removing 1 keeps the index 2 intact. Removing 7 also takes two of
// CLARA's progress bytes, and she is dropped whole. ScoreCutShort keeps 26 bytes: the header, the
// 4 of the name and half of the score, so that entry stays NONAME. A count of 0x80 is negative as
// a signed byte and gives the default player.
INSTANTIATE_TEST_SUITE_P(
    Fields, DamagedFileTest,
    ::testing::Values(
        DamagedCase{"NamesLongerThanTheirBuffer", LongNameFile(), {std::string(100, 'p')}, 0, std::string(100, 'x'), "LAST"},
        DamagedCase{"NameLengthPastTheData", NamePastTheDataFile(), kDefaultPlayer, 0, "0-0", "NONAME"},
        DamagedCase{"ScoreCutShort", PlayerFile().Header(1, 1).Entry("1-0", 0).bytes.substr(0, 26), kDefaultPlayer, 0,
                    "NONAME", "NONAME"},
        DamagedCase{"NegativePlayerCount", WithPlayers(0x80, kThree, 1), kDefaultPlayer, 0, "0-0", "2-9"},
        DamagedCase{"NoPlayers", WithPlayers(0, {}, 0), kDefaultPlayer, 0, "0-0", "2-9"},
        DamagedCase{"PlayerCountPastTheData", WithPlayers(5, kThree, 2).substr(0, WithPlayers(5, kThree, 2).size() - 5), kThree,
                    0, "0-0", "2-9"},
        DamagedCase{"PlayerCutShort", WithPlayers(3, kThree, 2).substr(0, WithPlayers(3, kThree, 2).size() - 7),
                    {"ANNA", "BORIS"}, 0, "0-0", "2-9"},
        DamagedCase{"CurrentPlayerPastTheList", WithPlayers(3, kThree, 3), kThree, 0, "0-0", "2-9"},
        DamagedCase{"NegativeCurrentPlayer", WithPlayers(3, kThree, -1), kThree, 0, "0-0", "2-9"},
        DamagedCase{"NoCurrentPlayer", WithPlayers(3, kThree, 2).substr(0, WithPlayers(3, kThree, 2).size() - 5), kThree, 0,
                    "0-0", "2-9"},
        DamagedCase{"NoFinalByte", WithPlayers(3, kThree, 2).substr(0, WithPlayers(3, kThree, 2).size() - 1), kThree, 2, "0-0",
                    "2-9"}),
    [](const auto& info) { return std::string(info.param.name); });

// Progress the game cannot use comes in as the nearest value it can: the new player's
// below the range, the highest of it above.
TEST_F(PlayerDataTest, OutOfRangeVolumesKeepTheirDefaultsAndProgressIsClamped) {
    PlayerFile f;
    f.Header(101, -5).Tables().Byte(4);
    // Bytes from 0x80 up count as negative: 0xFF and 0x90 end at the low bounds 1 and 0, and 0x85
    // gives 1. CLARA is one above each upper bound and comes down to 5, 4 and 21, which DORA
    // already has. BORIS keeps last stage 3 although his unlocked stages become 1, so the fields
    // are clamped independently.
    f.Player("ANNA", 0, 0xFF, 0x90).Player("BORIS", 0x85, 3, 127).Player("CLARA", 6, 5, 22).Player("DORA", 5, 4, 21);
    test::WriteFile(kFile, f.Current(0).bytes);
    PackManager packs;
    EXPECT_EQ(nMusicVolume, 50);
    EXPECT_EQ(nSoundVolume, 100);
    EXPECT_EQ(packs.UnlockedStages, (std::vector<int>{1, 1, 5, 5}));
    EXPECT_EQ(packs.LastStage, (std::vector<int>{1, 3, 4, 4}));
    EXPECT_EQ(packs.ReachedLevel, (std::vector<int>{0, 21, 21, 21}));
}

TEST_F(PlayerDataTest, AFileCutAnywhereLoadsWithoutReadingPastIt) {
    const std::string whole = GoodFile().bytes;
    // Starts at 20 because anything shorter than the header counts as a bad file. The file is
    // written anew each round, since the PackManager of the previous round saves over it when it
    // goes.
    for (std::size_t size = 20; size < whole.size(); ++size) {
        test::WriteFile(kFile, whole.substr(0, size));
        PackManager packs;
        ASSERT_FALSE(packs.Players.empty()) << size;
        // The cast makes a negative index huge, so this one comparison rejects both ends of the
        // range.
        ASSERT_LT(static_cast<std::size_t>(packs.nPlayer), packs.Players.size()) << size;
        ASSERT_EQ(packs.UnlockedStages.size(), packs.Players.size()) << size;
    }
}

TEST_F(PlayerDataTest, ScoresEnterAtEveryPlaceAndPushTheRestDown) {
    PackManager packs;
    const auto fill = [&] {
        for (int i = 0; i < 10; ++i) {
            packs.BestPlayers[1][i] = "P" + std::to_string(i);
            packs.BestScores[1][i] = 1000 - 100 * i;  // 1000, 900, ..., 100
        }
    };
    for (int p = 0; p < 10; ++p) {
        fill();
        // The new score falls between two places: p = 0 gives 1050, above the 1000 at the top, and
        // p = 9 gives 150, between 200 and 100.
        packs.InsertScore(1, 1050 - 100 * p, "NEW");
        for (int i = 0; i < 10; ++i) {
            const std::string name = i < p ? "P" + std::to_string(i) : i == p ? "NEW" : "P" + std::to_string(i - 1);
            EXPECT_EQ(packs.BestPlayers[1][i], name) << "new score at " << p;
            // Below the new score, place i holds what was at i - 1, worth 1000 - 100 (i - 1) =
            // 1100 - 100 i. The old P9 drops out.
            EXPECT_EQ(packs.BestScores[1][i], i < p ? 1000 - 100 * i : i == p ? 1050 - 100 * p : 1100 - 100 * i);
        }
    }
    fill();
    packs.InsertScore(1, 700, "TIE");  // equal to entry 3: goes below it
    EXPECT_EQ(packs.BestPlayers[1][3], "P3");
    EXPECT_EQ(packs.BestPlayers[1][4], "TIE");
    fill();
    packs.InsertScore(1, 100, "LOW");  // equal to entry 9: does not enter
    packs.InsertScore(1, 5, "LOWER");
    // Tables run from 0 to 2, so 3 and -1 must be ignored without touching a neighbouring table.
    packs.InsertScore(3, 5000, "NOTABLE");
    packs.InsertScore(-1, 5000, "NOTABLE");
    EXPECT_EQ(packs.BestPlayers[1][9], "P9");
    EXPECT_EQ(packs.BestPlayers[0][0], "NONAME");
    EXPECT_EQ(packs.BestPlayers[2][0], "NONAME");
}

TEST_F(PlayerDataTest, NewPlayersNeedAFreeNameAndRoomInTheFile) {
    PackManager packs;
    // A nonzero level serves as a marker: a refused AddPlayer must leave it alone, and a
    // successful one must set it to 0.
    packs.nLevel = 14;
    EXPECT_FALSE(packs.AddPlayer(""));
    EXPECT_FALSE(packs.AddPlayer("ANONYMOUS"));
    EXPECT_EQ(packs.nLevel, 14);
    EXPECT_TRUE(packs.AddPlayer("anonymous"));  // names differ byte for byte
    EXPECT_EQ(packs.nPlayer, 1);
    EXPECT_EQ(packs.nLevel, 0);
    EXPECT_EQ(packs.UnlockedStages.back(), 1);
    EXPECT_EQ(packs.ReachedLevel.back(), 0);
    EXPECT_EQ(packs.LastStage.back(), 1);
    // The list size makes each name unique, from "P2" up to "P126".
    while (packs.Players.size() < PackManager::kMaxPlayers)
        ASSERT_TRUE(packs.AddPlayer("P" + std::to_string(packs.Players.size())));
    EXPECT_FALSE(packs.AddPlayer("ONE TOO MANY"));
    EXPECT_EQ(packs.Players.size(), 127u);
    EXPECT_EQ(packs.nPlayer, 126);
}

TEST_F(PlayerDataTest, DeletingAPlayerKeepsTheOthersProgress) {
    test::WriteFile(kFile, GoodFile().bytes);
    PackManager packs;
    packs.SelectPlayer(1);
    packs.DeletePlayer();
    EXPECT_EQ(packs.Players, (std::vector<std::string>{"ANNA", "CLARA"}));
    EXPECT_EQ(packs.UnlockedStages, (std::vector<int>{3, 1}));
    EXPECT_EQ(packs.nPlayer, 1);  // the former player 2
    // CLARA is at index 1, the end of the list, so after her removal the index has to step back to
    // 0.
    packs.DeletePlayer();         // the last of the list, while current
    EXPECT_EQ(packs.Players, std::vector<std::string>{"ANNA"});
    EXPECT_EQ(packs.nPlayer, 0);
    EXPECT_EQ(packs.ReachedLevel, std::vector<int>{7});
}

TEST_F(PlayerDataTest, TheFileHoldsAtMostTheCountByteAndOnlyWholePlayers) {
    {
        PackManager packs;
        for (int i = 1; i < 130; ++i) {  // past AddPlayer's limit, straight into the lists
            packs.Players.push_back("P" + std::to_string(i));
            packs.UnlockedStages.push_back(2);
            packs.ReachedLevel.push_back(0);
            packs.LastStage.push_back(1);
        }
        // There are 130 players in memory and 127 reach the file, so index 128 names nobody after
        // the reload and becomes 0.
        packs.nPlayer = 128;
    }
    {
        PackManager packs;
        ASSERT_EQ(packs.Players.size(), 127u);
        EXPECT_EQ(packs.Players.back(), "P126");
        EXPECT_EQ(packs.nPlayer, 0);
        // Goes into Players alone, leaving the progress lists one shorter. The save must cope with
        // that mismatch.
        packs.Players.push_back("TYPING");  // a name being typed: no progress yet
        packs.nPlayer = 5;
    }
    PackManager packs;
    EXPECT_EQ(packs.Players.size(), 127u);
    EXPECT_EQ(packs.Players.back(), "P126");
    EXPECT_EQ(packs.nPlayer, 5);
}

TEST_F(PlayerDataTest, NamesAreWrittenCutToTheirBuffer) {
    {
        PackManager packs;
        // Neither length fits the single length byte: 300 would wrap to 44 and 256 to 0. The cut
        // to 100 therefore has to come before the length is written, and the intact NONAME in the
        // next place shows that the entries stay aligned.
        packs.Players[0] = std::string(300, 'n');
        packs.BestPlayers[0][0] = std::string(256, 's');
    }
    PackManager packs;
    EXPECT_EQ(packs.Players[0], std::string(100, 'n'));
    EXPECT_EQ(packs.BestPlayers[0][0], std::string(100, 's'));
    EXPECT_EQ(packs.BestPlayers[0][1], "NONAME");
}

TEST_F(PlayerDataTest, AWriteThatCannotFinishLeavesThePreviousFileIntact) {
    const std::string before = GoodFile().bytes;
    test::WriteFile(kFile, before);
    {
        // Declared before packs and so destroyed after it, which keeps the limit in force during
        // the save. GoodFile alone has 292 bytes, well over the 100 allowed.
        test::FileSizeLimit full(100);  // the disk is full when the game saves at exit
        PackManager packs;
        packs.AddPlayer("LOST");
    }
    EXPECT_EQ(test::ReadFile(kFile), before);
    // No half-written temporary file may stay behind either.
    EXPECT_EQ(test::FolderNames("Data"), std::vector<std::string>{"data.pfd"});
}

// A link left at the name a save used to write first does not redirect the save.
TEST_F(PlayerDataTest, TheSaveNeverWritesThroughALinkBesideTheFile) {
    test::WriteFile("victim.txt", "victim");
    // A relative link target is resolved from the folder holding the link, so "../victim.txt"
    // leads from Data to the file above it.
    fs::create_symlink("../victim.txt", "Data/data.pfd.new");
    {
        PackManager packs;
        packs.AddPlayer("SAVED");
    }
    EXPECT_EQ(test::ReadFile("victim.txt"), "victim");
    PackManager packs;
    EXPECT_EQ(packs.Players, (std::vector<std::string>{"ANONYMOUS", "SAVED"}));
}

// Far larger than any file the game writes: not a player data file.
TEST_F(PlayerDataTest, AHugeFileIsReplacedByTheDefaults) {
    std::string huge = GoodFile().bytes;
    // The first 292 bytes remain a good file, so the size alone must cause the refusal.
    huge.resize(1 << 20, '\0');
    test::WriteFile(kFile, huge);
    PackManager packs;
    ExpectDefaultProfiles(packs);
    EXPECT_EQ(test::ReadFile(kFile), DefaultFile(50, 100));
}

TEST_F(PlayerDataTest, TheDataFolderIsFoundWhateverItsLetterCase) {
    fs::remove("Data");
    fs::create_directories("data");
    test::WriteFile("data/DATA.PFD", GoodFile().bytes);
    {
        PackManager packs;
        EXPECT_EQ(packs.Players.size(), 3u);
    }
    // Looked up after the save, which must go to the file that was found instead of creating a
    // second one in other letters.
    EXPECT_FALSE(fs::exists("data/data.pfd"));
    EXPECT_EQ(test::ReadFile("data/DATA.PFD").size(), GoodFile().bytes.size());
}

}  // namespace
