/*
 * Lists, as compile-time tables, which image goes into which texture slot and which animation
 * records are read alongside it. Small builder functions fill in a StripRow for a strip set, a
 * plain picture or a font, and wrappers then adjust a copy of that row to limit its worlds or note
 * a frame the game relies on. Rows are gathered by game object, each row array is joined to its
 * settings block in a TableRows entry, and entries are grouped into common, projectile, bonus and
 * monster-kind lists. Four accessor functions hand those lists out as read-only spans; nothing
 * here loads an image or reads a record.
 */
#include "gamedata/TextureTableRows.h"

#include "gamedata/Parameters.h"
#include "gamedata/TextureTables.h"

namespace {

// A texture set with no record, or with one record, or with a pair read from the same keys.
constexpr StripRow Set(const char* file, TextureSet& slot) {
    // The values are positional, so their order must match the fields of StripRow: image path, set
    // slot, texture slot, font slot, font description, section, prefix, first record, record
    // count, worlds, then the two frame numbers. Adding or moving a field means changing the four
    // builders that spell the list out together; several neighbours are pointers, so a slip can
    // still compile.
    return StripRow{file, &slot, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, 0, kEveryWorld, 0, 0};
}
// Overload chosen when a section, a prefix and a record follow the slot. The record is taken by
// reference and stored as an address, so it must be a global with static storage; otherwise the
// constexpr row arrays below could not be compile-time constants. The strings are likewise kept as
// pointers, which is fine for literals.
constexpr StripRow Set(const char* file, TextureSet& slot, const char* section, const char* prefix, AnimParams& record) {
    // The count of 1 goes with the record pointer: this row covers that single AnimParams and
    // nothing after it. The overload without a record has a null pointer and a count of 0, and the
    // two values must change together.
    return StripRow{file, &slot, nullptr, nullptr, nullptr, section, prefix, &record, 1, kEveryWorld, 0, 0};
}
// Same arguments as the five-argument Set, yet the row stands for two records under one section
// and prefix. Use it just where the animation enum leaves two neighbouring slots for the name;
// with a single slot, the second record would land on the next animation's entry.
constexpr StripRow Pair(const char* file, TextureSet& slot, const char* section, const char* prefix, AnimParams& first) {
    // Only the address of the first record is kept; the count of 2 is what says a second one
    // follows it in the array. For the hero's Run that means the entry at HeroAnim::Run and the
    // one right after it.
    return StripRow{file, &slot, nullptr, nullptr, nullptr, section, prefix, &first, 2, kEveryWorld, 0, 0};
}
// A single texture, loaded whole.
constexpr StripRow Picture(const char* file, Texture& slot) {
    // The slot goes in the third position and the set slot stays null, which is how a row tells a
    // plain Texture from a TextureSet. Section, prefix and record are null with a count of 0, so a
    // picture brings no animation record with it.
    return StripRow{file, nullptr, &slot, nullptr, nullptr, nullptr, nullptr, nullptr, 0, kEveryWorld, 0, 0};
}
// A bitmap font: its sheet, which the group lists as a texture, and its description.
constexpr StripRow Font(const char* sheet, const char* description, BitmapFont& font) {
    // The sheet takes the image path position, as in the other rows, while the font slot and
    // description path fill the fourth and fifth. Both the set and texture slots are null here, so
    // code walking the rows must not assume that an image path comes with one of those two.
    return StripRow{sheet, nullptr, nullptr, &font, description, nullptr, nullptr, nullptr, 0, kEveryWorld, 0, 0};
}

// Turns a zero-based world number into one bit: world 0 gives 1, world 3 gives 8. The number must
// be non-negative and smaller than the bit width of unsigned int; since the tables are constexpr,
// a bad shift in them is rejected when compiling.
constexpr WorldMask Worlds(int a) { return 1u << a; }
// Joins two single-world bits, so Worlds(2, 3) is 4 | 8 = 12. The order of the arguments makes no
// difference, and naming a world twice just gives that world's bit.
constexpr WorldMask Worlds(int a, int b) { return Worlds(a) | Worlds(b); }
// Used for the score bonuses that three worlds share. Score3 is shown in worlds 0, 1 and 2, giving
// 1 | 2 | 4 = 7, and Score4 in worlds 1, 2 and 3, giving 2 | 4 | 8 = 14.
constexpr WorldMask Worlds(int a, int b, int c) { return Worlds(a) | Worlds(b) | Worlds(c); }
// Wraps a row made by one of the builders. The row comes in by value, so the change is made to a
// copy, which is then returned; that lets the wrappers nest inside an array initializer and remain
// constant expressions.
constexpr StripRow InWorlds(WorldMask worlds, StripRow row) {
    // Replaces the kEveryWorld the builder put there; it does not combine with it. If two InWorlds
    // calls were nested, the outer mask would win and the inner one would be lost.
    row.worlds = worlds;
    // Everything besides the mask is passed on as the builder set it, so a restricted picture
    // remains a picture and a restricted set keeps its section, prefix and record.
    return row;
}
// Records whose frame the game sets to `frame` (a gait resuming after a turn): they
// must have that frame.
constexpr StripRow SetsFrame(int frame, StripRow row) {
    // The builders leave this at 0, so 0 has to mean that no frame is required; SetsFrame(0, row)
    // would give back the same row as no wrapper at all. The number belongs to the row, so around
    // a Pair it applies to both records.
    row.setFrame = frame;
    // The caller gets the adjusted copy. Dropping the wrapper from a table would still compile,
    // but the row would no longer carry the frame number the game's own code depends on.
    return row;
}
// Records the game stops at `frame` on their way to the end (the green's turn, to spit
// downward): they must go on past it.
constexpr StripRow StopsAtFrame(int frame, StripRow row) {
    // Kept apart from setFrame because the demand is stricter: with 15, a record that ends at
    // frame 15 satisfies "has that frame" but not "goes on past it". As there, 0 is the builders'
    // value for no such frame.
    row.stopFrame = frame;
    // Since this wrapper and SetsFrame write different fields, a row could carry both numbers, in
    // either nesting order. No row in the tables below does so at present.
    return row;
}

// --- The common group -------------------------------------------------------------

constexpr StripRow kHeroRows[] = {
    Pair("Hero\\Run.dds", HeroTextures.Run, "HERO", "Run", HeroAnims[HeroAnim::Run]),
    Pair("Hero\\Walk.dds", HeroTextures.Walk, "HERO", "Walk", HeroAnims[HeroAnim::Walk]),
    Pair("Hero\\Stand.dds", HeroTextures.Stand, "HERO", "Stand", HeroAnims[HeroAnim::Stand]),
    Pair("Hero\\Jump.dds", HeroTextures.Jump, "HERO", "Jump", HeroAnims[HeroAnim::Jump]),
    Pair("Hero\\Throw.dds", HeroTextures.Throw, "HERO", "Throw", HeroAnims[HeroAnim::Throw]),
    Pair("Hero\\Push.dds", HeroTextures.Push, "HERO", "Push", HeroAnims[HeroAnim::Push]),
    Pair("Hero\\Kick.dds", HeroTextures.Kick, "HERO", "Kick", HeroAnims[HeroAnim::Kick]),
    Set("Hero\\InSnowball.dds", HeroTextures.InSnowball, "HERO", "InSnowball", HeroAnims[HeroAnim::InSnowball]),
    Set("Hero\\Death.dds", HeroTextures.Death, "HERO", "Death", HeroAnims[HeroAnim::Death]),
    Pair("Hero\\Happy.dds", HeroTextures.Happy, "HERO", "Happy", HeroAnims[HeroAnim::Happy]),
    Set("Hero\\Appear.dds", HeroTextures.Appear, "HERO", "Appear", HeroAnims[HeroAnim::Appear]),
    Pair("Hero\\God.dds", HeroTextures.God, "HERO", "God", HeroAnims[HeroAnim::God]),
    Set("Effects\\RedDeathStar.dds", HeroTextures.RedDeathStar, "HERO", "RedDeathStar", HeroAnims[HeroAnim::RedDeathStar]),
    Set("Effects\\WhiteDeathStar.dds", HeroTextures.WhiteDeathStar, "HERO", "WhiteDeathStar", HeroAnims[HeroAnim::WhiteDeathStar]),
    Set("Effects\\YellowDeathStar.dds", HeroTextures.YellowDeathStar, "HERO", "YellowDeathStar", HeroAnims[HeroAnim::YellowDeathStar]),
};

// The two balls are plain pictures with no record, while the hit and the trail are sets with one
// record each. The prefixes name the role, not the image: SnowBallHit.dds goes with Hit and
// SmallSnowflake.tga with Trail. That same snowflake image is listed again in the knock table with
// its own slot and record, so replacing the image affects both.
constexpr StripRow kSnowballRows[] = {
    Picture("Hero\\SnowBall.dds", SnowballTextures.SnowBall),
    Picture("Hero\\PowerSnowball.dds", SnowballTextures.PowerSnowball),
    Set("Effects\\SnowBallHit.dds", SnowballTextures.SnowBallHit, "SNOWBALL", "Hit", SnowballAnims[SnowballAnim::Hit]),
    Set("Effects\\SmallSnowflake.tga", SnowballTextures.SmallSnowflake, "SNOWBALL", "Trail", SnowballAnims[SnowballAnim::Trail]),
};

// Nine burst pieces share one Part record. Just the row for Part[0] names it, and the other eight
// use the short form of Set, so the record is listed once and not nine times. The ice splinters
// follow the same pattern: IceSplinter2 brings the IceSplinter record and IceSplinter3 has none of
// its own. File numbers start at 1 and slots at 0, so Part9.dds goes into Part[8].
constexpr StripRow kBigSnowballRows[] = {
    Set("Monsters\\BigSnowball\\BigSnowball.dds", BigSnowballTextures.BigSnowball, "BIGSNOWBALL", "BigSnowball", BigSnowballAnims[BigSnowballAnim::BigSnowball]),
    Set("Monsters\\BigSnowball\\Part1.dds", BigSnowballTextures.Part[0], "BIGSNOWBALL", "Part", BigSnowballAnims[BigSnowballAnim::Part]),
    Set("Monsters\\BigSnowball\\Part2.dds", BigSnowballTextures.Part[1]),
    Set("Monsters\\BigSnowball\\Part3.dds", BigSnowballTextures.Part[2]),
    Set("Monsters\\BigSnowball\\Part4.dds", BigSnowballTextures.Part[3]),
    Set("Monsters\\BigSnowball\\Part5.dds", BigSnowballTextures.Part[4]),
    Set("Monsters\\BigSnowball\\Part6.dds", BigSnowballTextures.Part[5]),
    Set("Monsters\\BigSnowball\\Part7.dds", BigSnowballTextures.Part[6]),
    Set("Monsters\\BigSnowball\\Part8.dds", BigSnowballTextures.Part[7]),
    Set("Monsters\\BigSnowball\\Part9.dds", BigSnowballTextures.Part[8]),
    Set("Effects\\IceSplinter2.dds", BigSnowballTextures.IceSplinter2, "BIGSNOWBALL", "IceSplinter", BigSnowballAnims[BigSnowballAnim::IceSplinter]),
    Set("Effects\\IceSplinter3.dds", BigSnowballTextures.IceSplinter3),
};

// Five effects with a record each, unlike the big snowball's table, where the second and third ice
// splinter images go with a single record. Those two images are listed in both tables, in separate
// slots, so their strip layout has to suit the records of both. Trail belongs to the larger
// snowflake and Trail2 to the small one.
constexpr StripRow kKnockRows[] = {
    Set("Effects\\Snowflake.tga", KnockTextures.Snowflake, "KNOCK", "Trail", KnockAnims[KnockAnim::Trail]),
    Set("Effects\\SmallSnowflake.tga", KnockTextures.SmallSnowflake, "KNOCK", "Trail2", KnockAnims[KnockAnim::Trail2]),
    Set("Effects\\IceSplinter.dds", KnockTextures.IceSplinter, "KNOCK", "IceSplinter", KnockAnims[KnockAnim::IceSplinter]),
    Set("Effects\\IceSplinter2.dds", KnockTextures.IceSplinter2, "KNOCK", "IceSplinter2", KnockAnims[KnockAnim::IceSplinter2]),
    Set("Effects\\IceSplinter3.dds", KnockTextures.IceSplinter3, "KNOCK", "IceSplinter3", KnockAnims[KnockAnim::IceSplinter3]),
};

// Both animations use Set, so the clock has one record per name and ClockAnim needs just one slot
// for each. Changing a row to Pair would also need a second neighbouring slot in that enum.
constexpr StripRow kClockRows[] = {
    Set("Monsters\\Clock\\Stand.dds", ClockTextures.Stand, "CLOCK", "Stand", ClockAnims[ClockAnim::Stand]),
    Set("Monsters\\Clock\\Boom.dds", ClockTextures.Boom, "CLOCK", "Boom", ClockAnims[ClockAnim::Boom]),
};

// The single Fly row is still held in an array, because the group lists below take arrays of rows
// whatever their length. A further ghost animation would be one more line here, with no change to
// the group list.
constexpr StripRow kGhostRows[] = {
    Set("Monsters\\Ghost\\Fly.dds", GhostTextures.Fly, "GHOST", "Fly", GhostAnims[GhostAnim::Fly]),
};

// The sheet and its .fpt description travel in one row, so the two cannot be listed apart. There
// is no section or record, which is why the common group pairs this array with a null settings
// block.
constexpr StripRow kHintFontRows[] = {
    Font("Interface\\HintFont.dds", "Interface\\HintFont.fpt", HintFont),
};

// --- The projectile group ---------------------------------------------------------

constexpr StripRow kFireballRows[] = {
    Set("Effects\\FireballHead.dds", FireballTextures.FireballHead, "FIREBALL", "Head", FireballAnims[FireballAnim::Head]),
    Set("Effects\\FireballTrail.tga", FireballTextures.FireballTrail, "FIREBALL", "Trail", FireballAnims[FireballAnim::Trail]),
    Set("Effects\\FireSpark.tga", FireballTextures.FireSpark, "FIREBALL", "FireSpark", FireballAnims[FireballAnim::FireSpark]),
};

// Has its own section, FIRESPLINTER, and its own record array, although the projectile group pairs
// it with the fireball's settings block. FireSplinterAnim::Head and FireballAnim::Head are
// separate enumerators for separate arrays, so they must not be swapped when rows are copied
// between the two tables.
constexpr StripRow kFireSplinterRows[] = {
    Set("Effects\\FireSplinterHead.dds", FireSplinterTextures.FireSplinterHead, "FIRESPLINTER", "Head", FireSplinterAnims[FireSplinterAnim::Head]),
    Set("Effects\\FireSplinterTrail.tga", FireSplinterTextures.FireSplinterTrail, "FIRESPLINTER", "Trail", FireSplinterAnims[FireSplinterAnim::Trail]),
};

// The big and small splinters each have a record, so they can be timed independently, unlike the
// burst pieces elsewhere that share one. The key prefixes drop the leading word of the image name:
// BubbleballSplinterBig.dds is read with SplinterBig.
constexpr StripRow kBubbleballRows[] = {
    Set("Effects\\BubbleballHead.dds", BubbleballTextures.BubbleballHead, "BUBBLEBALL", "Head", BubbleballAnims[BubbleballAnim::Head]),
    Set("Effects\\BubbleballTrail.dds", BubbleballTextures.BubbleballTrail, "BUBBLEBALL", "Trail", BubbleballAnims[BubbleballAnim::Trail]),
    Set("Effects\\BubbleballSplinterBig.dds", BubbleballTextures.BubbleballSplinterBig, "BUBBLEBALL", "SplinterBig", BubbleballAnims[BubbleballAnim::SplinterBig]),
    Set("Effects\\BubbleballSplinterSmall.dds", BubbleballTextures.BubbleballSplinterSmall, "BUBBLEBALL", "SplinterSmall", BubbleballAnims[BubbleballAnim::SplinterSmall]),
};

// --- The bonus group ----------------------------------------------------------------
// Three score bonuses a world (world W shows Score W+1 to W+3) and the world's own box.
// Box N's nine burst pieces are Part1 to Part9 of its folder, read with its PartN record.

constexpr StripRow kBonusRows[] = {
    Set("Bonuses\\Life.dds", BonusTextures.Bonus[BonusAnim::Life], "BONUS", "Life", BonusAnims[BonusAnim::Life]),
    Set("Bonuses\\Power.dds", BonusTextures.Bonus[BonusAnim::Power], "BONUS", "Power", BonusAnims[BonusAnim::Power]),
    Set("Bonuses\\Range.dds", BonusTextures.Bonus[BonusAnim::Range], "BONUS", "Range", BonusAnims[BonusAnim::Range]),
    Set("Bonuses\\Speed.dds", BonusTextures.Bonus[BonusAnim::Speed], "BONUS", "Speed", BonusAnims[BonusAnim::Speed]),
    Set("Bonuses\\God.dds", BonusTextures.Bonus[BonusAnim::God], "BONUS", "God", BonusAnims[BonusAnim::God]),
    InWorlds(Worlds(0), Set("Bonuses\\Score1.dds", BonusTextures.Bonus[BonusAnim::Score1 + 0], "BONUS", "Score1", BonusAnims[BonusAnim::Score1 + 0])),
    InWorlds(Worlds(0, 1), Set("Bonuses\\Score2.dds", BonusTextures.Bonus[BonusAnim::Score1 + 1], "BONUS", "Score2", BonusAnims[BonusAnim::Score1 + 1])),
    InWorlds(Worlds(0, 1, 2), Set("Bonuses\\Score3.dds", BonusTextures.Bonus[BonusAnim::Score1 + 2], "BONUS", "Score3", BonusAnims[BonusAnim::Score1 + 2])),
    InWorlds(Worlds(1, 2, 3), Set("Bonuses\\Score4.dds", BonusTextures.Bonus[BonusAnim::Score1 + 3], "BONUS", "Score4", BonusAnims[BonusAnim::Score1 + 3])),
    InWorlds(Worlds(2, 3), Set("Bonuses\\Score5.dds", BonusTextures.Bonus[BonusAnim::Score1 + 4], "BONUS", "Score5", BonusAnims[BonusAnim::Score1 + 4])),
    InWorlds(Worlds(3), Set("Bonuses\\Score6.dds", BonusTextures.Bonus[BonusAnim::Score1 + 5], "BONUS", "Score6", BonusAnims[BonusAnim::Score1 + 5])),
    Set("Bonuses\\Great.dds", BonusTextures.Bonus[BonusAnim::Great], "EXTRABONUS", "Great", BonusAnims[BonusAnim::Great]),
    Set("Bonuses\\Nice.dds", BonusTextures.Bonus[BonusAnim::Nice], "EXTRABONUS", "Nice", BonusAnims[BonusAnim::Nice]),
    Set("Bonuses\\Good.dds", BonusTextures.Bonus[BonusAnim::Good], "EXTRABONUS", "Good", BonusAnims[BonusAnim::Good]),
    Set("Effects\\RedBonusSpark.dds", BonusTextures.RedBonusSpark, "SPARK", "RedSpark", BonusAnims[BonusAnim::RedSpark]),
    Set("Effects\\BlueBonusSpark.dds", BonusTextures.BlueBonusSpark, "SPARK", "BlueSpark", BonusAnims[BonusAnim::BlueSpark]),
    Set("Effects\\GreenBonusSpark.dds", BonusTextures.GreenBonusSpark, "SPARK", "GreenSpark", BonusAnims[BonusAnim::GreenSpark]),
    Picture("Bonuses\\Hint_Life.dds", BonusTextures.Hint_Life),
    Picture("Bonuses\\Hint_PowerUp.dds", BonusTextures.Hint_PowerUp),
    Picture("Bonuses\\Hint_RangeUp.dds", BonusTextures.Hint_RangeUp),
    Picture("Bonuses\\Hint_SpeedUp.dds", BonusTextures.Hint_SpeedUp),
    Font("Bonuses\\FlyScoreFont.dds", "Bonuses\\FlyScore.fpt", BonusTextures.FlyScore),
};

// Eleven rows for each of four boxes: a Fly picture, a Landing set and nine burst pieces. Box N
// belongs to world N-1 and uses index N-1 throughout, so Box3 has mask 4, Fly[2], Landing + 2 and
// Part + 2. Two numberings meet in the pieces: the image number is the piece, while the number in
// the record prefix is the box. Box3's Part1.dds therefore carries the Part3 record, and its other
// eight pieces carry none. The enum must keep four consecutive slots for Landing and four for
// Part.
constexpr StripRow kBonusBoxRows[] = {
    InWorlds(Worlds(0), Picture("BonusBoxes\\Box1\\Fly.dds", BonusBoxTextures.Fly[0])),
    InWorlds(Worlds(0), Set("BonusBoxes\\Box1\\Landing.dds", BonusBoxTextures.Landing[0], "BONUSBOX", "Landing1", BonusBoxAnims[BonusBoxAnim::Landing + 0])),
    InWorlds(Worlds(0), Set("BonusBoxes\\Box1\\Part1.dds", BonusBoxTextures.Part[0][0], "BonusBox", "Part1", BonusBoxAnims[BonusBoxAnim::Part + 0])),
    InWorlds(Worlds(0), Set("BonusBoxes\\Box1\\Part2.dds", BonusBoxTextures.Part[0][1])),
    InWorlds(Worlds(0), Set("BonusBoxes\\Box1\\Part3.dds", BonusBoxTextures.Part[0][2])),
    InWorlds(Worlds(0), Set("BonusBoxes\\Box1\\Part4.dds", BonusBoxTextures.Part[0][3])),
    InWorlds(Worlds(0), Set("BonusBoxes\\Box1\\Part5.dds", BonusBoxTextures.Part[0][4])),
    InWorlds(Worlds(0), Set("BonusBoxes\\Box1\\Part6.dds", BonusBoxTextures.Part[0][5])),
    InWorlds(Worlds(0), Set("BonusBoxes\\Box1\\Part7.dds", BonusBoxTextures.Part[0][6])),
    InWorlds(Worlds(0), Set("BonusBoxes\\Box1\\Part8.dds", BonusBoxTextures.Part[0][7])),
    InWorlds(Worlds(0), Set("BonusBoxes\\Box1\\Part9.dds", BonusBoxTextures.Part[0][8])),
    InWorlds(Worlds(1), Picture("BonusBoxes\\Box2\\Fly.dds", BonusBoxTextures.Fly[1])),
    InWorlds(Worlds(1), Set("BonusBoxes\\Box2\\Landing.dds", BonusBoxTextures.Landing[1], "BONUSBOX", "Landing2", BonusBoxAnims[BonusBoxAnim::Landing + 1])),
    InWorlds(Worlds(1), Set("BonusBoxes\\Box2\\Part1.dds", BonusBoxTextures.Part[1][0], "BonusBox", "Part2", BonusBoxAnims[BonusBoxAnim::Part + 1])),
    InWorlds(Worlds(1), Set("BonusBoxes\\Box2\\Part2.dds", BonusBoxTextures.Part[1][1])),
    InWorlds(Worlds(1), Set("BonusBoxes\\Box2\\Part3.dds", BonusBoxTextures.Part[1][2])),
    InWorlds(Worlds(1), Set("BonusBoxes\\Box2\\Part4.dds", BonusBoxTextures.Part[1][3])),
    InWorlds(Worlds(1), Set("BonusBoxes\\Box2\\Part5.dds", BonusBoxTextures.Part[1][4])),
    InWorlds(Worlds(1), Set("BonusBoxes\\Box2\\Part6.dds", BonusBoxTextures.Part[1][5])),
    InWorlds(Worlds(1), Set("BonusBoxes\\Box2\\Part7.dds", BonusBoxTextures.Part[1][6])),
    InWorlds(Worlds(1), Set("BonusBoxes\\Box2\\Part8.dds", BonusBoxTextures.Part[1][7])),
    InWorlds(Worlds(1), Set("BonusBoxes\\Box2\\Part9.dds", BonusBoxTextures.Part[1][8])),
    InWorlds(Worlds(2), Picture("BonusBoxes\\Box3\\Fly.dds", BonusBoxTextures.Fly[2])),
    InWorlds(Worlds(2), Set("BonusBoxes\\Box3\\Landing.dds", BonusBoxTextures.Landing[2], "BONUSBOX", "Landing3", BonusBoxAnims[BonusBoxAnim::Landing + 2])),
    InWorlds(Worlds(2), Set("BonusBoxes\\Box3\\Part1.dds", BonusBoxTextures.Part[2][0], "BonusBox", "Part3", BonusBoxAnims[BonusBoxAnim::Part + 2])),
    InWorlds(Worlds(2), Set("BonusBoxes\\Box3\\Part2.dds", BonusBoxTextures.Part[2][1])),
    InWorlds(Worlds(2), Set("BonusBoxes\\Box3\\Part3.dds", BonusBoxTextures.Part[2][2])),
    InWorlds(Worlds(2), Set("BonusBoxes\\Box3\\Part4.dds", BonusBoxTextures.Part[2][3])),
    InWorlds(Worlds(2), Set("BonusBoxes\\Box3\\Part5.dds", BonusBoxTextures.Part[2][4])),
    InWorlds(Worlds(2), Set("BonusBoxes\\Box3\\Part6.dds", BonusBoxTextures.Part[2][5])),
    InWorlds(Worlds(2), Set("BonusBoxes\\Box3\\Part7.dds", BonusBoxTextures.Part[2][6])),
    InWorlds(Worlds(2), Set("BonusBoxes\\Box3\\Part8.dds", BonusBoxTextures.Part[2][7])),
    InWorlds(Worlds(2), Set("BonusBoxes\\Box3\\Part9.dds", BonusBoxTextures.Part[2][8])),
    InWorlds(Worlds(3), Picture("BonusBoxes\\Box4\\Fly.dds", BonusBoxTextures.Fly[3])),
    InWorlds(Worlds(3), Set("BonusBoxes\\Box4\\Landing.dds", BonusBoxTextures.Landing[3], "BONUSBOX", "Landing4", BonusBoxAnims[BonusBoxAnim::Landing + 3])),
    InWorlds(Worlds(3), Set("BonusBoxes\\Box4\\Part1.dds", BonusBoxTextures.Part[3][0], "BonusBox", "Part4", BonusBoxAnims[BonusBoxAnim::Part + 3])),
    InWorlds(Worlds(3), Set("BonusBoxes\\Box4\\Part2.dds", BonusBoxTextures.Part[3][1])),
    InWorlds(Worlds(3), Set("BonusBoxes\\Box4\\Part3.dds", BonusBoxTextures.Part[3][2])),
    InWorlds(Worlds(3), Set("BonusBoxes\\Box4\\Part4.dds", BonusBoxTextures.Part[3][3])),
    InWorlds(Worlds(3), Set("BonusBoxes\\Box4\\Part5.dds", BonusBoxTextures.Part[3][4])),
    InWorlds(Worlds(3), Set("BonusBoxes\\Box4\\Part6.dds", BonusBoxTextures.Part[3][5])),
    InWorlds(Worlds(3), Set("BonusBoxes\\Box4\\Part7.dds", BonusBoxTextures.Part[3][6])),
    InWorlds(Worlds(3), Set("BonusBoxes\\Box4\\Part8.dds", BonusBoxTextures.Part[3][7])),
    InWorlds(Worlds(3), Set("BonusBoxes\\Box4\\Part9.dds", BonusBoxTextures.Part[3][8])),
};

// --- The monster kinds -------------------------------------------------------------

constexpr StripRow kRedMonsterRows[] = {
    Pair("Monsters\\Red\\Run.dds", RedMonsterTextures.Run, "REDMONSTER", "Run", RedMonsterAnims[RedMonsterAnim::Run]),
    SetsFrame(5, Pair("Monsters\\Red\\Walk.dds", RedMonsterTextures.Walk, "REDMONSTER", "Walk", RedMonsterAnims[RedMonsterAnim::Walk])),
    Pair("Monsters\\Red\\Fall.dds", RedMonsterTextures.Fall, "REDMONSTER", "Fall", RedMonsterAnims[RedMonsterAnim::Fall]),
    Pair("Monsters\\Red\\Jump.dds", RedMonsterTextures.Jump, "REDMONSTER", "Jump", RedMonsterAnims[RedMonsterAnim::Jump]),
    Set("Monsters\\Red\\Turn.dds", RedMonsterTextures.Turn, "REDMONSTER", "Turn", RedMonsterAnims[RedMonsterAnim::Turn]),
    Pair("Monsters\\Red\\Air_up.dds", RedMonsterTextures.Air_up, "REDMONSTER", "AirUp", RedMonsterAnims[RedMonsterAnim::AirUp]),
    Pair("Monsters\\Red\\Frozen.dds", RedMonsterTextures.Frozen, "REDMONSTER", "Frozen", RedMonsterAnims[RedMonsterAnim::Frozen]),
    Pair("Monsters\\Red\\Knock.dds", RedMonsterTextures.Knock, "REDMONSTER", "Knock", RedMonsterAnims[RedMonsterAnim::Knock]),
    Pair("Monsters\\Red\\Wet.dds", RedMonsterTextures.Wet, "REDMONSTER", "Wet", RedMonsterAnims[RedMonsterAnim::Wet]),
    Pair("Monsters\\Red\\Dead.dds", RedMonsterTextures.Dead, "REDMONSTER", "Dead", RedMonsterAnims[RedMonsterAnim::Dead]),
    Pair("Monsters\\Red\\Roll.dds", RedMonsterTextures.Roll, "REDMONSTER", "Roll", RedMonsterAnims[RedMonsterAnim::Roll]),
};

// Run needs frame 5 in both of its records, where the red monster has that demand on Walk; the
// green has no Walk row. Turn must continue beyond frame 15, because the game halts it there
// before letting it finish. Turn and AttackDown have one record each, and the other rows are
// pairs. Shortening the Run or Turn strip means checking these numbers against the code that sets
// or stops the frame.
constexpr StripRow kGreenMonsterRows[] = {
    SetsFrame(5, Pair("Monsters\\Green\\Run.dds", GreenMonsterTextures.Run, "GREENMONSTER", "Run", GreenMonsterAnims[GreenMonsterAnim::Run])),
    Pair("Monsters\\Green\\Fall.dds", GreenMonsterTextures.Fall, "GREENMONSTER", "Fall", GreenMonsterAnims[GreenMonsterAnim::Fall]),
    Pair("Monsters\\Green\\Jump.dds", GreenMonsterTextures.Jump, "GREENMONSTER", "Jump", GreenMonsterAnims[GreenMonsterAnim::Jump]),
    StopsAtFrame(15, Set("Monsters\\Green\\Turn.dds", GreenMonsterTextures.Turn, "GREENMONSTER", "Turn", GreenMonsterAnims[GreenMonsterAnim::Turn])),
    Pair("Monsters\\Green\\Air_up.dds", GreenMonsterTextures.Air_up, "GREENMONSTER", "AirUp", GreenMonsterAnims[GreenMonsterAnim::AirUp]),
    Pair("Monsters\\Green\\Frozen.dds", GreenMonsterTextures.Frozen, "GREENMONSTER", "Frozen", GreenMonsterAnims[GreenMonsterAnim::Frozen]),
    Pair("Monsters\\Green\\Knock.dds", GreenMonsterTextures.Knock, "GREENMONSTER", "Knock", GreenMonsterAnims[GreenMonsterAnim::Knock]),
    Pair("Monsters\\Green\\Wet.dds", GreenMonsterTextures.Wet, "GREENMONSTER", "Wet", GreenMonsterAnims[GreenMonsterAnim::Wet]),
    Pair("Monsters\\Green\\Attack.dds", GreenMonsterTextures.Attack, "GREENMONSTER", "Attack", GreenMonsterAnims[GreenMonsterAnim::Attack]),
    Set("Monsters\\Green\\AttackDown.dds", GreenMonsterTextures.AttackDown, "GREENMONSTER", "AttackDown", GreenMonsterAnims[GreenMonsterAnim::AttackDown]),
    Pair("Monsters\\Green\\Dead.dds", GreenMonsterTextures.Dead, "GREENMONSTER", "Dead", GreenMonsterAnims[GreenMonsterAnim::Dead]),
};

// Turn is the one row with a single record; the rest are pairs, so DogMonsterAnim needs two
// neighbouring slots for each of those names. The key prefix can differ from the image name, as
// with Air_up.dds, which is read with AirUp. No row has a frame demand, so frame counts here are
// not tied to a number in this table.
constexpr StripRow kDogMonsterRows[] = {
    Pair("Monsters\\Dog\\Run.dds", DogMonsterTextures.Run, "DOG", "Run", DogMonsterAnims[DogMonsterAnim::Run]),
    Pair("Monsters\\Dog\\Fall.dds", DogMonsterTextures.Fall, "DOG", "Fall", DogMonsterAnims[DogMonsterAnim::Fall]),
    Pair("Monsters\\Dog\\Jump.dds", DogMonsterTextures.Jump, "DOG", "Jump", DogMonsterAnims[DogMonsterAnim::Jump]),
    Pair("Monsters\\Dog\\JumpDown.dds", DogMonsterTextures.JumpDown, "DOG", "JumpDown", DogMonsterAnims[DogMonsterAnim::JumpDown]),
    Pair("Monsters\\Dog\\Stand.dds", DogMonsterTextures.Stand, "DOG", "Stand", DogMonsterAnims[DogMonsterAnim::Stand]),
    Set("Monsters\\Dog\\Turn.dds", DogMonsterTextures.Turn, "DOG", "Turn", DogMonsterAnims[DogMonsterAnim::Turn]),
    Pair("Monsters\\Dog\\Air_up.dds", DogMonsterTextures.Air_up, "DOG", "AirUp", DogMonsterAnims[DogMonsterAnim::AirUp]),
    Pair("Monsters\\Dog\\Frozen.dds", DogMonsterTextures.Frozen, "DOG", "Frozen", DogMonsterAnims[DogMonsterAnim::Frozen]),
    Pair("Monsters\\Dog\\Knock.dds", DogMonsterTextures.Knock, "DOG", "Knock", DogMonsterAnims[DogMonsterAnim::Knock]),
    Pair("Monsters\\Dog\\Wet.dds", DogMonsterTextures.Wet, "DOG", "Wet", DogMonsterAnims[DogMonsterAnim::Wet]),
    Pair("Monsters\\Dog\\Dead.dds", DogMonsterTextures.Dead, "DOG", "Dead", DogMonsterAnims[DogMonsterAnim::Dead]),
};

// Made for a flier: there are Fly, Land and Stand rows but no Run, Fall or Air_up as the walking
// monsters have. Code that treats the monster kinds alike cannot count on the same animations
// being there for this one. Turn has a single record and the rest are pairs.
constexpr StripRow kBirdMonsterRows[] = {
    Pair("Monsters\\Bird\\Fly.dds", BirdMonsterTextures.Fly, "BIRD", "Fly", BirdMonsterAnims[BirdMonsterAnim::Fly]),
    Pair("Monsters\\Bird\\Jump.dds", BirdMonsterTextures.Jump, "BIRD", "Jump", BirdMonsterAnims[BirdMonsterAnim::Jump]),
    Pair("Monsters\\Bird\\Land.dds", BirdMonsterTextures.Land, "BIRD", "Land", BirdMonsterAnims[BirdMonsterAnim::Land]),
    Set("Monsters\\Bird\\Turn.dds", BirdMonsterTextures.Turn, "BIRD", "Turn", BirdMonsterAnims[BirdMonsterAnim::Turn]),
    Pair("Monsters\\Bird\\Stand.dds", BirdMonsterTextures.Stand, "BIRD", "Stand", BirdMonsterAnims[BirdMonsterAnim::Stand]),
    Pair("Monsters\\Bird\\Frozen.dds", BirdMonsterTextures.Frozen, "BIRD", "Frozen", BirdMonsterAnims[BirdMonsterAnim::Frozen]),
    Pair("Monsters\\Bird\\Knock.dds", BirdMonsterTextures.Knock, "BIRD", "Knock", BirdMonsterAnims[BirdMonsterAnim::Knock]),
    Pair("Monsters\\Bird\\Wet.dds", BirdMonsterTextures.Wet, "BIRD", "Wet", BirdMonsterAnims[BirdMonsterAnim::Wet]),
    Pair("Monsters\\Bird\\Dead.dds", BirdMonsterTextures.Dead, "BIRD", "Dead", BirdMonsterAnims[BirdMonsterAnim::Dead]),
};

// Has both a flying part (Fly, FlyJump, Land) and a walking part (Run, Jump, Fall). Run must have
// frame 17 in both records, a larger demand than the 5 used for the red and green monsters, so a
// shorter strip that would suit them would not do here. The section puts the words in the order
// MONSTERTUSK, which differs from REDMONSTER and GREENMONSTER.
constexpr StripRow kTuskMonsterRows[] = {
    Pair("Monsters\\Tusk\\Fly.dds", TuskMonsterTextures.Fly, "MONSTERTUSK", "Fly", TuskMonsterAnims[TuskMonsterAnim::Fly]),
    Pair("Monsters\\Tusk\\FlyJump.dds", TuskMonsterTextures.FlyJump, "MONSTERTUSK", "FlyJump", TuskMonsterAnims[TuskMonsterAnim::FlyJump]),
    Pair("Monsters\\Tusk\\Land.dds", TuskMonsterTextures.Land, "MONSTERTUSK", "Land", TuskMonsterAnims[TuskMonsterAnim::Land]),
    Pair("Monsters\\Tusk\\Air_up.dds", TuskMonsterTextures.Air_up, "MONSTERTUSK", "AirUp", TuskMonsterAnims[TuskMonsterAnim::AirUp]),
    Pair("Monsters\\Tusk\\Fall.dds", TuskMonsterTextures.Fall, "MONSTERTUSK", "Fall", TuskMonsterAnims[TuskMonsterAnim::Fall]),
    SetsFrame(17, Pair("Monsters\\Tusk\\Run.dds", TuskMonsterTextures.Run, "MONSTERTUSK", "Run", TuskMonsterAnims[TuskMonsterAnim::Run])),
    Pair("Monsters\\Tusk\\Jump.dds", TuskMonsterTextures.Jump, "MONSTERTUSK", "Jump", TuskMonsterAnims[TuskMonsterAnim::Jump]),
    Set("Monsters\\Tusk\\Turn.dds", TuskMonsterTextures.Turn, "MONSTERTUSK", "Turn", TuskMonsterAnims[TuskMonsterAnim::Turn]),
    Pair("Monsters\\Tusk\\Frozen.dds", TuskMonsterTextures.Frozen, "MONSTERTUSK", "Frozen", TuskMonsterAnims[TuskMonsterAnim::Frozen]),
    Pair("Monsters\\Tusk\\Knock.dds", TuskMonsterTextures.Knock, "MONSTERTUSK", "Knock", TuskMonsterAnims[TuskMonsterAnim::Knock]),
    Pair("Monsters\\Tusk\\Wet.dds", TuskMonsterTextures.Wet, "MONSTERTUSK", "Wet", TuskMonsterAnims[TuskMonsterAnim::Wet]),
    Pair("Monsters\\Tusk\\Dead.dds", TuskMonsterTextures.Dead, "MONSTERTUSK", "Dead", TuskMonsterAnims[TuskMonsterAnim::Dead]),
};

// Flight is split into StartFly, Fly and EndFly, each a pair with its own image, beside the
// walking animations. Shot is here because it is the monster's own animation; the bullet has a
// table of its own below, with a different section and record array. Turn is the one row with a
// single record.
constexpr StripRow kTornadoMonsterRows[] = {
    Pair("Monsters\\Tornado\\Run.dds", TornadoMonsterTextures.Run, "MONSTERTORNADO", "Run", TornadoMonsterAnims[TornadoMonsterAnim::Run]),
    Pair("Monsters\\Tornado\\Stand.dds", TornadoMonsterTextures.Stand, "MONSTERTORNADO", "Stand", TornadoMonsterAnims[TornadoMonsterAnim::Stand]),
    Pair("Monsters\\Tornado\\Fall.dds", TornadoMonsterTextures.Fall, "MONSTERTORNADO", "Fall", TornadoMonsterAnims[TornadoMonsterAnim::Fall]),
    Pair("Monsters\\Tornado\\Jump.dds", TornadoMonsterTextures.Jump, "MONSTERTORNADO", "Jump", TornadoMonsterAnims[TornadoMonsterAnim::Jump]),
    Set("Monsters\\Tornado\\Turn.dds", TornadoMonsterTextures.Turn, "MONSTERTORNADO", "Turn", TornadoMonsterAnims[TornadoMonsterAnim::Turn]),
    Pair("Monsters\\Tornado\\Air_up.dds", TornadoMonsterTextures.Air_up, "MONSTERTORNADO", "AirUp", TornadoMonsterAnims[TornadoMonsterAnim::AirUp]),
    Pair("Monsters\\Tornado\\Frozen.dds", TornadoMonsterTextures.Frozen, "MONSTERTORNADO", "Frozen", TornadoMonsterAnims[TornadoMonsterAnim::Frozen]),
    Pair("Monsters\\Tornado\\Knock.dds", TornadoMonsterTextures.Knock, "MONSTERTORNADO", "Knock", TornadoMonsterAnims[TornadoMonsterAnim::Knock]),
    Pair("Monsters\\Tornado\\Wet.dds", TornadoMonsterTextures.Wet, "MONSTERTORNADO", "Wet", TornadoMonsterAnims[TornadoMonsterAnim::Wet]),
    Pair("Monsters\\Tornado\\Dead.dds", TornadoMonsterTextures.Dead, "MONSTERTORNADO", "Dead", TornadoMonsterAnims[TornadoMonsterAnim::Dead]),
    Pair("Monsters\\Tornado\\Fly.dds", TornadoMonsterTextures.Fly, "MONSTERTORNADO", "Fly", TornadoMonsterAnims[TornadoMonsterAnim::Fly]),
    Pair("Monsters\\Tornado\\StartFly.dds", TornadoMonsterTextures.StartFly, "MONSTERTORNADO", "StartFly", TornadoMonsterAnims[TornadoMonsterAnim::StartFly]),
    Pair("Monsters\\Tornado\\EndFly.dds", TornadoMonsterTextures.EndFly, "MONSTERTORNADO", "EndFly", TornadoMonsterAnims[TornadoMonsterAnim::EndFly]),
    Pair("Monsters\\Tornado\\Shot.dds", TornadoMonsterTextures.Shot, "MONSTERTORNADO", "Shot", TornadoMonsterAnims[TornadoMonsterAnim::Shot]),
};

// The bullet's images come from two folders, the monster's and the shared Effects one, but their
// records sit together in the TORNADOBULLET section. The spark's prefix is just Spark, although
// its image and slot carry the longer name TornadoBulletSpark. The rows reach callers as part of
// the tornado's group, not the projectile group.
constexpr StripRow kTornadoBulletRows[] = {
    Set("Monsters\\Tornado\\Bullet.dds", TornadoBulletTextures.Bullet, "TORNADOBULLET", "Bullet", TornadoBulletAnims[TornadoBulletAnim::Bullet]),
    Set("Monsters\\Tornado\\BulletHit.dds", TornadoBulletTextures.BulletHit, "TORNADOBULLET", "BulletHit", TornadoBulletAnims[TornadoBulletAnim::BulletHit]),
    Set("Effects\\TornadoBulletSpark.dds", TornadoBulletTextures.TornadoBulletSpark, "TORNADOBULLET", "Spark", TornadoBulletAnims[TornadoBulletAnim::Spark]),
};

// SetBomb and BombDrop are the bomber's own poses and are pairs like its other animations, Turn
// excepted. The bomb itself, with its splinter, explosion and smoke, is in the next table, so a
// change to how the bomb looks belongs there.
constexpr StripRow kBomberMonsterRows[] = {
    Pair("Monsters\\Bomber\\Run.dds", BomberMonsterTextures.Run, "BOMBER", "Run", BomberMonsterAnims[BomberMonsterAnim::Run]),
    Pair("Monsters\\Bomber\\Fall.dds", BomberMonsterTextures.Fall, "BOMBER", "Fall", BomberMonsterAnims[BomberMonsterAnim::Fall]),
    Pair("Monsters\\Bomber\\Jump.dds", BomberMonsterTextures.Jump, "BOMBER", "Jump", BomberMonsterAnims[BomberMonsterAnim::Jump]),
    Pair("Monsters\\Bomber\\JumpDown.dds", BomberMonsterTextures.JumpDown, "Bomber", "JumpDown", BomberMonsterAnims[BomberMonsterAnim::JumpDown]),
    Set("Monsters\\Bomber\\Turn.dds", BomberMonsterTextures.Turn, "BOMBER", "Turn", BomberMonsterAnims[BomberMonsterAnim::Turn]),
    Pair("Monsters\\Bomber\\Air_up.dds", BomberMonsterTextures.Air_up, "BOMBER", "AirUp", BomberMonsterAnims[BomberMonsterAnim::AirUp]),
    Pair("Monsters\\Bomber\\Frozen.dds", BomberMonsterTextures.Frozen, "BOMBER", "Frozen", BomberMonsterAnims[BomberMonsterAnim::Frozen]),
    Pair("Monsters\\Bomber\\Knock.dds", BomberMonsterTextures.Knock, "BOMBER", "Knock", BomberMonsterAnims[BomberMonsterAnim::Knock]),
    Pair("Monsters\\Bomber\\Wet.dds", BomberMonsterTextures.Wet, "BOMBER", "Wet", BomberMonsterAnims[BomberMonsterAnim::Wet]),
    Pair("Monsters\\Bomber\\Dead.dds", BomberMonsterTextures.Dead, "BOMBER", "Dead", BomberMonsterAnims[BomberMonsterAnim::Dead]),
    Pair("Monsters\\Bomber\\SetBomb.dds", BomberMonsterTextures.SetBomb, "BOMBER", "SetBomb", BomberMonsterAnims[BomberMonsterAnim::SetBomb]),
    Pair("Monsters\\Bomber\\BombDrop.dds", BomberMonsterTextures.BombDrop, "BOMBER", "BombDrop", BomberMonsterAnims[BomberMonsterAnim::BombDrop]),
};

// Indexed by BombAnim, an enum shared with the boss monster's bomb, while the records live in
// BomberBombAnims. Reordering BombAnim therefore affects two record arrays at once. The last
// prefix is Smoke, although the slot is called BombSmoke.
constexpr StripRow kBomberBombRows[] = {
    Set("Monsters\\Bomber\\Bomb.dds", BomberBombTextures.Bomb, "BOMBERBOMB", "Bomb", BomberBombAnims[BombAnim::Bomb]),
    Set("Effects\\BombSplinter.dds", BomberBombTextures.BombSplinter, "BOMBERBOMB", "BombSplinter", BomberBombAnims[BombAnim::BombSplinter]),
    Set("Effects\\BombExplosion.dds", BomberBombTextures.BombExplosion, "BOMBERBOMB", "BombExplosion", BomberBombAnims[BombAnim::BombExplosion]),
    Set("Effects\\BombSmoke.tga", BomberBombTextures.BombSmoke, "BOMBERBOMB", "Smoke", BomberBombAnims[BombAnim::Smoke]),
};

// Two rows have a single record, Turn and the spark, and the rest are pairs. The spark's image is
// in the Effects folder, but it is listed here with the BOSSMONSTER section because its record is
// in the monster's array and not in the bomb's. Prep and PrepExpl are separate pairs, so each can
// have its own length.
constexpr StripRow kBossMonsterRows[] = {
    Pair("Monsters\\BossMonster\\Run.dds", BossMonsterTextures.Run, "BOSSMONSTER", "Run", BossMonsterAnims[BossMonsterAnim::Run]),
    Pair("Monsters\\BossMonster\\Fall.dds", BossMonsterTextures.Fall, "BOSSMONSTER", "Fall", BossMonsterAnims[BossMonsterAnim::Fall]),
    Pair("Monsters\\BossMonster\\Jump.dds", BossMonsterTextures.Jump, "BOSSMONSTER", "Jump", BossMonsterAnims[BossMonsterAnim::Jump]),
    Set("Monsters\\BossMonster\\Turn.dds", BossMonsterTextures.Turn, "BOSSMONSTER", "Turn", BossMonsterAnims[BossMonsterAnim::Turn]),
    Pair("Monsters\\BossMonster\\Air_up.dds", BossMonsterTextures.Air_up, "BOSSMONSTER", "AirUp", BossMonsterAnims[BossMonsterAnim::AirUp]),
    Pair("Monsters\\BossMonster\\Frozen.dds", BossMonsterTextures.Frozen, "BOSSMONSTER", "Frozen", BossMonsterAnims[BossMonsterAnim::Frozen]),
    Pair("Monsters\\BossMonster\\Knock.dds", BossMonsterTextures.Knock, "BOSSMONSTER", "Knock", BossMonsterAnims[BossMonsterAnim::Knock]),
    Pair("Monsters\\BossMonster\\Wet.dds", BossMonsterTextures.Wet, "BOSSMONSTER", "Wet", BossMonsterAnims[BossMonsterAnim::Wet]),
    Pair("Monsters\\BossMonster\\Dead.dds", BossMonsterTextures.Dead, "BOSSMONSTER", "Dead", BossMonsterAnims[BossMonsterAnim::Dead]),
    Pair("Monsters\\BossMonster\\Fly.dds", BossMonsterTextures.Fly, "BOSSMONSTER", "Fly", BossMonsterAnims[BossMonsterAnim::Fly]),
    Pair("Monsters\\BossMonster\\Prep.dds", BossMonsterTextures.Prep, "BOSSMONSTER", "Prep", BossMonsterAnims[BossMonsterAnim::Prep]),
    Pair("Monsters\\BossMonster\\PrepExpl.dds", BossMonsterTextures.PrepExpl, "BOSSMONSTER", "PrepExpl", BossMonsterAnims[BossMonsterAnim::PrepExpl]),
    Set("Effects\\BombSpark.dds", BossMonsterTextures.BombSpark, "BOSSMONSTER", "Spark", BossMonsterAnims[BossMonsterAnim::Spark]),
};

// Mirrors the bomber's bomb row for row and uses the same three Effects images; the Bomb image,
// the slots, the section and the record array differ. Editing a shared image changes both bombs,
// while editing a record under BOSSMONSTERBOMB changes this one alone. If BombAnim gains an entry,
// both tables need a row for it.
constexpr StripRow kBossMonsterBombRows[] = {
    Set("Monsters\\BossMonster\\Bomb.dds", BossMonsterBombTextures.Bomb, "BOSSMONSTERBOMB", "Bomb", BossMonsterBombAnims[BombAnim::Bomb]),
    Set("Effects\\BombSplinter.dds", BossMonsterBombTextures.BombSplinter, "BOSSMONSTERBOMB", "BombSplinter", BossMonsterBombAnims[BombAnim::BombSplinter]),
    Set("Effects\\BombExplosion.dds", BossMonsterBombTextures.BombExplosion, "BOSSMONSTERBOMB", "BombExplosion", BossMonsterBombAnims[BombAnim::BombExplosion]),
    Set("Effects\\BombSmoke.tga", BossMonsterBombTextures.BombSmoke, "BOSSMONSTERBOMB", "Smoke", BossMonsterBombAnims[BombAnim::Smoke]),
};

// There are no pairs here: each named animation has one record. The sixteen burst pieces share the
// Part record, carried by the row for Part[0]. Image numbers have two digits and start at 01 while
// slots start at 0, so Part10.dds goes into Part[9]. If the first piece's row were removed, the
// Part record would go with it and the other fifteen pieces would have none.
constexpr StripRow kBossBagRows[] = {
    Set("Monsters\\Boss_Bag\\Stand.dds", BossBagTextures.Stand, "BOSSBAG", "Stand", BossBagAnims[BossBagAnim::Stand]),
    Set("Monsters\\Boss_Bag\\Jump.dds", BossBagTextures.Jump, "BOSSBAG", "Jump", BossBagAnims[BossBagAnim::Jump]),
    Set("Monsters\\Boss_Bag\\Open.dds", BossBagTextures.Open, "BOSSBAG", "Open", BossBagAnims[BossBagAnim::Open]),
    Set("Monsters\\Boss_Bag\\Fall.dds", BossBagTextures.Fall, "BOSSBAG", "Fall", BossBagAnims[BossBagAnim::Fall]),
    Set("Monsters\\Boss_Bag\\Air_Up.dds", BossBagTextures.Air_Up, "BOSSBAG", "AirUp", BossBagAnims[BossBagAnim::AirUp]),
    Set("Monsters\\Boss_Bag\\Dead.dds", BossBagTextures.Dead, "BOSSBAG", "Dead", BossBagAnims[BossBagAnim::Dead]),
    Set("Effects\\BagSmoke.tga", BossBagTextures.BagSmoke, "BOSSBAG", "Smoke", BossBagAnims[BossBagAnim::Smoke]),
    Set("Monsters\\Boss_Bag\\Part01.dds", BossBagTextures.Part[0], "BOSSBAG", "Part", BossBagAnims[BossBagAnim::Part]),
    Set("Monsters\\Boss_Bag\\Part02.dds", BossBagTextures.Part[1]),
    Set("Monsters\\Boss_Bag\\Part03.dds", BossBagTextures.Part[2]),
    Set("Monsters\\Boss_Bag\\Part04.dds", BossBagTextures.Part[3]),
    Set("Monsters\\Boss_Bag\\Part05.dds", BossBagTextures.Part[4]),
    Set("Monsters\\Boss_Bag\\Part06.dds", BossBagTextures.Part[5]),
    Set("Monsters\\Boss_Bag\\Part07.dds", BossBagTextures.Part[6]),
    Set("Monsters\\Boss_Bag\\Part08.dds", BossBagTextures.Part[7]),
    Set("Monsters\\Boss_Bag\\Part09.dds", BossBagTextures.Part[8]),
    Set("Monsters\\Boss_Bag\\Part10.dds", BossBagTextures.Part[9]),
    Set("Monsters\\Boss_Bag\\Part11.dds", BossBagTextures.Part[10]),
    Set("Monsters\\Boss_Bag\\Part12.dds", BossBagTextures.Part[11]),
    Set("Monsters\\Boss_Bag\\Part13.dds", BossBagTextures.Part[12]),
    Set("Monsters\\Boss_Bag\\Part14.dds", BossBagTextures.Part[13]),
    Set("Monsters\\Boss_Bag\\Part15.dds", BossBagTextures.Part[14]),
    Set("Monsters\\Boss_Bag\\Part16.dds", BossBagTextures.Part[15]),
};

// The boss is listed in separate sets, such as eyes, lid, nose and handle, each with its own
// record, so the lid can open or close on its own timing. The smoke's prefix is SmokeBig, while
// its image and slot are called TeapotSmokeBig. Sixteen burst pieces follow, with one Part record
// on the first, numbered as for the bag.
constexpr StripRow kBossTeapotRows[] = {
    Set("Monsters\\Boss_Teapot\\Eyes.dds", BossTeapotTextures.Eyes, "BOSSTEAPOT", "Eyes", BossTeapotAnims[BossTeapotAnim::Eyes]),
    Set("Monsters\\Boss_Teapot\\StandNH.dds", BossTeapotTextures.StandNH, "BOSSTEAPOT", "StandNH", BossTeapotAnims[BossTeapotAnim::StandNH]),
    Set("Monsters\\Boss_Teapot\\StandN.dds", BossTeapotTextures.StandN, "BOSSTEAPOT", "StandN", BossTeapotAnims[BossTeapotAnim::StandN]),
    Set("Monsters\\Boss_Teapot\\Stand.dds", BossTeapotTextures.Stand, "BOSSTEAPOT", "Stand", BossTeapotAnims[BossTeapotAnim::Stand]),
    Set("Monsters\\Boss_Teapot\\TurnNH.dds", BossTeapotTextures.TurnNH, "BOSSTEAPOT", "TurnNH", BossTeapotAnims[BossTeapotAnim::TurnNH]),
    Set("Monsters\\Boss_Teapot\\TurnN.dds", BossTeapotTextures.TurnN, "BOSSTEAPOT", "TurnN", BossTeapotAnims[BossTeapotAnim::TurnN]),
    Set("Monsters\\Boss_Teapot\\LidClose.dds", BossTeapotTextures.LidClose, "BOSSTEAPOT", "LidClose", BossTeapotAnims[BossTeapotAnim::LidClose]),
    Set("Monsters\\Boss_Teapot\\LidOpen.dds", BossTeapotTextures.LidOpen, "BOSSTEAPOT", "LidOpen", BossTeapotAnims[BossTeapotAnim::LidOpen]),
    Set("Monsters\\Boss_Teapot\\LidKnock.dds", BossTeapotTextures.LidKnock, "BOSSTEAPOT", "LidKnock", BossTeapotAnims[BossTeapotAnim::LidKnock]),
    Set("Monsters\\Boss_Teapot\\Nose.dds", BossTeapotTextures.Nose, "BOSSTEAPOT", "Nose", BossTeapotAnims[BossTeapotAnim::Nose]),
    Set("Monsters\\Boss_Teapot\\Handle.dds", BossTeapotTextures.Handle, "BOSSTEAPOT", "Handle", BossTeapotAnims[BossTeapotAnim::Handle]),
    Set("Monsters\\Boss_Teapot\\Dead.dds", BossTeapotTextures.Dead, "BOSSTEAPOT", "Dead", BossTeapotAnims[BossTeapotAnim::Dead]),
    Set("Effects\\TeapotSmokeBig.tga", BossTeapotTextures.TeapotSmokeBig, "BOSSTEAPOT", "SmokeBig", BossTeapotAnims[BossTeapotAnim::SmokeBig]),
    Set("Monsters\\Boss_Teapot\\Part01.dds", BossTeapotTextures.Part[0], "BOSSTEAPOT", "Part", BossTeapotAnims[BossTeapotAnim::Part]),
    Set("Monsters\\Boss_Teapot\\Part02.dds", BossTeapotTextures.Part[1]),
    Set("Monsters\\Boss_Teapot\\Part03.dds", BossTeapotTextures.Part[2]),
    Set("Monsters\\Boss_Teapot\\Part04.dds", BossTeapotTextures.Part[3]),
    Set("Monsters\\Boss_Teapot\\Part05.dds", BossTeapotTextures.Part[4]),
    Set("Monsters\\Boss_Teapot\\Part06.dds", BossTeapotTextures.Part[5]),
    Set("Monsters\\Boss_Teapot\\Part07.dds", BossTeapotTextures.Part[6]),
    Set("Monsters\\Boss_Teapot\\Part08.dds", BossTeapotTextures.Part[7]),
    Set("Monsters\\Boss_Teapot\\Part09.dds", BossTeapotTextures.Part[8]),
    Set("Monsters\\Boss_Teapot\\Part10.dds", BossTeapotTextures.Part[9]),
    Set("Monsters\\Boss_Teapot\\Part11.dds", BossTeapotTextures.Part[10]),
    Set("Monsters\\Boss_Teapot\\Part12.dds", BossTeapotTextures.Part[11]),
    Set("Monsters\\Boss_Teapot\\Part13.dds", BossTeapotTextures.Part[12]),
    Set("Monsters\\Boss_Teapot\\Part14.dds", BossTeapotTextures.Part[13]),
    Set("Monsters\\Boss_Teapot\\Part15.dds", BossTeapotTextures.Part[14]),
    Set("Monsters\\Boss_Teapot\\Part16.dds", BossTeapotTextures.Part[15]),
};

// The balloon's sixteen pieces are listed twice, the second time with each run of four reversed,
// so that a 4 by 4 grid reads right to left. For mirrored slot i the image number is 4 * (i / 4) +
// 4 - i % 4: slot 0 takes image 04, slot 5 takes 07 and slot 15 takes 13. Mirrored rows carry no
// record; PartBalloon comes with the first plain piece. The basket's pieces have their own record
// and no mirrored copy. Renumbering the images means updating both lists.
constexpr StripRow kBossBalloonRows[] = {
    Set("Monsters\\Boss_Balloon\\BalloonAttack.dds", BossBalloonTextures.BalloonAttack, "BOSSBALLOON", "BalloonAttack", BossBalloonAnims[BossBalloonAnim::BalloonAttack]),
    Set("Monsters\\Boss_Balloon\\BalloonStand.dds", BossBalloonTextures.BalloonStand, "BOSSBALLOON", "BalloonStand", BossBalloonAnims[BossBalloonAnim::BalloonStand]),
    Set("Monsters\\Boss_Balloon\\BasketStand.dds", BossBalloonTextures.BasketStand, "BOSSBALLOON", "BasketStand", BossBalloonAnims[BossBalloonAnim::BasketStand]),
    Set("Monsters\\Boss_Balloon\\BasketClose.dds", BossBalloonTextures.BasketClose, "BOSSBALLOON", "BasketClose", BossBalloonAnims[BossBalloonAnim::BasketClose]),
    Set("Monsters\\Boss_Balloon\\BasketOpen.dds", BossBalloonTextures.BasketOpen, "BOSSBALLOON", "BasketOpen", BossBalloonAnims[BossBalloonAnim::BasketOpen]),
    Set("Monsters\\Boss_Balloon\\BalloonDead.dds", BossBalloonTextures.BalloonDead, "BOSSBALLOON", "BalloonDead", BossBalloonAnims[BossBalloonAnim::BalloonDead]),
    Set("Monsters\\Boss_Balloon\\BasketDead.dds", BossBalloonTextures.BasketDead, "BOSSBALLOON", "BasketDead", BossBalloonAnims[BossBalloonAnim::BasketDead]),
    Set("Monsters\\Boss_Balloon\\PartBalloon01.dds", BossBalloonTextures.PartBalloon[0], "BOSSBALLOON", "PartBalloon", BossBalloonAnims[BossBalloonAnim::PartBalloon]),
    Set("Monsters\\Boss_Balloon\\PartBalloon02.dds", BossBalloonTextures.PartBalloon[1]),
    Set("Monsters\\Boss_Balloon\\PartBalloon03.dds", BossBalloonTextures.PartBalloon[2]),
    Set("Monsters\\Boss_Balloon\\PartBalloon04.dds", BossBalloonTextures.PartBalloon[3]),
    Set("Monsters\\Boss_Balloon\\PartBalloon05.dds", BossBalloonTextures.PartBalloon[4]),
    Set("Monsters\\Boss_Balloon\\PartBalloon06.dds", BossBalloonTextures.PartBalloon[5]),
    Set("Monsters\\Boss_Balloon\\PartBalloon07.dds", BossBalloonTextures.PartBalloon[6]),
    Set("Monsters\\Boss_Balloon\\PartBalloon08.dds", BossBalloonTextures.PartBalloon[7]),
    Set("Monsters\\Boss_Balloon\\PartBalloon09.dds", BossBalloonTextures.PartBalloon[8]),
    Set("Monsters\\Boss_Balloon\\PartBalloon10.dds", BossBalloonTextures.PartBalloon[9]),
    Set("Monsters\\Boss_Balloon\\PartBalloon11.dds", BossBalloonTextures.PartBalloon[10]),
    Set("Monsters\\Boss_Balloon\\PartBalloon12.dds", BossBalloonTextures.PartBalloon[11]),
    Set("Monsters\\Boss_Balloon\\PartBalloon13.dds", BossBalloonTextures.PartBalloon[12]),
    Set("Monsters\\Boss_Balloon\\PartBalloon14.dds", BossBalloonTextures.PartBalloon[13]),
    Set("Monsters\\Boss_Balloon\\PartBalloon15.dds", BossBalloonTextures.PartBalloon[14]),
    Set("Monsters\\Boss_Balloon\\PartBalloon16.dds", BossBalloonTextures.PartBalloon[15]),
    Set("Monsters\\Boss_Balloon\\PartBalloon04.dds", BossBalloonTextures.PartBalloonMirrored[0]),
    Set("Monsters\\Boss_Balloon\\PartBalloon03.dds", BossBalloonTextures.PartBalloonMirrored[1]),
    Set("Monsters\\Boss_Balloon\\PartBalloon02.dds", BossBalloonTextures.PartBalloonMirrored[2]),
    Set("Monsters\\Boss_Balloon\\PartBalloon01.dds", BossBalloonTextures.PartBalloonMirrored[3]),
    Set("Monsters\\Boss_Balloon\\PartBalloon08.dds", BossBalloonTextures.PartBalloonMirrored[4]),
    Set("Monsters\\Boss_Balloon\\PartBalloon07.dds", BossBalloonTextures.PartBalloonMirrored[5]),
    Set("Monsters\\Boss_Balloon\\PartBalloon06.dds", BossBalloonTextures.PartBalloonMirrored[6]),
    Set("Monsters\\Boss_Balloon\\PartBalloon05.dds", BossBalloonTextures.PartBalloonMirrored[7]),
    Set("Monsters\\Boss_Balloon\\PartBalloon12.dds", BossBalloonTextures.PartBalloonMirrored[8]),
    Set("Monsters\\Boss_Balloon\\PartBalloon11.dds", BossBalloonTextures.PartBalloonMirrored[9]),
    Set("Monsters\\Boss_Balloon\\PartBalloon10.dds", BossBalloonTextures.PartBalloonMirrored[10]),
    Set("Monsters\\Boss_Balloon\\PartBalloon09.dds", BossBalloonTextures.PartBalloonMirrored[11]),
    Set("Monsters\\Boss_Balloon\\PartBalloon16.dds", BossBalloonTextures.PartBalloonMirrored[12]),
    Set("Monsters\\Boss_Balloon\\PartBalloon15.dds", BossBalloonTextures.PartBalloonMirrored[13]),
    Set("Monsters\\Boss_Balloon\\PartBalloon14.dds", BossBalloonTextures.PartBalloonMirrored[14]),
    Set("Monsters\\Boss_Balloon\\PartBalloon13.dds", BossBalloonTextures.PartBalloonMirrored[15]),
    Set("Monsters\\Boss_Balloon\\PartBasket01.dds", BossBalloonTextures.PartBasket[0], "BOSSBALLOON", "PartBasket", BossBalloonAnims[BossBalloonAnim::PartBasket]),
    Set("Monsters\\Boss_Balloon\\PartBasket02.dds", BossBalloonTextures.PartBasket[1]),
    Set("Monsters\\Boss_Balloon\\PartBasket03.dds", BossBalloonTextures.PartBasket[2]),
    Set("Monsters\\Boss_Balloon\\PartBasket04.dds", BossBalloonTextures.PartBasket[3]),
    Set("Monsters\\Boss_Balloon\\PartBasket05.dds", BossBalloonTextures.PartBasket[4]),
    Set("Monsters\\Boss_Balloon\\PartBasket06.dds", BossBalloonTextures.PartBasket[5]),
    Set("Monsters\\Boss_Balloon\\PartBasket07.dds", BossBalloonTextures.PartBasket[6]),
    Set("Monsters\\Boss_Balloon\\PartBasket08.dds", BossBalloonTextures.PartBasket[7]),
    Set("Monsters\\Boss_Balloon\\PartBasket09.dds", BossBalloonTextures.PartBasket[8]),
    Set("Monsters\\Boss_Balloon\\PartBasket10.dds", BossBalloonTextures.PartBasket[9]),
    Set("Monsters\\Boss_Balloon\\PartBasket11.dds", BossBalloonTextures.PartBasket[10]),
    Set("Monsters\\Boss_Balloon\\PartBasket12.dds", BossBalloonTextures.PartBasket[11]),
    Set("Monsters\\Boss_Balloon\\PartBasket13.dds", BossBalloonTextures.PartBasket[12]),
    Set("Monsters\\Boss_Balloon\\PartBasket14.dds", BossBalloonTextures.PartBasket[13]),
    Set("Monsters\\Boss_Balloon\\PartBasket15.dds", BossBalloonTextures.PartBasket[14]),
    Set("Monsters\\Boss_Balloon\\PartBasket16.dds", BossBalloonTextures.PartBasket[15]),
};

// The first row, Turn, has no record although it is not a burst piece; the records for turning
// come with Turn_l and Turn_r under the prefixes TurnLeft and TurnRight. The pieces follow the
// balloon's scheme, with each group of four reversed for PartMirrored: slot 6 takes Part06.dds and
// slot 9 takes Part11.dds. One Part record, on the first plain piece, goes with the thirty-two
// piece rows.
constexpr StripRow kBossMaskRows[] = {
    Set("Monsters\\Boss_Mask\\Turn.dds", BossMaskTextures.Turn),
    Set("Monsters\\Boss_Mask\\Turn_l.dds", BossMaskTextures.Turn_l, "BOSSMASK", "TurnLeft", BossMaskAnims[BossMaskAnim::TurnLeft]),
    Set("Monsters\\Boss_Mask\\Turn_r.dds", BossMaskTextures.Turn_r, "BOSSMASK", "TurnRight", BossMaskAnims[BossMaskAnim::TurnRight]),
    Set("Monsters\\Boss_Mask\\Ball.dds", BossMaskTextures.Ball, "BOSSMASK", "Ball", BossMaskAnims[BossMaskAnim::Ball]),
    Set("Monsters\\Boss_Mask\\Eye.dds", BossMaskTextures.Eye, "BOSSMASK", "Eye", BossMaskAnims[BossMaskAnim::Eye]),
    Set("Monsters\\Boss_Mask\\DeadUp.dds", BossMaskTextures.DeadUp, "BOSSMASK", "DeadUp", BossMaskAnims[BossMaskAnim::DeadUp]),
    Set("Monsters\\Boss_Mask\\DeadDown_l.dds", BossMaskTextures.DeadDown_l, "BOSSMASK", "DeadDownLeft", BossMaskAnims[BossMaskAnim::DeadDownLeft]),
    Set("Monsters\\Boss_Mask\\DeadDown_r.dds", BossMaskTextures.DeadDown_r, "BOSSMASK", "DeadDownRight", BossMaskAnims[BossMaskAnim::DeadDownRight]),
    Set("Monsters\\Boss_Mask\\Part01.dds", BossMaskTextures.Part[0], "BOSSMASK", "Part", BossMaskAnims[BossMaskAnim::Part]),
    Set("Monsters\\Boss_Mask\\Part02.dds", BossMaskTextures.Part[1]),
    Set("Monsters\\Boss_Mask\\Part03.dds", BossMaskTextures.Part[2]),
    Set("Monsters\\Boss_Mask\\Part04.dds", BossMaskTextures.Part[3]),
    Set("Monsters\\Boss_Mask\\Part05.dds", BossMaskTextures.Part[4]),
    Set("Monsters\\Boss_Mask\\Part06.dds", BossMaskTextures.Part[5]),
    Set("Monsters\\Boss_Mask\\Part07.dds", BossMaskTextures.Part[6]),
    Set("Monsters\\Boss_Mask\\Part08.dds", BossMaskTextures.Part[7]),
    Set("Monsters\\Boss_Mask\\Part09.dds", BossMaskTextures.Part[8]),
    Set("Monsters\\Boss_Mask\\Part10.dds", BossMaskTextures.Part[9]),
    Set("Monsters\\Boss_Mask\\Part11.dds", BossMaskTextures.Part[10]),
    Set("Monsters\\Boss_Mask\\Part12.dds", BossMaskTextures.Part[11]),
    Set("Monsters\\Boss_Mask\\Part13.dds", BossMaskTextures.Part[12]),
    Set("Monsters\\Boss_Mask\\Part14.dds", BossMaskTextures.Part[13]),
    Set("Monsters\\Boss_Mask\\Part15.dds", BossMaskTextures.Part[14]),
    Set("Monsters\\Boss_Mask\\Part16.dds", BossMaskTextures.Part[15]),
    Set("Monsters\\Boss_Mask\\Part04.dds", BossMaskTextures.PartMirrored[0]),
    Set("Monsters\\Boss_Mask\\Part03.dds", BossMaskTextures.PartMirrored[1]),
    Set("Monsters\\Boss_Mask\\Part02.dds", BossMaskTextures.PartMirrored[2]),
    Set("Monsters\\Boss_Mask\\Part01.dds", BossMaskTextures.PartMirrored[3]),
    Set("Monsters\\Boss_Mask\\Part08.dds", BossMaskTextures.PartMirrored[4]),
    Set("Monsters\\Boss_Mask\\Part07.dds", BossMaskTextures.PartMirrored[5]),
    Set("Monsters\\Boss_Mask\\Part06.dds", BossMaskTextures.PartMirrored[6]),
    Set("Monsters\\Boss_Mask\\Part05.dds", BossMaskTextures.PartMirrored[7]),
    Set("Monsters\\Boss_Mask\\Part12.dds", BossMaskTextures.PartMirrored[8]),
    Set("Monsters\\Boss_Mask\\Part11.dds", BossMaskTextures.PartMirrored[9]),
    Set("Monsters\\Boss_Mask\\Part10.dds", BossMaskTextures.PartMirrored[10]),
    Set("Monsters\\Boss_Mask\\Part09.dds", BossMaskTextures.PartMirrored[11]),
    Set("Monsters\\Boss_Mask\\Part16.dds", BossMaskTextures.PartMirrored[12]),
    Set("Monsters\\Boss_Mask\\Part15.dds", BossMaskTextures.PartMirrored[13]),
    Set("Monsters\\Boss_Mask\\Part14.dds", BossMaskTextures.PartMirrored[14]),
    Set("Monsters\\Boss_Mask\\Part13.dds", BossMaskTextures.PartMirrored[15]),
};


// Each entry ties a settings block to the rows whose sections belong with it. A null first value
// means that the rows have no record, so a reader must test it before use. Rows with a record must
// not be put under a null block, as nothing would say where their section belongs.
constexpr TableRows kCommonTables[] = {
    {kHeroSettings, kHeroRows},
    {kSnowballSettings, kSnowballRows},
    {kBigSnowballSettings, kBigSnowballRows},
    {kKnockSettings, kKnockRows},
    {kClockSettings, kClockRows},
    {kGhostSettings, kGhostRows},
    {nullptr, kHintFontRows},  // no records
};

// The fireball's settings block appears twice, because the fire splinter has rows of its own but
// no block of its own. Code that walks this list must accept the same block more than once and not
// take an entry to be a unique owner of it.
constexpr TableRows kProjectileTables[] = {
    {kFireballSettings, kFireballRows},
    {kFireballSettings, kFireSplinterRows},
    {kBubbleballSettings, kBubbleballRows},
};

// Both entries use the bonus settings block, although their rows name several sections: BONUS,
// EXTRABONUS and SPARK in the first, and the box's section in the second. World masks are set on
// single rows, so a caller still has to check each row; the list itself is the same for each
// world.
constexpr TableRows kBonusTables[] = {
    {kBonusSettings, kBonusRows},
    {kBonusSettings, kBonusBoxRows},
};

// A list of one. The double braces are an outer pair for the array and an inner pair for its
// single entry; the array form lets this kind sit beside those that need two tables.
constexpr TableRows kRedMonsterTables[] = {{kRedMonsterSettings, kRedMonsterRows}};
// Running and turning frame demands travel inside the rows, so this entry needs nothing beyond the
// settings block and the row array.
constexpr TableRows kGreenMonsterTables[] = {{kGreenMonsterSettings, kGreenMonsterRows}};
// The settings block and the rows must be of the same kind. The types are the same for each
// monster, so pairing the dog's rows with another block would compile without complaint.
constexpr TableRows kDogMonsterTables[] = {{kDogMonsterSettings, kDogMonsterRows}};
// The row array's length comes along with it, so adding or removing a bird row needs no change
// here.
constexpr TableRows kBirdMonsterTables[] = {{kBirdMonsterSettings, kBirdMonsterRows}};
// One table is enough even though this monster both flies and walks, since both sets of animations
// use the same section and record array.
constexpr TableRows kTuskMonsterTables[] = {{kTuskMonsterSettings, kTuskMonsterRows}};
// Two tables, because the monster and its bullet have separate settings blocks. Asking for this
// kind gives both, so the bullet's textures are listed wherever the monster's are.
constexpr TableRows kTornadoTables[] = {
    {kTornadoMonsterSettings, kTornadoMonsterRows},
    {kTornadoBulletSettings, kTornadoBulletRows},
};
// Bomber and bomb go together in the same way. The bomb's entry names its own settings block, so
// its BOMBERBOMB section is not looked for among the bomber's settings.
constexpr TableRows kBomberTables[] = {
    {kBomberMonsterSettings, kBomberMonsterRows},
    {kBomberBombSettings, kBomberBombRows},
};
// Laid out as for the bomber, with the monster first and its bomb second. A caller that takes just
// the first entry of a kind's list would miss the bomb, so the whole span has to be walked.
constexpr TableRows kBossMonsterTables[] = {
    {kBossMonsterSettings, kBossMonsterRows},
    {kBossMonsterBombSettings, kBossMonsterBombRows},
};
// The burst pieces are in the same row array as the bag's animations, so one entry covers the boss
// from its stand to its burst.
constexpr TableRows kBossBagTables[] = {{kBossBagSettings, kBossBagRows}};
// The separate teapot pieces, such as lid and nose, share one section, and so need no further
// entries here.
constexpr TableRows kBossTeapotTables[] = {{kBossTeapotSettings, kBossTeapotRows}};
// Balloon and basket are parts of one boss with one section and one record array, so they share an
// entry, unlike the tornado and its bullet.
constexpr TableRows kBossBalloonTables[] = {{kBossBalloonSettings, kBossBalloonRows}};
// Last of the per-kind lists. A new monster kind needs a list like this one and also a place in
// the array below, at the position its MonsterKind value gives.
constexpr TableRows kBossMaskTables[] = {{kBossMaskSettings, kBossMaskRows}};

// By MonsterKind.
constexpr std::span<const TableRows> kMonsterKindTables[MonsterKind::Count] = {
    kRedMonsterTables, kGreenMonsterTables, kDogMonsterTables, kBirdMonsterTables,
    kTuskMonsterTables, kTornadoTables,     kBomberTables,     kBossMonsterTables,
    kBossBagTables,     kBossTeapotTables,  kBossBalloonTables, kBossMaskTables,
};

}  // namespace

