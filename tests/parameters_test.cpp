// The parameter files: how each kind of key is read into its parameter block.

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <variant>

#include "gamedata/GameResources.h"
#include "gamedata/ParameterTable.h"
#include "gamedata/Parameters.h"
#include "support/Scratch.h"

namespace {

using Field = std::variant<int*, double*, std::string*>;
using Value = std::variant<int, double, std::string>;

// field points into a global parameter block and is read only after the files are loaded. The type
// held by expected must match the field's.
struct ReadingCase {
    const char* what;
    const char* file;  // under Data/Config; nullptr writes no file at all
    std::string text;
    Field field;
    Value expected;
};

// Picks the comparison by the pointer type in field. std::get throws if expected holds another
// type, so a delay, which is stored as a double, needs 3.0 in the table and not 3.
void ExpectField(const Field& field, const Value& expected) {
    if (auto* i = std::get_if<int*>(&field)) {
        EXPECT_EQ(**i, std::get<int>(expected));
    } else if (auto* d = std::get_if<double*>(&field)) {
        EXPECT_DOUBLE_EQ(**d, std::get<double>(expected));
    } else {
        EXPECT_EQ(*std::get<std::string*>(field), std::get<std::string>(expected));
    }
}

// A missing key takes the default of its kind: 3 for integers and delays, 0.1 for reals and the
// text "0.1" for hints. A key that is present but has no number gives 0 instead. The delay of -1
// wraps as a 32-bit unsigned number to 4294967295, which a double holds exactly.
TEST(ParametersTest, ReadsEachKindOfKeyByItsRule) {
    // 300 letters, well past the 255 that are kept, so the cut is certain to happen.
    const std::string longHint = "[HINTS]\nWow=" + std::string(300, 'A') + "\n";
    const ReadingCase cases[] = {
        {"missing file: integer 3", nullptr, "", &HeroParams.Height, 3},
        {"missing file: real 0.1", nullptr, "", &HeroParams.vx_walk_ground, 0.1},
        {"missing file: delay 3", nullptr, "", &FireballParams.AddDelay, 3.0},
        {"missing file: hint text 0.1", nullptr, "", &HintTexts.Great, std::string("0.1")},
        {"missing key in a present section", "Hero.ini", "[HERO]\nHeight=40\n", &HeroParams.vy_jump, 0.1},
        {"a real stops at the first stray character", "Snowball.ini", "[SNOWBALL]\nvx_start=2.5abc\n",
         &SnowballParams.vx_start, 2.5},
        {"a real without a number is 0, not the default", "Snowball.ini", "[SNOWBALL]\nvx_start=abc\n",
         &SnowballParams.vx_start, 0.0},
        {"an empty real is 0", "Snowball.ini", "[SNOWBALL]\nvy_fall=\n", &SnowballParams.vy_fall, 0.0},
        {"a real never reads the locale's comma", "Snowball.ini", "[SNOWBALL]\nvy_fall=0,5\n",
         &SnowballParams.vy_fall, 0.0},
        {"a negative delay becomes the unsigned value", "Fireball.ini", "[FIREBALL]\nAddDelay=-1\n",
         &FireballParams.AddDelay, 4294967295.0},
        {"an integer stops at the first stray character", "Snowball.ini", "[SNOWBALL]\nLife=55zz\n",
         &SnowballParams.Life, 55},
        {"a section in lower case", "Hero.ini", "[hero]\nHeight=40\n", &HeroParams.Height, 40},
        {"a key in upper case", "Hero.ini", "[HERO]\nHEIGHT=41\n", &HeroParams.Height, 41},
        {"the bullet's section in either spelling", "TornadoBullet.ini", "[TORNADOBULLET]\nLife=77\n",
         &TornadoBulletParams.Life, 77},
        {"Life of [BONUS]", "Bonus.ini", "[BONUS]\nLife=600\n[EXTRABONUS]\nLife=400\n", &BonusParams.BonusLife, 600},
        {"Life of [EXTRABONUS]", "Bonus.ini", "[BONUS]\nLife=600\n[EXTRABONUS]\nLife=400\n",
         &BonusParams.ExtraBonusLife, 400},
        {"a hint text keeps its spaces inside", "Hints.ini", "[HINTS]\nBoss = BOSS FIGHT! \n", &HintTexts.Boss,
         std::string("BOSS FIGHT!")},
        {"a hint text is cut to 255 characters", "Hints.ini", longHint, &HintTexts.Wow, std::string(255, 'A')},
    };
    for (const ReadingCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Made anew for each case, so that a file written for one is not there for the next; the
        // missing-file cases depend on this.
        test::ScratchDir scratch;
        if (c.file) test::WriteFile(std::string("Data/Config/") + c.file, c.text);
        // A temporary is enough here, because the values go into the global blocks and outlast the
        // object that read them.
        GameResources().LoadParameters();
        ExpectField(c.field, c.expected);
    }
}

TEST(ParametersTest, EveryGameStartReadsTheFilesAfresh) {
    test::ScratchDir scratch;
    test::WriteFile("Data/Config/Hero.ini", "[HERO]\nHeight=32\nvy_fall=0.38\n");
    GameResources resources;
    resources.LoadParameters();
    EXPECT_EQ(HeroParams.Height, 32);

    // The new text replaces the whole file, so Height is now missing rather than changed.
    test::WriteFile("Data/Config/Hero.ini", "[HERO]\nvy_fall=0.5\n");
    resources.LoadParameters();
    // The default is written over the earlier 32. Loading has to set a field even when its key is
    // absent, or values from an earlier load would stay in force.
    EXPECT_EQ(HeroParams.Height, 3);
    EXPECT_DOUBLE_EQ(HeroParams.vy_fall, 0.5);
}

// Every row fills a field of its own from a key of its own; the number of keys of each
// section is the one its block has.
TEST(ParametersTest, EachKeyFillsOneFieldOfItsSection) {
    // The fields are compared by address alone, which lets int, double and string fields share one
    // set.
    std::set<const void*> fields;
    std::set<std::string> keys;
    std::map<std::string, int> perSection;
    for (const ParameterKey& row : ParameterKeys()) {
        // The field is a variant of pointers; the generic lambda turns whichever type it holds
        // into a plain address.
        const void* field = std::visit([](auto* p) { return static_cast<const void*>(p); }, row.field);
        EXPECT_TRUE(fields.insert(field).second) << row.section << " " << row.key;
        // The path and section are part of the identity, since names such as Life occur in several
        // sections.
        std::string id = std::string(row.settingsPath) + "|" + row.section + "|" + row.key;
        // Upper case, because sections and keys are matched without regard to case: Life and LIFE
        // in one section would be the same key. The cast to unsigned char is needed because
        // toupper is undefined for negative values.
        for (char& ch : id) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
        EXPECT_TRUE(keys.insert(id).second) << id;
        // Drops the first 12 characters, the length of the Data/Config/ prefix, which leaves names
        // like "Hero.ini HERO". The section keeps its spelling from the table here, so the
        // expected names must match it in case.
        ++perSection[std::string(row.settingsPath).substr(12) + " " + row.section];
    }
    const std::map<std::string, int> expected = {
        {"Hero.ini HERO", 15},
        {"Hero.ini HERODEATH", 2},
        {"Snowball.ini SNOWBALL", 8},
        {"RedMonster.ini REDMONSTER", 16},
        {"GreenMonster.ini GREENMONSTER", 14},
        {"Monster_Dog.ini DOG", 15},
        {"Monster_Bird.ini BIRD", 13},
        {"Monster_Tusk.ini MONSTERTUSK", 15},
        {"Monster_Tornado.ini MONSTERTORNADO", 15},
        {"TornadoBullet.ini TornadoBullet", 9},
        {"Monster_Bomber.ini BOMBER", 15},
        {"BomberBomb.ini BOMBERBOMB", 1},
        {"Fireball.ini FIREBALL", 13},
        {"Fireball.ini FIRESPLINTER", 19},
        {"Bubbleball.ini BUBBLEBALL", 13},
        {"BigSnowball.ini BIGSNOWBALL", 9},
        {"Monster_Knock.ini KNOCK", 4},
        {"Bonus.ini BONUS", 17},
        {"Bonus.ini EXTRABONUS", 4},
        {"Bonus.ini SPARK", 6},
        {"Bonus.ini BONUSHINT", 5},
        {"Bonus.ini BONUSBOX", 8},
        {"BossBag.ini BOSSBAG", 10},
        {"BossTeapot.ini BOSSTEAPOT", 9},
        {"BossBalloon.ini BOSSBALLOON", 3},
        {"BossMask.ini BOSSMASK", 5},
        {"BossMonster.ini BOSSMONSTER", 15},
        {"BossMonsterBomb.ini BOSSMONSTERBOMB", 1},
        {"BossMonsterFly.ini BOSSMONSTERFLY", 3},
        {"Timer.ini CLOCK", 9},
        {"Ghost.ini GHOST", 3},
        {"Hints.ini HINTS", 7},
    };
    // The two sets catch a field or key used twice, but not a row that has gone missing; the
    // counts do. Comparing whole maps also fails on a section too many or too few, so adding a key
    // means raising its number above.
    EXPECT_EQ(perSection, expected);
}

}  // namespace
