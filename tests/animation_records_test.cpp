// The animation records of the game's own settings files: every record the game loads
// is there, fits the picture it cuts, meets what the game does with it, and agrees with
// the list the pictures are drawn to (data/ANIMATIONS.md).

#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "support/ShippedData.h"

namespace {

// A hand-kept table, kRecords, drives most of the checks: the settings are read back through the
// two Read overloads and compared with it. CheckRecord judges one record alone, by the cut of its
// picture, the bounds on its last frame and the speed its Play value needs. A second test reads
// records in pairs and compares their cuts. A third parses the rows of data/ANIMATIONS.md into
// ListedRecord values and looks them up under the text that Name builds, so table, settings and
// list have to change together. Each test makes a test::RunFolder before its first Read.
enum class Play {
    Loop,       // wraps to frame 0
    Once,       // plays to its last frame, where the game waits for it
    Still,      // a single frame
    SetByGame,  // its frame is chosen by the game
    Rolled,     // turned by a rolling ball: AnimSpeed is the pixels rolled per frame
};

// The first three fields find the record; the others say what is expected of it. Rows of kRecords
// are filled by position, so a new field belongs at the end with a default, or every row must
// change. A new row also needs its row in data/ANIMATIONS.md, because the two counts are compared.
struct LoadedRecord {
    const char* file;
    const char* section;
    const char* prefix;
    // The doubled backslashes in the table are single ones in memory. CheckRecord never looks at
    // this path; only the picture list test does, and it compares the whole text, so case and
    // separators count.
    const char* picture;  // the first picture the record is loaded with
    Play play;
    // The bound is on an index, not on a count: 13 for the hero's Happy record demands at least 14
    // frames. The default 0 asks for no more than a first frame, though the Play value may still
    // ask for two.
    int leastLastFrame = 0;  // frames the game addresses (NumFrames is the last index)
    // Only the teapot's Eyes record sets this. Its 7 and 7 pin NumFrames to exactly 7, which is
    // eight frames, while INT_MAX leaves the other records without an upper bound.
    int mostLastFrame = INT_MAX;
};

// Every animation record the game loads, with its picture, in loading order.
const LoadedRecord kRecords[] = {
    {"Hero.ini", "HERO", "Run", "Data\\Game\\Hero\\Run.dds", Play::Loop},
    {"Hero.ini", "HERO", "Walk", "Data\\Game\\Hero\\Walk.dds", Play::Loop},
    {"Hero.ini", "HERO", "Stand", "Data\\Game\\Hero\\Stand.dds", Play::Loop},
    {"Hero.ini", "HERO", "Jump", "Data\\Game\\Hero\\Jump.dds", Play::Loop},
    {"Hero.ini", "HERO", "Throw", "Data\\Game\\Hero\\Throw.dds", Play::Once},
    {"Hero.ini", "HERO", "Push", "Data\\Game\\Hero\\Push.dds", Play::Loop},
    {"Hero.ini", "HERO", "Kick", "Data\\Game\\Hero\\Kick.dds", Play::Once},
    {"Hero.ini", "HERO", "InSnowball", "Data\\Game\\Hero\\InSnowball.dds", Play::Loop},
    {"Hero.ini", "HERO", "Death", "Data\\Game\\Hero\\Death.dds", Play::Loop},
    {"Hero.ini", "HERO", "Happy", "Data\\Game\\Hero\\Happy.dds", Play::Once, 13},
    {"Hero.ini", "HERO", "Appear", "Data\\Game\\Hero\\Appear.dds", Play::Once},
    {"Hero.ini", "HERO", "God", "Data\\Game\\Hero\\God.dds", Play::Loop},
    {"Hero.ini", "HERO", "RedDeathStar", "Data\\Game\\Effects\\RedDeathStar.dds", Play::Once},
    {"Hero.ini", "HERO", "WhiteDeathStar", "Data\\Game\\Effects\\WhiteDeathStar.dds", Play::Once},
    {"Hero.ini", "HERO", "YellowDeathStar", "Data\\Game\\Effects\\YellowDeathStar.dds", Play::Once},

    {"Snowball.ini", "SNOWBALL", "Hit", "Data\\Game\\Effects\\SnowBallHit.dds", Play::Once},
    {"Snowball.ini", "SNOWBALL", "Trail", "Data\\Game\\Effects\\SmallSnowflake.tga", Play::Still},

    {"BigSnowball.ini", "BIGSNOWBALL", "BigSnowball", "Data\\Game\\Monsters\\BigSnowball\\BigSnowball.dds", Play::Rolled},
    {"BigSnowball.ini", "BIGSNOWBALL", "Part", "Data\\Game\\Monsters\\BigSnowball\\Part1.dds", Play::Still},
    {"BigSnowball.ini", "BIGSNOWBALL", "IceSplinter", "Data\\Game\\Effects\\IceSplinter2.dds", Play::Still},

    {"Monster_Knock.ini", "KNOCK", "Trail", "Data\\Game\\Effects\\Snowflake.tga", Play::Still},
    {"Monster_Knock.ini", "KNOCK", "Trail2", "Data\\Game\\Effects\\SmallSnowflake.tga", Play::Still},
    {"Monster_Knock.ini", "KNOCK", "IceSplinter", "Data\\Game\\Effects\\IceSplinter.dds", Play::Still},
    {"Monster_Knock.ini", "KNOCK", "IceSplinter2", "Data\\Game\\Effects\\IceSplinter2.dds", Play::Still},
    {"Monster_Knock.ini", "KNOCK", "IceSplinter3", "Data\\Game\\Effects\\IceSplinter3.dds", Play::Still},

    {"Timer.ini", "CLOCK", "Stand", "Data\\Game\\Monsters\\Clock\\Stand.dds", Play::Loop},
    {"Timer.ini", "CLOCK", "Boom", "Data\\Game\\Monsters\\Clock\\Boom.dds", Play::Once, 17},

    {"Ghost.ini", "GHOST", "Fly", "Data\\Game\\Monsters\\Ghost\\Fly.dds", Play::Loop},

    {"Fireball.ini", "FIREBALL", "Head", "Data\\Game\\Effects\\FireballHead.dds", Play::Loop},
    {"Fireball.ini", "FIREBALL", "Trail", "Data\\Game\\Effects\\FireballTrail.tga", Play::Still},
    {"Fireball.ini", "FIREBALL", "FireSpark", "Data\\Game\\Effects\\FireSpark.tga", Play::Once},
    {"Fireball.ini", "FIRESPLINTER", "Head", "Data\\Game\\Effects\\FireSplinterHead.dds", Play::Still},
    {"Fireball.ini", "FIRESPLINTER", "Trail", "Data\\Game\\Effects\\FireSplinterTrail.tga", Play::Still},

    {"Bubbleball.ini", "BUBBLEBALL", "Head", "Data\\Game\\Effects\\BubbleballHead.dds", Play::Loop},
    {"Bubbleball.ini", "BUBBLEBALL", "Trail", "Data\\Game\\Effects\\BubbleballTrail.dds", Play::Once},
    {"Bubbleball.ini", "BUBBLEBALL", "SplinterBig", "Data\\Game\\Effects\\BubbleballSplinterBig.dds", Play::Once},
    {"Bubbleball.ini", "BUBBLEBALL", "SplinterSmall", "Data\\Game\\Effects\\BubbleballSplinterSmall.dds", Play::Once},

    {"Bonus.ini", "BONUS", "Life", "Data\\Game\\Bonuses\\Life.dds", Play::Loop},
    {"Bonus.ini", "BONUS", "Power", "Data\\Game\\Bonuses\\Power.dds", Play::Loop},
    {"Bonus.ini", "BONUS", "Range", "Data\\Game\\Bonuses\\Range.dds", Play::Loop},
    {"Bonus.ini", "BONUS", "Speed", "Data\\Game\\Bonuses\\Speed.dds", Play::Loop},
    {"Bonus.ini", "BONUS", "God", "Data\\Game\\Bonuses\\God.dds", Play::Loop},
    {"Bonus.ini", "BONUS", "Score1", "Data\\Game\\Bonuses\\Score1.dds", Play::Loop},
    {"Bonus.ini", "BONUS", "Score2", "Data\\Game\\Bonuses\\Score2.dds", Play::Loop},
    {"Bonus.ini", "BONUS", "Score3", "Data\\Game\\Bonuses\\Score3.dds", Play::Loop},
    {"Bonus.ini", "BONUS", "Score4", "Data\\Game\\Bonuses\\Score4.dds", Play::Loop},
    {"Bonus.ini", "BONUS", "Score5", "Data\\Game\\Bonuses\\Score5.dds", Play::Loop},
    {"Bonus.ini", "BONUS", "Score6", "Data\\Game\\Bonuses\\Score6.dds", Play::Loop},
    {"Bonus.ini", "EXTRABONUS", "Great", "Data\\Game\\Bonuses\\Great.dds", Play::Loop},
    {"Bonus.ini", "EXTRABONUS", "Nice", "Data\\Game\\Bonuses\\Nice.dds", Play::Loop},
    {"Bonus.ini", "EXTRABONUS", "Good", "Data\\Game\\Bonuses\\Good.dds", Play::Loop},
    {"Bonus.ini", "SPARK", "RedSpark", "Data\\Game\\Effects\\RedBonusSpark.dds", Play::Once},
    {"Bonus.ini", "SPARK", "BlueSpark", "Data\\Game\\Effects\\BlueBonusSpark.dds", Play::Once},
    {"Bonus.ini", "SPARK", "GreenSpark", "Data\\Game\\Effects\\GreenBonusSpark.dds", Play::Once},
    {"Bonus.ini", "BONUSBOX", "Landing1", "Data\\Game\\BonusBoxes\\Box1\\Landing.dds", Play::Once},
    {"Bonus.ini", "BONUSBOX", "Landing2", "Data\\Game\\BonusBoxes\\Box2\\Landing.dds", Play::Once},
    {"Bonus.ini", "BONUSBOX", "Landing3", "Data\\Game\\BonusBoxes\\Box3\\Landing.dds", Play::Once},
    {"Bonus.ini", "BONUSBOX", "Landing4", "Data\\Game\\BonusBoxes\\Box4\\Landing.dds", Play::Once},
    {"Bonus.ini", "BONUSBOX", "Part1", "Data\\Game\\BonusBoxes\\Box1\\Part1.dds", Play::Still},
    {"Bonus.ini", "BONUSBOX", "Part2", "Data\\Game\\BonusBoxes\\Box2\\Part1.dds", Play::Still},
    {"Bonus.ini", "BONUSBOX", "Part3", "Data\\Game\\BonusBoxes\\Box3\\Part1.dds", Play::Still},
    {"Bonus.ini", "BONUSBOX", "Part4", "Data\\Game\\BonusBoxes\\Box4\\Part1.dds", Play::Still},

    {"RedMonster.ini", "REDMONSTER", "Run", "Data\\Game\\Monsters\\Red\\Run.dds", Play::Loop},
    {"RedMonster.ini", "REDMONSTER", "Walk", "Data\\Game\\Monsters\\Red\\Walk.dds", Play::Loop, 5},
    {"RedMonster.ini", "REDMONSTER", "Fall", "Data\\Game\\Monsters\\Red\\Fall.dds", Play::Loop},
    {"RedMonster.ini", "REDMONSTER", "Jump", "Data\\Game\\Monsters\\Red\\Jump.dds", Play::Once},
    {"RedMonster.ini", "REDMONSTER", "Turn", "Data\\Game\\Monsters\\Red\\Turn.dds", Play::Once},
    {"RedMonster.ini", "REDMONSTER", "AirUp", "Data\\Game\\Monsters\\Red\\Air_up.dds", Play::Once},
    {"RedMonster.ini", "REDMONSTER", "Frozen", "Data\\Game\\Monsters\\Red\\Frozen.dds", Play::SetByGame},
    {"RedMonster.ini", "REDMONSTER", "Knock", "Data\\Game\\Monsters\\Red\\Knock.dds", Play::Loop},
    {"RedMonster.ini", "REDMONSTER", "Wet", "Data\\Game\\Monsters\\Red\\Wet.dds", Play::Once},
    {"RedMonster.ini", "REDMONSTER", "Dead", "Data\\Game\\Monsters\\Red\\Dead.dds", Play::Once},
    {"RedMonster.ini", "REDMONSTER", "Roll", "Data\\Game\\Monsters\\Red\\Roll.dds", Play::Loop},

    {"GreenMonster.ini", "GREENMONSTER", "Run", "Data\\Game\\Monsters\\Green\\Run.dds", Play::Loop, 5},
    {"GreenMonster.ini", "GREENMONSTER", "Fall", "Data\\Game\\Monsters\\Green\\Fall.dds", Play::Loop},
    {"GreenMonster.ini", "GREENMONSTER", "Jump", "Data\\Game\\Monsters\\Green\\Jump.dds", Play::Once},
    {"GreenMonster.ini", "GREENMONSTER", "Turn", "Data\\Game\\Monsters\\Green\\Turn.dds", Play::Once, 16},
    {"GreenMonster.ini", "GREENMONSTER", "AirUp", "Data\\Game\\Monsters\\Green\\Air_up.dds", Play::Once},
    {"GreenMonster.ini", "GREENMONSTER", "Frozen", "Data\\Game\\Monsters\\Green\\Frozen.dds", Play::SetByGame},
    {"GreenMonster.ini", "GREENMONSTER", "Knock", "Data\\Game\\Monsters\\Green\\Knock.dds", Play::Loop},
    {"GreenMonster.ini", "GREENMONSTER", "Wet", "Data\\Game\\Monsters\\Green\\Wet.dds", Play::Once},
    {"GreenMonster.ini", "GREENMONSTER", "Attack", "Data\\Game\\Monsters\\Green\\Attack.dds", Play::Once, 10},
    {"GreenMonster.ini", "GREENMONSTER", "AttackDown", "Data\\Game\\Monsters\\Green\\AttackDown.dds", Play::Once, 15},
    {"GreenMonster.ini", "GREENMONSTER", "Dead", "Data\\Game\\Monsters\\Green\\Dead.dds", Play::Once},

    {"Monster_Dog.ini", "DOG", "Run", "Data\\Game\\Monsters\\Dog\\Run.dds", Play::Loop},
    {"Monster_Dog.ini", "DOG", "Fall", "Data\\Game\\Monsters\\Dog\\Fall.dds", Play::Loop},
    {"Monster_Dog.ini", "DOG", "Jump", "Data\\Game\\Monsters\\Dog\\Jump.dds", Play::Once},
    {"Monster_Dog.ini", "DOG", "JumpDown", "Data\\Game\\Monsters\\Dog\\JumpDown.dds", Play::Once},
    {"Monster_Dog.ini", "DOG", "Stand", "Data\\Game\\Monsters\\Dog\\Stand.dds", Play::Once},
    {"Monster_Dog.ini", "DOG", "Turn", "Data\\Game\\Monsters\\Dog\\Turn.dds", Play::Once},
    {"Monster_Dog.ini", "DOG", "AirUp", "Data\\Game\\Monsters\\Dog\\Air_up.dds", Play::Once},
    {"Monster_Dog.ini", "DOG", "Frozen", "Data\\Game\\Monsters\\Dog\\Frozen.dds", Play::SetByGame},
    {"Monster_Dog.ini", "DOG", "Knock", "Data\\Game\\Monsters\\Dog\\Knock.dds", Play::Loop},
    {"Monster_Dog.ini", "DOG", "Wet", "Data\\Game\\Monsters\\Dog\\Wet.dds", Play::Once},
    {"Monster_Dog.ini", "DOG", "Dead", "Data\\Game\\Monsters\\Dog\\Dead.dds", Play::Once},

    {"Monster_Bird.ini", "BIRD", "Fly", "Data\\Game\\Monsters\\Bird\\Fly.dds", Play::Loop},
    {"Monster_Bird.ini", "BIRD", "Jump", "Data\\Game\\Monsters\\Bird\\Jump.dds", Play::Once},
    {"Monster_Bird.ini", "BIRD", "Land", "Data\\Game\\Monsters\\Bird\\Land.dds", Play::Once},
    {"Monster_Bird.ini", "BIRD", "Turn", "Data\\Game\\Monsters\\Bird\\Turn.dds", Play::Once},
    {"Monster_Bird.ini", "BIRD", "Stand", "Data\\Game\\Monsters\\Bird\\Stand.dds", Play::Once},
    {"Monster_Bird.ini", "BIRD", "Frozen", "Data\\Game\\Monsters\\Bird\\Frozen.dds", Play::SetByGame},
    {"Monster_Bird.ini", "BIRD", "Knock", "Data\\Game\\Monsters\\Bird\\Knock.dds", Play::Loop},
    {"Monster_Bird.ini", "BIRD", "Wet", "Data\\Game\\Monsters\\Bird\\Wet.dds", Play::Once},
    {"Monster_Bird.ini", "BIRD", "Dead", "Data\\Game\\Monsters\\Bird\\Dead.dds", Play::Once},

    {"Monster_Tusk.ini", "MONSTERTUSK", "Fly", "Data\\Game\\Monsters\\Tusk\\Fly.dds", Play::Loop},
    {"Monster_Tusk.ini", "MONSTERTUSK", "FlyJump", "Data\\Game\\Monsters\\Tusk\\FlyJump.dds", Play::Once},
    {"Monster_Tusk.ini", "MONSTERTUSK", "Land", "Data\\Game\\Monsters\\Tusk\\Land.dds", Play::Once},
    {"Monster_Tusk.ini", "MONSTERTUSK", "AirUp", "Data\\Game\\Monsters\\Tusk\\Air_up.dds", Play::Once},
    {"Monster_Tusk.ini", "MONSTERTUSK", "Fall", "Data\\Game\\Monsters\\Tusk\\Fall.dds", Play::Loop},
    {"Monster_Tusk.ini", "MONSTERTUSK", "Run", "Data\\Game\\Monsters\\Tusk\\Run.dds", Play::Loop, 17},
    {"Monster_Tusk.ini", "MONSTERTUSK", "Jump", "Data\\Game\\Monsters\\Tusk\\Jump.dds", Play::Once},
    {"Monster_Tusk.ini", "MONSTERTUSK", "Turn", "Data\\Game\\Monsters\\Tusk\\Turn.dds", Play::Once},
    {"Monster_Tusk.ini", "MONSTERTUSK", "Frozen", "Data\\Game\\Monsters\\Tusk\\Frozen.dds", Play::SetByGame},
    {"Monster_Tusk.ini", "MONSTERTUSK", "Knock", "Data\\Game\\Monsters\\Tusk\\Knock.dds", Play::Loop},
    {"Monster_Tusk.ini", "MONSTERTUSK", "Wet", "Data\\Game\\Monsters\\Tusk\\Wet.dds", Play::Once},
    {"Monster_Tusk.ini", "MONSTERTUSK", "Dead", "Data\\Game\\Monsters\\Tusk\\Dead.dds", Play::Once},

    {"Monster_Tornado.ini", "MONSTERTORNADO", "Run", "Data\\Game\\Monsters\\Tornado\\Run.dds", Play::Loop},
    {"Monster_Tornado.ini", "MONSTERTORNADO", "Stand", "Data\\Game\\Monsters\\Tornado\\Stand.dds", Play::Once},
    {"Monster_Tornado.ini", "MONSTERTORNADO", "Fall", "Data\\Game\\Monsters\\Tornado\\Fall.dds", Play::Loop},
    {"Monster_Tornado.ini", "MONSTERTORNADO", "Jump", "Data\\Game\\Monsters\\Tornado\\Jump.dds", Play::Once},
    {"Monster_Tornado.ini", "MONSTERTORNADO", "Turn", "Data\\Game\\Monsters\\Tornado\\Turn.dds", Play::Once},
    {"Monster_Tornado.ini", "MONSTERTORNADO", "AirUp", "Data\\Game\\Monsters\\Tornado\\Air_up.dds", Play::Once},
    {"Monster_Tornado.ini", "MONSTERTORNADO", "Frozen", "Data\\Game\\Monsters\\Tornado\\Frozen.dds", Play::SetByGame},
    {"Monster_Tornado.ini", "MONSTERTORNADO", "Knock", "Data\\Game\\Monsters\\Tornado\\Knock.dds", Play::Loop},
    {"Monster_Tornado.ini", "MONSTERTORNADO", "Wet", "Data\\Game\\Monsters\\Tornado\\Wet.dds", Play::Once},
    {"Monster_Tornado.ini", "MONSTERTORNADO", "Dead", "Data\\Game\\Monsters\\Tornado\\Dead.dds", Play::Once},
    {"Monster_Tornado.ini", "MONSTERTORNADO", "Fly", "Data\\Game\\Monsters\\Tornado\\Fly.dds", Play::Loop},
    {"Monster_Tornado.ini", "MONSTERTORNADO", "StartFly", "Data\\Game\\Monsters\\Tornado\\StartFly.dds", Play::Once},
    {"Monster_Tornado.ini", "MONSTERTORNADO", "EndFly", "Data\\Game\\Monsters\\Tornado\\EndFly.dds", Play::Once},
    {"Monster_Tornado.ini", "MONSTERTORNADO", "Shot", "Data\\Game\\Monsters\\Tornado\\Shot.dds", Play::Once, 22},

    {"TornadoBullet.ini", "TORNADOBULLET", "Bullet", "Data\\Game\\Monsters\\Tornado\\Bullet.dds", Play::Loop},
    {"TornadoBullet.ini", "TORNADOBULLET", "BulletHit", "Data\\Game\\Monsters\\Tornado\\BulletHit.dds", Play::Once},
    {"TornadoBullet.ini", "TORNADOBULLET", "Spark", "Data\\Game\\Effects\\TornadoBulletSpark.dds", Play::Once},

    {"Monster_Bomber.ini", "BOMBER", "Run", "Data\\Game\\Monsters\\Bomber\\Run.dds", Play::Loop},
    {"Monster_Bomber.ini", "BOMBER", "Fall", "Data\\Game\\Monsters\\Bomber\\Fall.dds", Play::Loop},
    {"Monster_Bomber.ini", "BOMBER", "Jump", "Data\\Game\\Monsters\\Bomber\\Jump.dds", Play::Once},
    {"Monster_Bomber.ini", "BOMBER", "JumpDown", "Data\\Game\\Monsters\\Bomber\\JumpDown.dds", Play::Once},
    {"Monster_Bomber.ini", "BOMBER", "Turn", "Data\\Game\\Monsters\\Bomber\\Turn.dds", Play::Once},
    {"Monster_Bomber.ini", "BOMBER", "AirUp", "Data\\Game\\Monsters\\Bomber\\Air_up.dds", Play::Once},
    {"Monster_Bomber.ini", "BOMBER", "Frozen", "Data\\Game\\Monsters\\Bomber\\Frozen.dds", Play::SetByGame},
    {"Monster_Bomber.ini", "BOMBER", "Knock", "Data\\Game\\Monsters\\Bomber\\Knock.dds", Play::Loop},
    {"Monster_Bomber.ini", "BOMBER", "Wet", "Data\\Game\\Monsters\\Bomber\\Wet.dds", Play::Once},
    {"Monster_Bomber.ini", "BOMBER", "Dead", "Data\\Game\\Monsters\\Bomber\\Dead.dds", Play::Once},
    {"Monster_Bomber.ini", "BOMBER", "SetBomb", "Data\\Game\\Monsters\\Bomber\\SetBomb.dds", Play::Once},
    {"Monster_Bomber.ini", "BOMBER", "BombDrop", "Data\\Game\\Monsters\\Bomber\\BombDrop.dds", Play::Once},

    {"BomberBomb.ini", "BOMBERBOMB", "Bomb", "Data\\Game\\Monsters\\Bomber\\Bomb.dds", Play::Loop},
    {"BomberBomb.ini", "BOMBERBOMB", "BombSplinter", "Data\\Game\\Effects\\BombSplinter.dds", Play::Still},
    {"BomberBomb.ini", "BOMBERBOMB", "BombExplosion", "Data\\Game\\Effects\\BombExplosion.dds", Play::Once, 7},
    {"BomberBomb.ini", "BOMBERBOMB", "Smoke", "Data\\Game\\Effects\\BombSmoke.tga", Play::Still},

    {"BossMonster.ini", "BOSSMONSTER", "Run", "Data\\Game\\Monsters\\BossMonster\\Run.dds", Play::Loop},
    {"BossMonster.ini", "BOSSMONSTER", "Fall", "Data\\Game\\Monsters\\BossMonster\\Fall.dds", Play::Loop},
    {"BossMonster.ini", "BOSSMONSTER", "Jump", "Data\\Game\\Monsters\\BossMonster\\Jump.dds", Play::Once},
    {"BossMonster.ini", "BOSSMONSTER", "Turn", "Data\\Game\\Monsters\\BossMonster\\Turn.dds", Play::Once},
    {"BossMonster.ini", "BOSSMONSTER", "AirUp", "Data\\Game\\Monsters\\BossMonster\\Air_up.dds", Play::Once},
    {"BossMonster.ini", "BOSSMONSTER", "Frozen", "Data\\Game\\Monsters\\BossMonster\\Frozen.dds", Play::SetByGame},
    {"BossMonster.ini", "BOSSMONSTER", "Knock", "Data\\Game\\Monsters\\BossMonster\\Knock.dds", Play::Loop},
    {"BossMonster.ini", "BOSSMONSTER", "Wet", "Data\\Game\\Monsters\\BossMonster\\Wet.dds", Play::Once},
    {"BossMonster.ini", "BOSSMONSTER", "Dead", "Data\\Game\\Monsters\\BossMonster\\Dead.dds", Play::Once},
    {"BossMonster.ini", "BOSSMONSTER", "Fly", "Data\\Game\\Monsters\\BossMonster\\Fly.dds", Play::Loop},
    {"BossMonster.ini", "BOSSMONSTER", "Prep", "Data\\Game\\Monsters\\BossMonster\\Prep.dds", Play::Once},
    {"BossMonster.ini", "BOSSMONSTER", "PrepExpl", "Data\\Game\\Monsters\\BossMonster\\PrepExpl.dds", Play::Once},
    {"BossMonster.ini", "BOSSMONSTER", "Spark", "Data\\Game\\Effects\\BombSpark.dds", Play::Once},

    {"BossMonsterBomb.ini", "BOSSMONSTERBOMB", "Bomb", "Data\\Game\\Monsters\\BossMonster\\Bomb.dds", Play::Loop},
    {"BossMonsterBomb.ini", "BOSSMONSTERBOMB", "BombSplinter", "Data\\Game\\Effects\\BombSplinter.dds", Play::Still},
    {"BossMonsterBomb.ini", "BOSSMONSTERBOMB", "BombExplosion", "Data\\Game\\Effects\\BombExplosion.dds", Play::Once, 7},
    {"BossMonsterBomb.ini", "BOSSMONSTERBOMB", "Smoke", "Data\\Game\\Effects\\BombSmoke.tga", Play::Still},

    {"BossBag.ini", "BOSSBAG", "Stand", "Data\\Game\\Monsters\\Boss_Bag\\Stand.dds", Play::Loop},
    {"BossBag.ini", "BOSSBAG", "Jump", "Data\\Game\\Monsters\\Boss_Bag\\Jump.dds", Play::Once},
    {"BossBag.ini", "BOSSBAG", "Open", "Data\\Game\\Monsters\\Boss_Bag\\Open.dds", Play::Once},
    {"BossBag.ini", "BOSSBAG", "Fall", "Data\\Game\\Monsters\\Boss_Bag\\Fall.dds", Play::Once},
    {"BossBag.ini", "BOSSBAG", "AirUp", "Data\\Game\\Monsters\\Boss_Bag\\Air_Up.dds", Play::Once},
    {"BossBag.ini", "BOSSBAG", "Dead", "Data\\Game\\Monsters\\Boss_Bag\\Dead.dds", Play::Once},
    {"BossBag.ini", "BOSSBAG", "Smoke", "Data\\Game\\Effects\\BagSmoke.tga", Play::Still},
    {"BossBag.ini", "BOSSBAG", "Part", "Data\\Game\\Monsters\\Boss_Bag\\Part01.dds", Play::Still},

    {"BossTeapot.ini", "BOSSTEAPOT", "Eyes", "Data\\Game\\Monsters\\Boss_Teapot\\Eyes.dds", Play::SetByGame, 7, 7},
    {"BossTeapot.ini", "BOSSTEAPOT", "StandNH", "Data\\Game\\Monsters\\Boss_Teapot\\StandNH.dds", Play::Loop},
    {"BossTeapot.ini", "BOSSTEAPOT", "StandN", "Data\\Game\\Monsters\\Boss_Teapot\\StandN.dds", Play::Loop},
    {"BossTeapot.ini", "BOSSTEAPOT", "Stand", "Data\\Game\\Monsters\\Boss_Teapot\\Stand.dds", Play::Loop},
    {"BossTeapot.ini", "BOSSTEAPOT", "TurnNH", "Data\\Game\\Monsters\\Boss_Teapot\\TurnNH.dds", Play::Once, 14},
    {"BossTeapot.ini", "BOSSTEAPOT", "TurnN", "Data\\Game\\Monsters\\Boss_Teapot\\TurnN.dds", Play::Once, 14},
    {"BossTeapot.ini", "BOSSTEAPOT", "LidClose", "Data\\Game\\Monsters\\Boss_Teapot\\LidClose.dds", Play::Once},
    {"BossTeapot.ini", "BOSSTEAPOT", "LidOpen", "Data\\Game\\Monsters\\Boss_Teapot\\LidOpen.dds", Play::Once},
    {"BossTeapot.ini", "BOSSTEAPOT", "LidKnock", "Data\\Game\\Monsters\\Boss_Teapot\\LidKnock.dds", Play::Once},
    {"BossTeapot.ini", "BOSSTEAPOT", "Nose", "Data\\Game\\Monsters\\Boss_Teapot\\Nose.dds", Play::Still},
    {"BossTeapot.ini", "BOSSTEAPOT", "Handle", "Data\\Game\\Monsters\\Boss_Teapot\\Handle.dds", Play::Still},
    {"BossTeapot.ini", "BOSSTEAPOT", "Dead", "Data\\Game\\Monsters\\Boss_Teapot\\Dead.dds", Play::Once},
    {"BossTeapot.ini", "BOSSTEAPOT", "SmokeBig", "Data\\Game\\Effects\\TeapotSmokeBig.tga", Play::Still},
    {"BossTeapot.ini", "BOSSTEAPOT", "Part", "Data\\Game\\Monsters\\Boss_Teapot\\Part01.dds", Play::Still},

    {"BossBalloon.ini", "BOSSBALLOON", "BalloonAttack", "Data\\Game\\Monsters\\Boss_Balloon\\BalloonAttack.dds", Play::Once, 11},
    {"BossBalloon.ini", "BOSSBALLOON", "BalloonStand", "Data\\Game\\Monsters\\Boss_Balloon\\BalloonStand.dds", Play::Once},
    {"BossBalloon.ini", "BOSSBALLOON", "BasketStand", "Data\\Game\\Monsters\\Boss_Balloon\\BasketStand.dds", Play::Loop},
    {"BossBalloon.ini", "BOSSBALLOON", "BasketClose", "Data\\Game\\Monsters\\Boss_Balloon\\BasketClose.dds", Play::Once},
    {"BossBalloon.ini", "BOSSBALLOON", "BasketOpen", "Data\\Game\\Monsters\\Boss_Balloon\\BasketOpen.dds", Play::Once},
    {"BossBalloon.ini", "BOSSBALLOON", "BalloonDead", "Data\\Game\\Monsters\\Boss_Balloon\\BalloonDead.dds", Play::Once},
    {"BossBalloon.ini", "BOSSBALLOON", "BasketDead", "Data\\Game\\Monsters\\Boss_Balloon\\BasketDead.dds", Play::Once},
    {"BossBalloon.ini", "BOSSBALLOON", "PartBalloon", "Data\\Game\\Monsters\\Boss_Balloon\\PartBalloon01.dds", Play::Still},
    {"BossBalloon.ini", "BOSSBALLOON", "PartBasket", "Data\\Game\\Monsters\\Boss_Balloon\\PartBasket01.dds", Play::Still},

    {"BossMask.ini", "BOSSMASK", "TurnLeft", "Data\\Game\\Monsters\\Boss_Mask\\Turn.dds", Play::Once},
    {"BossMask.ini", "BOSSMASK", "TurnRight", "Data\\Game\\Monsters\\Boss_Mask\\Turn.dds", Play::Once},
    {"BossMask.ini", "BOSSMASK", "Ball", "Data\\Game\\Monsters\\Boss_Mask\\Ball.dds", Play::Loop},
    {"BossMask.ini", "BOSSMASK", "Eye", "Data\\Game\\Monsters\\Boss_Mask\\Eye.dds", Play::Still},
    {"BossMask.ini", "BOSSMASK", "DeadUp", "Data\\Game\\Monsters\\Boss_Mask\\DeadUp.dds", Play::Once},
    {"BossMask.ini", "BOSSMASK", "DeadDownLeft", "Data\\Game\\Monsters\\Boss_Mask\\DeadDown_l.dds", Play::Once},
    {"BossMask.ini", "BOSSMASK", "DeadDownRight", "Data\\Game\\Monsters\\Boss_Mask\\DeadDown_r.dds", Play::Once},
    {"BossMask.ini", "BOSSMASK", "Part", "Data\\Game\\Monsters\\Boss_Mask\\Part01.dds", Play::Still},

    {"Level.ini", "LEVEL", "Bubble1", "Data\\Game\\Worlds\\1\\BackGround\\Bubble.dds", Play::Once},
    {"Level.ini", "LEVEL", "Bubble2", "Data\\Game\\Worlds\\2\\BackGround\\Bubble.dds", Play::Once},
    {"Level.ini", "LEVEL", "Bubble3", "Data\\Game\\Worlds\\3\\BackGround\\Bubble.dds", Play::Once},
    {"Level.ini", "LEVEL", "Bubble4", "Data\\Game\\Worlds\\4\\BackGround\\Bubble.dds", Play::Once},
};

// Builds text such as "Hero.ini [HERO] Run". It labels failures, and it is also the key looked up
// in the picture list, so its spaces and brackets must match the record column of
// data/ANIMATIONS.md exactly. ReadPictureList relies on the ".ini [" part too.
std::string Name(const LoadedRecord& r) { return std::string(r.file) + " [" + r.section + "] " + r.prefix; }

// The address of a record without any expectations, so that the pair checks can name records
// without giving a picture or a Play value. The pointers are not owned; the callers here pass
// string literals, which last for the whole run.
struct RecordName {
    const char* file;
    const char* section;
    const char* prefix;
};

// Both overloads end here, so this is the one place where a settings file name becomes a path. An
// empty result means the record could not be read, and callers must test for it before using the
// value; they then print the text left in problem.
std::optional<test::ShippedAnimation> Read(const RecordName& r, std::string* problem) {
    return test::ReadAnimation(test::ConfigPath(r.file), r.section, r.prefix, problem);
}

// Drops the expectations and passes on the address only, so what is read cannot depend on what the
// table hopes to find.
std::optional<test::ShippedAnimation> Read(const LoadedRecord& r, std::string* problem) {
    return Read(RecordName{r.file, r.section, r.prefix}, problem);
}

// Taking 1 from n flips its lowest set bit and the zeros below it, so the AND is zero only when n
// had a single bit. 512 & 511 is 0 and passes; 384 & 383 is 256 and fails. The test for n > 0
// comes first because 0 would otherwise pass as a power of two.
bool IsPowerOfTwo(int n) { return n > 0 && (n & (n - 1)) == 0; }

// The ASSERT lines leave this function only, not the test that calls it, so one unreadable record
// does not hide the state of the records after it. They guard what later lines depend on; the
// EXPECT lines go on, to show all the faults of a record in one run.
void CheckRecord(const LoadedRecord& record) {
    SCOPED_TRACE(Name(record));
    std::string problem;
    const std::optional<test::ShippedAnimation> a = Read(record, &problem);
    ASSERT_TRUE(a) << problem;

    // The picture is FramesInLine frames wide, a power of two, and cut into squares
    // of that width that hold whole rows of frames.
    ASSERT_GE(a->FrameWidth, 1);
    // This has to be fatal: the height is the divisor of the remainder taken below, and a zero
    // would stop the whole test program instead of failing one record.
    ASSERT_GE(a->FrameHeight, 1);
    ASSERT_GE(a->FramesInLine, 1);
    // The width is worked out from the record alone and the picture is not opened. Eight frames in
    // a line, each 64 wide, give 512. The picture list test compares the same product with the
    // image width written in the list.
    const int width = a->FramesInLine * a->FrameWidth;
    EXPECT_TRUE(IsPowerOfTwo(width)) << width;
    // A square is as high as the picture is wide, so the frame height must divide the width. At
    // width 512 a height of 128 gives four whole rows in each square; a height of 96 leaves 32
    // over, and the sixth row would begin in one square and end in the next.
    EXPECT_EQ(width % a->FrameHeight, 0) << "frames would straddle two squares";

    // These two hold the frame numbers that the game uses directly. A shortened animation fails
    // here even if it is still cut well: Run of GREENMONSTER needs frame 5, so a NumFrames of 4 is
    // reported.
    EXPECT_GE(a->NumFrames, record.leastLastFrame);
    EXPECT_LE(a->NumFrames, record.mostLastFrame);
    // The starting frame may be fractional and may be the last frame itself, since NumFrames is an
    // index. With NumFrames 7 a start of 7.0 passes and 7.5 does not.
    EXPECT_GE(a->Frame, 0.0);
    EXPECT_LE(a->Frame, a->NumFrames);

    // The same speed field means different things for different kinds of record, so it is judged
    // by case. A new Play value needs its own case here, or its records would get only the checks
    // above.
    switch (record.play) {
    case Play::Loop:
        // One wrap per time step is all the drawing does.
        EXPECT_GT(a->AnimSpeed, 0.0);
        // NumFrames + 1 is the number of frames, and a single wrap takes off no more than that.
        // With NumFrames 7 a speed of 7.9 passes and 8.0 fails. A record with one frame is
        // accepted as a loop, but its speed must then stay below 1.
        EXPECT_LT(a->AnimSpeed, a->NumFrames + 1.0);
        break;
    case Play::Once:
        // The game waits for the last frame, so it must come.
        EXPECT_GE(a->NumFrames, 1);
        // With a speed of zero the frame would never move and the wait would not end. There is no
        // upper limit as there is for loops, since this kind is not expected to wrap.
        EXPECT_GT(a->AnimSpeed, 0.0);
        break;
    // Only the frame count matters here. The speed is left unchecked, because with a single frame
    // there is no other frame to move to.
    case Play::Still:
        EXPECT_EQ(a->NumFrames, 0);
        break;
    // At least two frames are needed for there to be a choice. The speed may be zero, unlike for
    // the kinds that play by themselves, but a negative one is refused.
    case Play::SetByGame:
        EXPECT_GE(a->NumFrames, 1);
        EXPECT_GE(a->AnimSpeed, 0.0);
        break;
    case Play::Rolled:
        // The speed is a distance here, so comparing it with the number of frames, as for loops,
        // would mean nothing. It only has to be above zero: a ball that rolls 12 pixels at a speed
        // of 4 has turned by three frames.
        EXPECT_GT(a->AnimSpeed, 0.0);
        break;
    }
}

// The run object is declared before the loop so that it outlives every read. The table is walked
// to its end whatever fails, and the trace set in CheckRecord tells which record a failure belongs
// to.
TEST(AnimationRecordsTest, EveryRecordIsThereAndFitsItsPicture) {
    test::RunFolder run;
    for (const LoadedRecord& record : kRecords) CheckRecord(record);
}

// Two records whose cuts must be equal. The picture text is only a label for failure messages and
// is not compared with anything, which is why the teapot's row can name two files in it.
struct SharedPicture {
    const char* picture;
    RecordName first;
    RecordName second;
};

// A picture drawn with two records needs both to cut it the same way.
TEST(AnimationRecordsTest, PicturesDrawnWithTwoRecordsAgree) {
    // The pairs are listed by hand and not derived from kRecords, so a picture that gets a second
    // record needs a new row here. Pairs can form a chain: IceSplinter of BIGSNOWBALL must equal
    // IceSplinter2 of KNOCK, which must equal IceSplinter3, so these three share one cut.
    const SharedPicture shared[] = {
        {"SmallSnowflake.tga", {"Snowball.ini", "SNOWBALL", "Trail"}, {"Monster_Knock.ini", "KNOCK", "Trail2"}},
        {"IceSplinter2.dds", {"BigSnowball.ini", "BIGSNOWBALL", "IceSplinter"}, {"Monster_Knock.ini", "KNOCK", "IceSplinter2"}},
        {"IceSplinter3.dds", {"Monster_Knock.ini", "KNOCK", "IceSplinter2"}, {"Monster_Knock.ini", "KNOCK", "IceSplinter3"}},
        {"BombSplinter.dds", {"BomberBomb.ini", "BOMBERBOMB", "BombSplinter"}, {"BossMonsterBomb.ini", "BOSSMONSTERBOMB", "BombSplinter"}},
        {"BombExplosion.dds", {"BomberBomb.ini", "BOMBERBOMB", "BombExplosion"}, {"BossMonsterBomb.ini", "BOSSMONSTERBOMB", "BombExplosion"}},
        {"BombSmoke.tga", {"BomberBomb.ini", "BOMBERBOMB", "Smoke"}, {"BossMonsterBomb.ini", "BOSSMONSTERBOMB", "Smoke"}},
        {"Boss_Mask\\Turn.dds", {"BossMask.ini", "BOSSMASK", "TurnLeft"}, {"BossMask.ini", "BOSSMASK", "TurnRight"}},
        // The teapot's turn is one movement shown with or without the handle.
        {"Boss_Teapot\\TurnNH.dds, TurnN.dds", {"BossTeapot.ini", "BOSSTEAPOT", "TurnNH"}, {"BossTeapot.ini", "BOSSTEAPOT", "TurnN"}},
    };
    test::RunFolder run;
    for (const SharedPicture& s : shared) {
        SCOPED_TRACE(s.picture);
        // Declared inside the loop, so the message of one pair cannot turn up in the failure of
        // the next. Both reads of a pair report into it.
        std::string problem;
        const auto a = Read(s.first, &problem);
        const auto b = Read(s.second, &problem);
        // Both results have to be tested before the comparisons below use them. The failure is
        // added without ending the test, so the remaining pairs are still compared.
        if (!a || !b) {
            ADD_FAILURE() << problem;
            continue;
        }
        // Only the values that decide how the picture is cut are compared. Speed and starting
        // frame are left out, so two records may play the same picture at different paces, but
        // they must agree on where each frame lies and which is the last.
        EXPECT_EQ(a->NumFrames, b->NumFrames);
        EXPECT_EQ(a->FramesInLine, b->FramesInLine);
        EXPECT_EQ(a->FrameWidth, b->FrameWidth);
        EXPECT_EQ(a->FrameHeight, b->FrameHeight);
    }
    // The hero rides inside a rolling ball: drawn at its place, at its size.
    std::string problem;
    // Only the frame size has to match for these two, as they use different pictures. InSnowball
    // is a loop and the ball is turned by rolling, so their frame counts and lines may differ.
    const auto ride = Read(RecordName{"Hero.ini", "HERO", "InSnowball"}, &problem);
    const auto ball = Read(RecordName{"BigSnowball.ini", "BIGSNOWBALL", "BigSnowball"}, &problem);
    // A fatal check is enough here, since nothing follows but the two comparisons that need both
    // records.
    ASSERT_TRUE(ride && ball) << problem;
    EXPECT_EQ(ride->FrameWidth, ball->FrameWidth);
    EXPECT_EQ(ride->FrameHeight, ball->FrameHeight);
}

// One row of the picture list: | picture | record | frame | in a line | NumFrames | image | ...
struct ListedRecord {
    // Taken without its backticks, so that it can be compared directly with the picture field of a
    // LoadedRecord.
    std::string picture;
    std::string record;
    // As in the settings, lastFrame is an index and not a count. The sizes stay 0 when a cell does
    // not start with a number, and a 0 cannot equal a frame size that CheckRecord accepts, so a
    // misread cell shows up as a mismatch.
    int frameWidth = 0, frameHeight = 0, inLine = 0, lastFrame = -1, imageWidth = 0, imageHeight = 0;
};

// Splits a table row at its bars and trims the spaces around each cell: "| a | b |" gives "a" and
// "b". The bar at the end adds no empty cell, because getline finds nothing after it. The line
// must not be empty, since substr(1) throws on an empty string; ReadPictureList passes only lines
// that begin with a bar.
std::vector<std::string> Cells(const std::string& line) {
    std::vector<std::string> cells;
    std::stringstream in(line.substr(1));
    std::string cell;
    while (std::getline(in, cell, '|')) {
        const size_t first = cell.find_first_not_of(' ');
        const size_t last = cell.find_last_not_of(' ');
        // A blank cell is kept as an empty string and not dropped, because the columns are found
        // by position and every later one would move left. The test for npos is needed, as a cell
        // of spaces has no first character to cut from.
        cells.push_back(first == std::string::npos ? "" : cell.substr(first, last - first + 1));
    }
    return cells;
}

// Reads the list from the source tree, through the path built into the tests. A file that cannot
// be opened gives an empty list and no error here; the caller then fails on the count and on each
// record.
std::vector<ListedRecord> ReadPictureList() {
    std::ifstream in(std::string(POMKA_SOURCE_DIR) + "/data/ANIMATIONS.md");
    std::vector<ListedRecord> rows;
    std::string line;
    while (std::getline(in, line)) {
        // Searching backwards from position 0 can match only at the start of the line, so this
        // asks whether the line begins with a bar, a space and a backtick. Text, headings and
        // ruler lines are passed over, and so is any table row whose first cell is not in
        // backticks.
        if (line.rfind("| `", 0) != 0) continue;
        const std::vector<std::string> c = Cells(line);
        // The size is tested first, since the columns up to c[5] are read below. Rows may have
        // more cells than six; the rest is ignored.
        if (c.size() < 6 || c[1].find(".ini [") == std::string::npos) continue;  // a picture without a record
        ListedRecord row;
        // Starts after the opening backtick and stops before the closing one. For `Run.dds` the
        // closing one is at position 8, so 7 characters are taken from position 1. Anything
        // written after it in the same cell is dropped.
        row.picture = c[0].substr(1, c[0].find('`', 1) - 1);
        row.record = c[1];
        // The two numbers must be joined by a plain letter x with no space before it: "128x64"
        // gives 128 and 64. If the x is missing, the second number keeps its 0.
        std::sscanf(c[2].c_str(), "%dx%d", &row.frameWidth, &row.frameHeight);
        // atoi stops at the first character that is not a digit and gives 0 when there is no
        // number at all, so a broken cell is not reported here but by the comparison with the
        // settings.
        row.inLine = std::atoi(c[3].c_str());
        row.lastFrame = std::atoi(c[4].c_str());
        std::sscanf(c[5].c_str(), "%dx%d", &row.imageWidth, &row.imageHeight);
        rows.push_back(row);
    }
    return rows;
}

// The search goes from the table to the list, which finds missing and wrong rows. The comparison
// of counts covers the other direction, a listed record that the table does not have.
TEST(AnimationRecordsTest, ThePictureListMatchesTheSettings) {
    const std::vector<ListedRecord> listed = ReadPictureList();
    // The map holds pointers into listed, so that vector must stay alive and unchanged while the
    // map is used. It is const, which keeps its rows where they are.
    std::map<std::string, const ListedRecord*> byRecord;
    // emplace keeps the first row and returns false for a second one with the same record, so a
    // duplicate fails by name. Without this, a doubled row could make up for a missing one in the
    // count below.
    for (const ListedRecord& row : listed) EXPECT_TRUE(byRecord.emplace(row.record, &row).second) << row.record;
    EXPECT_EQ(listed.size(), std::size(kRecords));

    test::RunFolder run;
    for (const LoadedRecord& record : kRecords) {
        SCOPED_TRACE(Name(record));
        const auto it = byRecord.find(Name(record));
        std::string problem;
        const auto a = Read(record, &problem);
        // Both the row and the record are needed below. If the settings could not be read, that
        // message is the one shown, even when the row is missing too; the loop then goes on with
        // the next record.
        if (it == byRecord.end() || !a) {
            ADD_FAILURE() << (a ? "not in data/ANIMATIONS.md" : problem);
            continue;
        }
        const ListedRecord& row = *it->second;
        // The list has to give the path with single backslashes, in full from Data onwards, as the
        // table holds it in memory.
        EXPECT_EQ(row.picture, record.picture);
        EXPECT_EQ(row.frameWidth, a->FrameWidth);
        EXPECT_EQ(row.frameHeight, a->FrameHeight);
        EXPECT_EQ(row.inLine, a->FramesInLine);
        EXPECT_EQ(row.lastFrame, a->NumFrames);
        // The whole image: its rows of frames stacked without gaps.
        const int rowsOfFrames = a->FramesInLine > 0 ? (a->NumFrames + a->FramesInLine) / a->FramesInLine : 0;
        // The row count above rounds up, so a partly filled last row counts as a whole one.
        // NumFrames 7 with 8 in a line gives 15 / 8, one row; NumFrames 8 gives 16 / 8, two rows
        // for nine frames. A line length of 0 gives no rows instead of a division by zero.
        EXPECT_EQ(row.imageWidth, a->FramesInLine * a->FrameWidth);
        // Two rows of frames 128 high must be listed as an image 256 high. The number is the
        // height of the stacked frames, so it need not be a power of two, while the width is held
        // to that by CheckRecord.
        EXPECT_EQ(row.imageHeight, rowsOfFrames * a->FrameHeight);
    }
}

}  // namespace