// The span points at a constexpr array with static storage, so it stays valid for the whole run
// and may be kept. The array is filled in at compile time, so this can be called even while other
// globals are still being initialized.
std::span<const TableRows> CommonTableRows() { return kCommonTables; }
// The rows are const for the caller, but the addresses inside them lead to slots and records that
// can be written; that is how a loader fills in textures through a read-only table.
std::span<const TableRows> ProjectileTableRows() { return kProjectileTables; }
// Returns the rows of the four worlds together and takes no world number. A caller that wants one
// world compares each row's mask with that world's bit: for world 2 the bit is 4, which is in
// Score3's mask of 7 but not in Score2's mask of 3.
std::span<const TableRows> BonusTableRows() { return kBonusTables; }

// Looks up a monster kind by its number, which must agree with the position in kMonsterKindTables:
// 0 gives the red monster's list and 5 the tornado's. Inserting a MonsterKind value in the middle
// without moving the array entries would shift later kinds onto the wrong tables. With fewer
// entries than Count the tail would be empty spans and no compile error, so a new kind that yields
// no rows points to a forgotten entry.
std::span<const TableRows> MonsterKindTableRows(int k) {
    // Both ends are tested because k is a signed int used as an array index. For -1, or for Count
    // itself, the result is an empty span, so a loop over it does nothing; a caller that needs to
    // tell a bad number from a valid kind must check for emptiness.
    if (k < 0 || k >= MonsterKind::Count) return {};
    // Copies just the span, a pointer and a length, and not the rows. The length varies with the
    // kind: one table for the dog, two for the bomber.
    return kMonsterKindTables[k];
}
