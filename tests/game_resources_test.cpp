// The texture tables as the game loads them: every picture and animation record each
// group asks for, in order, against the lists below (written from the game's picture
// lists); the slot each picture and record lands in; the bonus group by world; a load
// failing in the middle of a group; and the releases.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/AssetLoader.h"
#include "engine/GameState.h"
#include "gamedata/GameResources.h"
#include "gamedata/TextureTables.h"
#include "platform/dialog.h"
#include "platform/paths.h"
#include "support/DrawingDevice.h"
#include "support/Scratch.h"

namespace {

namespace fs = std::filesystem;
using Kind = AssetRequest::Kind;

// toupper takes an int that must fit an unsigned char or be EOF, so each char is cast first; a
// negative char passed straight in would be undefined behaviour.
std::string Upper(std::string s) {
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

// The lists keep the game's own backslash paths because requests and error boxes are compared in
// that spelling. Only the helpers that write, rename or remove files on disk need the forward
// slashes made here.
std::string DiskPath(std::string gamePath) {
    std::replace(gamePath.begin(), gamePath.end(), '\\', '/');
    return gamePath;
}

// One picture a group loads, and its slot.
struct Picture {
    // The kind of request the loader is expected to make. It is compared along with the path, so a
    // picture fetched as a whole texture instead of a set fails even if the file is right.
    Kind kind;
    std::string path;
    // Exactly one of set and texture is non-null, and the methods below choose by testing set, so
    // an entry with neither would dereference a null texture.
    TextureSet* set;
    Texture* texture;        // a font's sheet too
    // Null except for fonts, where texture points at this font's own sheet and the description
    // below names the glyph file.
    BitmapFont* font;
    std::string description;  // the font's

    // The slots are the game's global tables, so this reads their present state: a set counts as
    // loaded once it holds at least one texture, a whole texture once its pointer is filled.
    bool Loaded() const { return set != nullptr ? !set->Textures.empty() : texture->pTexture != nullptr; }
    // The scratch pictures have their id as width, so the width found in a slot tells which file
    // was put there.
    int Width() const { return set != nullptr ? set->Width : texture->Width; }
    // Both slot types are reduced to a plain address so that textures and sets can be compared in
    // one list.
    const void* Slot() const { return set != nullptr ? static_cast<const void*>(set) : texture; }
};

// One animation record a group reads, and its entry.
struct Record {
    std::string settings;
    std::string section;
    std::string prefix;
    // The array element the record must fill. Two records with the same key can point at different
    // entries, which is how an "x2" pair is described.
    AnimParams* entry;

    // Sections match without regard to case.
    std::string Key() const { return settings + "|" + Upper(section) + "|" + prefix; }
};

// The expected result of loading one group, built by calls in the order the loader should ask.
// Pictures and records sit in two separate lists, so the order within each is checked but not how
// the two are interleaved.
struct Group {
    std::vector<Picture> pictures;
    std::vector<Record> records;

    // Stores the address of the slot, which must therefore outlive the group; the tables passed in
    // are globals.
    void Set(TextureSet& slot, const std::string& file) {
        pictures.push_back({Kind::TextureSet, "Data\\Game\\" + file, &slot, nullptr, nullptr, ""});
    }
    void Whole(Texture& slot, const std::string& file) {
        pictures.push_back({Kind::Texture, "Data\\Game\\" + file, nullptr, &slot, nullptr, ""});
    }
    // The font's sheet is asked for as a texture; its description is read beside it.
    void Font(BitmapFont& font, const std::string& sheet, const std::string& description) {
        // The slot is the font's inner texFont, so the sheet appears among the plain textures when
        // the loader's lists are compared. The description is kept apart from the path because it
        // makes no request of its own in the expected list.
        pictures.push_back({Kind::Texture, "Data\\Game\\" + sheet, nullptr, &font.texFont, &font,
                            "Data\\Game\\" + description});
    }
    // Sets of one folder, each named without its ".dds".
    void Sets(const std::string& folder, std::initializer_list<std::pair<TextureSet*, const char*>> slots) {
        // The slots come as pointers because a pair in an initializer list is copied, and a copied
        // TextureSet would no longer be the slot the game fills.
        for (const auto& [slot, name] : slots) Set(*slot, folder + name + ".dds");
    }
    // Numbered pictures <folder><name>01.dds ... into consecutive slots, in the given order.
    void Numbered(const std::string& folder, const std::string& name, TextureSet* slots, std::vector<int> order) {
        // The position in order picks the slot and the value picks the file. With kMirrored, slot
        // 0 gets number 4 and slot 3 gets number 1.
        for (std::size_t i = 0; i < order.size(); ++i) {
            // Numbers below ten get a leading zero: 7 gives "07" and 12 gives "12".
            const std::string number = (order[i] < 10 ? "0" : "") + std::to_string(order[i]);
            Set(slots[i], folder + name + number + ".dds");
        }
    }
    // Every entry of an animation array, in order: "Run x2" fills two entries from the
    // same keys, "-" is an entry never read, "[SECTION]" changes the section for the
    // names after it.
    template <std::size_t N>
    void Records(const std::string& file, std::string section, AnimParams (&entries)[N],
                 const std::vector<std::string>& names) {
        // Counts entries of the array rather than names, since a name may stand for two entries,
        // for one, or for none when it changes the section.
        std::size_t next = 0;
        for (const std::string& name : names) {
            // front() needs a non-empty name, so a list must not contain an empty string.
            if (name.front() == '[') {
                // Drops both brackets: "[SPARK]" has seven characters, so five are taken from
                // index 1, giving "SPARK". The new section stays in force until the next bracketed
                // name.
                section = name.substr(1, name.size() - 2);
                continue;
            }
            // The entry is stepped over without a record, so later names still land on their own
            // entries and no request is expected for it.
            if (name == "-") {
                ++next;
                continue;
            }
            // The length test comes first so that size() - 3 cannot wrap around for a short name,
            // and so that something is left as the prefix once " x2" is cut off.
            const bool pair = name.size() > 3 && name.compare(name.size() - 3, 3, " x2") == 0;
            const std::string prefix = pair ? name.substr(0, name.size() - 3) : name;
            // Both halves of a pair expect a request of their own with identical text: "Run x2"
            // adds two records that differ only in their entry.
            for (int i = 0; i < (pair ? 2 : 1); ++i) {
                // Stops a list that is too long before it forms a pointer past the array. The
                // assertion returns from Records alone, so the group under construction stays
                // short while the test is already marked as failed.
                ASSERT_LT(next, N) << file << " " << prefix;
                records.push_back({"Data\\Config\\" + file, section, prefix, &entries[next++]});
            }
        }
        // Catches a list that is too short, for example after an entry is added to the enumeration
        // behind the array.
        EXPECT_EQ(next, N) << file << ": the animation array has entries the list does not name";
    }
    // Keeps duplicates: worlds or groups that share a file, a slot or a record simply list it
    // twice, and the scratch data gives the repeats one id.
    void Append(const Group& other) {
        pictures.insert(pictures.end(), other.pictures.begin(), other.pictures.end());
        records.insert(records.end(), other.records.begin(), other.records.end());
    }
};

// The natural order, in which slot i takes picture i + 1.
const std::vector<int> kOneToSixteen = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
// The pieces of a mirrored half: each row of four in reverse.
const std::vector<int> kMirrored = {4, 3, 2, 1, 8, 7, 6, 5, 12, 11, 10, 9, 16, 15, 14, 13};

// --- The lists -----------------------------------------------------------------------

Group CommonGroup() {
    // The order of the calls below is the order in which the loader must ask, so moving a line
    // here changes what the test demands.
    Group g;
    auto& hero = HeroTextures;
    g.Sets("Hero\\", {{&hero.Run, "Run"},
                      {&hero.Walk, "Walk"},
                      {&hero.Stand, "Stand"},
                      {&hero.Jump, "Jump"},
                      {&hero.Throw, "Throw"},
                      {&hero.Push, "Push"},
                      {&hero.Kick, "Kick"},
                      {&hero.InSnowball, "InSnowball"},
                      {&hero.Death, "Death"},
                      {&hero.Happy, "Happy"},
                      {&hero.Appear, "Appear"},
                      {&hero.God, "God"}});
    g.Sets("Effects\\", {{&hero.RedDeathStar, "RedDeathStar"},
                         {&hero.WhiteDeathStar, "WhiteDeathStar"},
                         {&hero.YellowDeathStar, "YellowDeathStar"}});
    // The entries follow the array, not the pictures: the first seven pairs take entries 0 to 13,
    // InSnowball is 14, Death 15, Happy 16 and 17, Appear 18, God 19 and 20, and the three stars
    // end at 23.
    g.Records("Hero.ini", "HERO", HeroAnims,
              {"Run x2", "Walk x2", "Stand x2", "Jump x2", "Throw x2", "Push x2", "Kick x2", "InSnowball", "Death",
               "Happy x2", "Appear", "God x2", "RedDeathStar", "WhiteDeathStar", "YellowDeathStar"});

    g.Whole(SnowballTextures.SnowBall, "Hero\\SnowBall.dds");
    g.Whole(SnowballTextures.PowerSnowball, "Hero\\PowerSnowball.dds");
    g.Set(SnowballTextures.SnowBallHit, "Effects\\SnowBallHit.dds");
    // The same file is listed again for the knock effects with a different slot. Both must be
    // asked for and filled, so sharing one load between them would fail the test.
    g.Set(SnowballTextures.SmallSnowflake, "Effects\\SmallSnowflake.tga");
    g.Records("Snowball.ini", "SNOWBALL", SnowballAnims, {"Hit", "Trail"});

    g.Set(BigSnowballTextures.BigSnowball, "Monsters\\BigSnowball\\BigSnowball.dds");
    // Pieces are numbered from 1 on disk and from 0 in the table, so Part1 belongs in Part[0].
    for (int i = 1; i <= 9; ++i)
        g.Set(BigSnowballTextures.Part[i - 1], "Monsters\\BigSnowball\\Part" + std::to_string(i) + ".dds");
    g.Set(BigSnowballTextures.IceSplinter2, "Effects\\IceSplinter2.dds");
    g.Set(BigSnowballTextures.IceSplinter3, "Effects\\IceSplinter3.dds");
    // One "Part" record serves all nine piece pictures, and one "IceSplinter" record serves both
    // splinter pictures, so three records stand against twelve pictures.
    g.Records("BigSnowball.ini", "BIGSNOWBALL", BigSnowballAnims, {"BigSnowball", "Part", "IceSplinter"});

    auto& knock = KnockTextures;
    g.Set(knock.Snowflake, "Effects\\Snowflake.tga");
    g.Set(knock.SmallSnowflake, "Effects\\SmallSnowflake.tga");
    g.Sets("Effects\\", {{&knock.IceSplinter, "IceSplinter"},
                         {&knock.IceSplinter2, "IceSplinter2"},
                         {&knock.IceSplinter3, "IceSplinter3"}});
    g.Records("Monster_Knock.ini", "KNOCK", KnockAnims,
              {"Trail", "Trail2", "IceSplinter", "IceSplinter2", "IceSplinter3"});

    g.Sets("Monsters\\Clock\\", {{&ClockTextures.Stand, "Stand"}, {&ClockTextures.Boom, "Boom"}});
    g.Records("Timer.ini", "CLOCK", ClockAnims, {"Stand", "Boom"});

    g.Set(GhostTextures.Fly, "Monsters\\Ghost\\Fly.dds");
    g.Records("Ghost.ini", "GHOST", GhostAnims, {"Fly"});

    // The font comes last in the group, so when the load is broken here everything above it has
    // already been loaded and must be released.
    g.Font(HintFont, "Interface\\HintFont.dds", "Interface\\HintFont.fpt");
    return g;
}

// Loaded by a call of its own, but its slots are expected in the common lists; that is why the
// tests append this group to the common one.
Group ProjectileGroup() {
    Group g;
    g.Set(FireballTextures.FireballHead, "Effects\\FireballHead.dds");
    g.Set(FireballTextures.FireballTrail, "Effects\\FireballTrail.tga");
    g.Set(FireballTextures.FireSpark, "Effects\\FireSpark.tga");
    g.Records("Fireball.ini", "FIREBALL", FireballAnims, {"Head", "Trail", "FireSpark"});
    g.Set(FireSplinterTextures.FireSplinterHead, "Effects\\FireSplinterHead.dds");
    g.Set(FireSplinterTextures.FireSplinterTrail, "Effects\\FireSplinterTrail.tga");
    // A second section of the settings file used above, with the prefixes "Head" and "Trail"
    // again. The section is what keeps the keys of the two pairs apart.
    g.Records("Fireball.ini", "FIRESPLINTER", FireSplinterAnims, {"Head", "Trail"});
    auto& bubble = BubbleballTextures;
    g.Sets("Effects\\", {{&bubble.BubbleballHead, "BubbleballHead"},
                         {&bubble.BubbleballTrail, "BubbleballTrail"},
                         {&bubble.BubbleballSplinterBig, "BubbleballSplinterBig"},
                         {&bubble.BubbleballSplinterSmall, "BubbleballSplinterSmall"}});
    g.Records("Bubbleball.ini", "BUBBLEBALL", BubbleballAnims, {"Head", "Trail", "SplinterBig", "SplinterSmall"});
    return g;
}

// Score bonuses W+1 to W+3 and box W+1, for a world W of 0 to 3; neither for another W.
bool ShowsScore(int world, int score) { return world >= 0 && world <= 3 && score >= world + 1 && score <= world + 3; }

// The pictures depend on the world while the animation arrays keep their full size, so records of
// other worlds have to be named as skipped entries instead of being left out.
Group BonusGroup(int world) {
    Group g;
    auto& bonus = BonusTextures;
    const char* kinds[] = {"Life", "Power", "Range", "Speed", "God"};
    for (int i = 0; i < 5; ++i) g.Set(bonus.Bonus[i], std::string("Bonuses\\") + kinds[i] + ".dds");
    // Score s goes to slot 4 + s, right after the five kinds. World 1 loads Score2 to Score4 into
    // slots 6 to 8 and leaves 5, 9 and 10 alone.
    for (int s = 1; s <= 6; ++s)
        if (ShowsScore(world, s)) g.Set(bonus.Bonus[4 + s], "Bonuses\\Score" + std::to_string(s) + ".dds");
    // These have fixed slots after the six scores, whatever the world, so skipped scores do not
    // shift them.
    g.Sets("Bonuses\\", {{&bonus.Bonus[11], "Great"}, {&bonus.Bonus[12], "Nice"}, {&bonus.Bonus[13], "Good"}});
    g.Sets("Effects\\", {{&bonus.RedBonusSpark, "RedBonusSpark"},
                         {&bonus.BlueBonusSpark, "BlueBonusSpark"},
                         {&bonus.GreenBonusSpark, "GreenBonusSpark"}});
    g.Whole(bonus.Hint_Life, "Bonuses\\Hint_Life.dds");
    g.Whole(bonus.Hint_PowerUp, "Bonuses\\Hint_PowerUp.dds");
    g.Whole(bonus.Hint_RangeUp, "Bonuses\\Hint_RangeUp.dds");
    g.Whole(bonus.Hint_SpeedUp, "Bonuses\\Hint_SpeedUp.dds");
    g.Font(bonus.FlyScore, "Bonuses\\FlyScoreFont.dds", "Bonuses\\FlyScore.fpt");
    // Entries 0 to 4 are the kinds, 5 to 10 the scores, 11 to 13 the extra bonuses and 14 to 16
    // the sparks, 17 in all.
    std::vector<std::string> names = {"Life", "Power", "Range", "Speed", "God"};
    // A score not shown in this world still takes its place as "-". Leaving it out would move the
    // extra bonuses and sparks onto the wrong entries and fail the count.
    for (int s = 1; s <= 6; ++s) names.push_back(ShowsScore(world, s) ? "Score" + std::to_string(s) : "-");
    for (const char* n : {"[EXTRABONUS]", "Great", "Nice", "Good", "[SPARK]", "RedSpark", "BlueSpark", "GreenSpark"})
        names.push_back(n);
    g.Records("Bonus.ini", "BONUS", BonusAnims, names);

    // Four landings and then four piece records, with at most one of each four read. World 2 reads
    // Landing3 into entry 2 and Part3 into entry 6.
    std::vector<std::string> boxRecords = {"[BONUSBOX]"};
    for (int n = 1; n <= 4; ++n) boxRecords.push_back(n == world + 1 ? "Landing" + std::to_string(n) : "-");
    // The change of spelling matters: requests are compared with the exact section text, while the
    // scratch settings treat the two spellings as one section.
    boxRecords.push_back("[BonusBox]");
    for (int n = 1; n <= 4; ++n) boxRecords.push_back(n == world + 1 ? "Part" + std::to_string(n) : "-");
    // Outside worlds 0 to 3 no box picture is expected and all eight box entries above are
    // skipped, but the call to Records below still checks the array's size.
    if (world >= 0 && world <= 3) {
        // Folders count boxes from 1 and the tables from 0, so world 0 uses Box1 and index 0.
        const int n = world + 1;
        const std::string folder = "BonusBoxes\\Box" + std::to_string(n) + "\\";
        auto& box = BonusBoxTextures;
        g.Whole(box.Fly[world], folder + "Fly.dds");
        g.Set(box.Landing[world], folder + "Landing.dds");
        // Nine pieces per box share the single Part record of that box.
        for (int p = 1; p <= 9; ++p) g.Set(box.Part[world][p - 1], folder + "Part" + std::to_string(p) + ".dds");
    }
    g.Records("Bonus.ini", "BONUSBOX", BonusBoxAnims, boxRecords);
    return g;
}

// The bomb of the Bomber and of the boss minion.
void AddBomb(Group& g, const std::string& thrower, BombTextureTable& t, AnimParams (&anims)[BombAnim::Count],
             const std::string& file, const std::string& section) {
    // The thrower names only the folder of the bomb itself. The other three pictures have the same
    // paths for both throwers but go into separate tables, so each kind loads and releases its own
    // copy.
    g.Set(t.Bomb, "Monsters\\" + thrower + "\\Bomb.dds");
    g.Set(t.BombSplinter, "Effects\\BombSplinter.dds");
    g.Set(t.BombExplosion, "Effects\\BombExplosion.dds");
    g.Set(t.BombSmoke, "Effects\\BombSmoke.tga");
    // The record prefix is "Smoke" though the picture is BombSmoke, so record names cannot be
    // derived from file names.
    g.Records(file, section, anims, {"Bomb", "BombSplinter", "BombExplosion", "Smoke"});
}

// The case number is also the index of the kind in the loader's KindTextureLists and KindSetLists.
// A number without a case gives an empty group.
Group KindGroup(int k) {
    Group g;
    switch (k) {
    case 0: {
        auto& t = RedMonsterTextures;
        g.Sets("Monsters\\Red\\", {{&t.Run, "Run"}, {&t.Walk, "Walk"}, {&t.Fall, "Fall"}, {&t.Jump, "Jump"},
                                   {&t.Turn, "Turn"}, {&t.Air_up, "Air_up"}, {&t.Frozen, "Frozen"},
                                   {&t.Knock, "Knock"}, {&t.Wet, "Wet"}, {&t.Dead, "Dead"}, {&t.Roll, "Roll"}});
        // Turn has one entry where the other names have two, giving 4 x 2 + 1 + 6 x 2 = 21
        // entries. The record prefix is AirUp, while the picture is Air_up.
        g.Records("RedMonster.ini", "REDMONSTER", RedMonsterAnims,
                  {"Run x2", "Walk x2", "Fall x2", "Jump x2", "Turn", "AirUp x2", "Frozen x2", "Knock x2", "Wet x2",
                   "Dead x2", "Roll x2"});
        break;
    }
    case 1: {
        auto& t = GreenMonsterTextures;
        g.Sets("Monsters\\Green\\", {{&t.Run, "Run"}, {&t.Fall, "Fall"}, {&t.Jump, "Jump"}, {&t.Turn, "Turn"},
                                     {&t.Air_up, "Air_up"}, {&t.Frozen, "Frozen"}, {&t.Knock, "Knock"},
                                     {&t.Wet, "Wet"}, {&t.Attack, "Attack"}, {&t.AttackDown, "AttackDown"},
                                     {&t.Dead, "Dead"}});
        // Both Turn and AttackDown are single here, so the Dead pair takes entries 18 and 19.
        g.Records("GreenMonster.ini", "GREENMONSTER", GreenMonsterAnims,
                  {"Run x2", "Fall x2", "Jump x2", "Turn", "AirUp x2", "Frozen x2", "Knock x2", "Wet x2", "Attack x2",
                   "AttackDown", "Dead x2"});
        break;
    }
    case 2: {
        auto& t = DogMonsterTextures;
        g.Sets("Monsters\\Dog\\", {{&t.Run, "Run"}, {&t.Fall, "Fall"}, {&t.Jump, "Jump"}, {&t.JumpDown, "JumpDown"},
                                   {&t.Stand, "Stand"}, {&t.Turn, "Turn"}, {&t.Air_up, "Air_up"},
                                   {&t.Frozen, "Frozen"}, {&t.Knock, "Knock"}, {&t.Wet, "Wet"}, {&t.Dead, "Dead"}});
        g.Records("Monster_Dog.ini", "DOG", DogMonsterAnims,
                  {"Run x2", "Fall x2", "Jump x2", "JumpDown x2", "Stand x2", "Turn", "AirUp x2", "Frozen x2",
                   "Knock x2", "Wet x2", "Dead x2"});
        break;
    }
    case 3: {
        auto& t = BirdMonsterTextures;
        g.Sets("Monsters\\Bird\\", {{&t.Fly, "Fly"}, {&t.Jump, "Jump"}, {&t.Land, "Land"}, {&t.Turn, "Turn"},
                                    {&t.Stand, "Stand"}, {&t.Frozen, "Frozen"}, {&t.Knock, "Knock"}, {&t.Wet, "Wet"},
                                    {&t.Dead, "Dead"}});
        g.Records("Monster_Bird.ini", "BIRD", BirdMonsterAnims,
                  {"Fly x2", "Jump x2", "Land x2", "Turn", "Stand x2", "Frozen x2", "Knock x2", "Wet x2", "Dead x2"});
        break;
    }
    case 4: {
        auto& t = TuskMonsterTextures;
        g.Sets("Monsters\\Tusk\\", {{&t.Fly, "Fly"}, {&t.FlyJump, "FlyJump"}, {&t.Land, "Land"}, {&t.Air_up, "Air_up"},
                                    {&t.Fall, "Fall"}, {&t.Run, "Run"}, {&t.Jump, "Jump"}, {&t.Turn, "Turn"},
                                    {&t.Frozen, "Frozen"}, {&t.Knock, "Knock"}, {&t.Wet, "Wet"}, {&t.Dead, "Dead"}});
        g.Records("Monster_Tusk.ini", "MONSTERTUSK", TuskMonsterAnims,
                  {"Fly x2", "FlyJump x2", "Land x2", "AirUp x2", "Fall x2", "Run x2", "Jump x2", "Turn", "Frozen x2",
                   "Knock x2", "Wet x2", "Dead x2"});
        break;
    }
    case 5: {
        auto& t = TornadoMonsterTextures;
        g.Sets("Monsters\\Tornado\\",
               {{&t.Run, "Run"}, {&t.Stand, "Stand"}, {&t.Fall, "Fall"}, {&t.Jump, "Jump"}, {&t.Turn, "Turn"},
                {&t.Air_up, "Air_up"}, {&t.Frozen, "Frozen"}, {&t.Knock, "Knock"}, {&t.Wet, "Wet"}, {&t.Dead, "Dead"},
                {&t.Fly, "Fly"}, {&t.StartFly, "StartFly"}, {&t.EndFly, "EndFly"}, {&t.Shot, "Shot"}});
        g.Records("Monster_Tornado.ini", "MONSTERTORNADO", TornadoMonsterAnims,
                  {"Run x2", "Stand x2", "Fall x2", "Jump x2", "Turn", "AirUp x2", "Frozen x2", "Knock x2", "Wet x2",
                   "Dead x2", "Fly x2", "StartFly x2", "EndFly x2", "Shot x2"});
        // The bullet has its own table but belongs to this kind: its pictures must be asked for
        // after the monster's and appear in the same kind lists, so releasing the kind frees them
        // too.
        g.Sets("Monsters\\Tornado\\", {{&TornadoBulletTextures.Bullet, "Bullet"},
                                       {&TornadoBulletTextures.BulletHit, "BulletHit"}});
        g.Set(TornadoBulletTextures.TornadoBulletSpark, "Effects\\TornadoBulletSpark.dds");
        g.Records("TornadoBullet.ini", "TORNADOBULLET", TornadoBulletAnims, {"Bullet", "BulletHit", "Spark"});
        break;
    }
    case 6: {
        auto& t = BomberMonsterTextures;
        g.Sets("Monsters\\Bomber\\",
               {{&t.Run, "Run"}, {&t.Fall, "Fall"}, {&t.Jump, "Jump"}, {&t.JumpDown, "JumpDown"}, {&t.Turn, "Turn"},
                {&t.Air_up, "Air_up"}, {&t.Frozen, "Frozen"}, {&t.Knock, "Knock"}, {&t.Wet, "Wet"}, {&t.Dead, "Dead"},
                {&t.SetBomb, "SetBomb"}, {&t.BombDrop, "BombDrop"}});
        // The section is spelt differently for the JumpDown pair alone and then changed back. The
        // expected requests keep that spelling, so tidying it in this list would make the
        // comparison fail.
        g.Records("Monster_Bomber.ini", "BOMBER", BomberMonsterAnims,
                  {"Run x2", "Fall x2", "Jump x2", "[Bomber]", "JumpDown x2", "[BOMBER]", "Turn", "AirUp x2",
                   "Frozen x2", "Knock x2", "Wet x2", "Dead x2", "SetBomb x2", "BombDrop x2"});
        // The bomb's requests come after all of the monster's own, and its sets are listed under
        // the same kind.
        AddBomb(g, "Bomber", BomberBombTextures, BomberBombAnims, "BomberBomb.ini", "BOMBERBOMB");
        break;
    }
    case 7: {
        auto& t = BossMonsterTextures;
        g.Sets("Monsters\\BossMonster\\",
               {{&t.Run, "Run"}, {&t.Fall, "Fall"}, {&t.Jump, "Jump"}, {&t.Turn, "Turn"}, {&t.Air_up, "Air_up"},
                {&t.Frozen, "Frozen"}, {&t.Knock, "Knock"}, {&t.Wet, "Wet"}, {&t.Dead, "Dead"}, {&t.Fly, "Fly"},
                {&t.Prep, "Prep"}, {&t.PrepExpl, "PrepExpl"}});
        // Lies in the Effects folder, so it cannot go through the Sets call above; its record,
        // Spark, is the last entry of the array.
        g.Set(t.BombSpark, "Effects\\BombSpark.dds");
        g.Records("BossMonster.ini", "BOSSMONSTER", BossMonsterAnims,
                  {"Run x2", "Fall x2", "Jump x2", "Turn", "AirUp x2", "Frozen x2", "Knock x2", "Wet x2", "Dead x2",
                   "Fly x2", "Prep x2", "PrepExpl x2", "Spark"});
        AddBomb(g, "BossMonster", BossMonsterBombTextures, BossMonsterBombAnims, "BossMonsterBomb.ini",
                "BOSSMONSTERBOMB");
        break;
    }
    case 8: {
        auto& t = BossBagTextures;
        g.Sets("Monsters\\Boss_Bag\\", {{&t.Stand, "Stand"}, {&t.Jump, "Jump"}, {&t.Open, "Open"}, {&t.Fall, "Fall"},
                                        {&t.Air_Up, "Air_Up"}, {&t.Dead, "Dead"}});
        g.Set(t.BagSmoke, "Effects\\BagSmoke.tga");
        // Sixteen pictures, Part01 to Part16, share the one record named "Part" below.
        g.Numbered("Monsters\\Boss_Bag\\", "Part", t.Part, kOneToSixteen);
        g.Records("BossBag.ini", "BOSSBAG", BossBagAnims,
                  {"Stand", "Jump", "Open", "Fall", "AirUp", "Dead", "Smoke", "Part"});
        break;
    }
    case 9: {
        auto& t = BossTeapotTextures;
        g.Sets("Monsters\\Boss_Teapot\\",
               {{&t.Eyes, "Eyes"}, {&t.StandNH, "StandNH"}, {&t.StandN, "StandN"}, {&t.Stand, "Stand"},
                {&t.TurnNH, "TurnNH"}, {&t.TurnN, "TurnN"}, {&t.LidClose, "LidClose"}, {&t.LidOpen, "LidOpen"},
                {&t.LidKnock, "LidKnock"}, {&t.Nose, "Nose"}, {&t.Handle, "Handle"}, {&t.Dead, "Dead"}});
        g.Set(t.TeapotSmokeBig, "Effects\\TeapotSmokeBig.tga");
        g.Numbered("Monsters\\Boss_Teapot\\", "Part", t.Part, kOneToSixteen);
        // SmokeBig is entry 12, entry 13 is never read, and Part is entry 14. Without the dash,
        // Part would be expected in entry 13.
        g.Records("BossTeapot.ini", "BOSSTEAPOT", BossTeapotAnims,
                  {"Eyes", "StandNH", "StandN", "Stand", "TurnNH", "TurnN", "LidClose", "LidOpen", "LidKnock", "Nose",
                   "Handle", "Dead", "SmokeBig", "-", "Part"});
        break;
    }
    case 10: {
        auto& t = BossBalloonTextures;
        g.Sets("Monsters\\Boss_Balloon\\",
               {{&t.BalloonAttack, "BalloonAttack"}, {&t.BalloonStand, "BalloonStand"},
                {&t.BasketStand, "BasketStand"}, {&t.BasketClose, "BasketClose"}, {&t.BasketOpen, "BasketOpen"},
                {&t.BalloonDead, "BalloonDead"}, {&t.BasketDead, "BasketDead"}});
        g.Numbered("Monsters\\Boss_Balloon\\", "PartBalloon", t.PartBalloon, kOneToSixteen);
        // The same sixteen files are asked for a second time into other slots. Slot 0 now takes
        // PartBalloon04 and slot 4 takes PartBalloon08, so a loader that reused the first order
        // would show the wrong widths.
        g.Numbered("Monsters\\Boss_Balloon\\", "PartBalloon", t.PartBalloonMirrored, kMirrored);
        g.Numbered("Monsters\\Boss_Balloon\\", "PartBasket", t.PartBasket, kOneToSixteen);
        // PartBalloon is read once although its pictures fill two arrays.
        g.Records("BossBalloon.ini", "BOSSBALLOON", BossBalloonAnims,
                  {"BalloonAttack", "BalloonStand", "BasketStand", "BasketClose", "BasketOpen", "BalloonDead",
                   "BasketDead", "PartBalloon", "PartBasket"});
        break;
    }
    case 11: {
        auto& t = BossMaskTextures;
        g.Sets("Monsters\\Boss_Mask\\", {{&t.Turn, "Turn"}, {&t.Turn_l, "Turn_l"}, {&t.Turn_r, "Turn_r"},
                                         {&t.Ball, "Ball"}, {&t.Eye, "Eye"}, {&t.DeadUp, "DeadUp"},
                                         {&t.DeadDown_l, "DeadDown_l"}, {&t.DeadDown_r, "DeadDown_r"}});
        // The plain and the mirrored half read the same files, so these two calls stand for 32
        // requests but only 16 picture ids.
        g.Numbered("Monsters\\Boss_Mask\\", "Part", t.Part, kOneToSixteen);
        g.Numbered("Monsters\\Boss_Mask\\", "Part", t.PartMirrored, kMirrored);
        g.Records("BossMask.ini", "BOSSMASK", BossMaskAnims,
                  {"TurnLeft", "TurnRight", "Ball", "Eye", "DeadUp", "DeadDownLeft", "DeadDownRight", "Part"});
        break;
    }
    default:
        break;
    }
    return g;
}

// --- A scratch data tree the lists describe -----------------------------------------

// A font description of one glyph, 'A' in a 1 x 1 cell.
std::string OneGlyphFont() {
    const unsigned char bytes[] = {0x3E, 0x46, 0, 0, 1, 0, 1, 0, 1, 0, 1, 0, 0, 0, 0, 0, 0, 0, 'A', 0, 1, 0};
    // The length is passed explicitly because the table contains zero bytes; building the string
    // from the pointer alone would end it at the first of them.
    return std::string(reinterpret_cast<const char*>(bytes), sizeof bytes);
}

// Every picture is `id` pixels wide, every record has AnimSpeed `id`, so a slot shows
// which file it was loaded from. The records' frames are one pixel each, and the
// narrowest pictures are cut into enough squares to hold the frames of every record,
// up to the highest frame the game sets. One picture or record can be left out.
constexpr int kRecordFrames = 20;

// Builds the files in its constructor and can then break and mend them one at a time. It must be
// made before the load it serves, and a later instance overwrites files of the same name with its
// own ids.
class ScratchData {
public:
    // Keeps a reference to the group, because WriteSettings walks its records again later. The
    // group must outlive this object, so a temporary must not be passed.
    explicit ScratchData(const Group& group) : group(group) {
        // Ids start at 1 and follow first appearance. emplace leaves an existing path untouched,
        // so a file listed twice keeps its first id and no number is skipped.
        for (const Picture& p : group.pictures) pictureIds.emplace(p.path, static_cast<int>(pictureIds.size()) + 1);
        for (const Record& r : group.records) recordIds.emplace(r.Key(), static_cast<int>(recordIds.size()) + 1);
        for (const auto& [path, id] : pictureIds) {
            // The integer quotient counts whole squares of id by id pixels, and the extra row
            // begins one more. Id 1 gives a height of 21, id 2 gives 20 / 4 * 2 + 1 = 11, id 4
            // gives 5; from id 5 on the quotient is 0 and the picture is one row high.
            const int height = kRecordFrames / (id * id) * id + 1;
            test::WritePicture(DiskPath(path), platform::Image{id, height, std::vector<std::uint32_t>(id * height, 0xFFFFFFFF)});
        }
        // Descriptions are written here once and are not touched by Hide or WriteSettings, so a
        // broken font in these tests means a missing sheet.
        for (const Picture& p : group.pictures)
            if (p.font != nullptr) test::WriteFile(DiskPath(p.description), OneGlyphFont());
        WriteSettings("");
    }

    // at() throws for a path the group does not list, so a wrong name in a test shows up at once
    // instead of being given a new id.
    int PictureId(const std::string& path) const { return pictureIds.at(path); }
    int RecordId(const Record& r) const { return recordIds.at(r.Key()); }

    // Every settings file again, without the record of this key.
    void WriteSettings(const std::string& omittedRecord) {
        // file -> section as first spelt -> its lines
        std::map<std::string, std::vector<std::pair<std::string, std::string>>> files;
        // Keys already written. A pair lists its record twice, but its lines must appear once in
        // the file.
        std::set<std::string> written;
        // Creates an entry for each file before any record is skipped. Ghost.ini has a single
        // record: when that one is left out, the file must still be rewritten empty, or the
        // earlier text with the record in it would remain.
        for (const Record& r : group.records) files[r.settings];
        for (const Record& r : group.records) {
            // The omitted key is tested first, so all its repeats are skipped as well.
            if (r.Key() == omittedRecord || !written.insert(r.Key()).second) continue;
            auto& sections = files[r.settings];
            // Spellings that differ only in case are gathered under the first one, so BONUSBOX and
            // BonusBox become one section holding both the landing and the piece records.
            auto section = std::find_if(sections.begin(), sections.end(),
                                        [&](const auto& s) { return Upper(s.first) == Upper(r.section); });
            // insert is used for the iterator it returns, since growing the vector invalidates the
            // old one.
            if (section == sections.end()) section = sections.insert(sections.end(), {r.section, ""});
            const std::string& p = r.prefix;
            // All records are alike except for AnimSpeed, which carries the id that is later
            // looked for in the entry.
            section->second += p + "_NumFrames=" + std::to_string(kRecordFrames) + "\n" + p +
                               "_FramesInLine=1\n" + p + "_Frame=0\n" + p + "_FrameWidth=1\n" + p +
                               "_FrameHeight=1\n" + p + "_AnimSpeed=" + std::to_string(recordIds.at(r.Key())) + "\n";
        }
        for (const auto& [file, sections] : files) {
            std::string text;
            for (const auto& [name, lines] : sections) text += "[" + name + "]\n" + lines;
            test::WriteFile(DiskPath(file), text);
        }
        // Comes after the last write, so that lookups made by the next load do not rest on
        // directory listings from before the change.
        platform::ForgetDirectoryListings();
    }

    // Renames instead of deleting, so that Show can bring back the same file with the same width.
    // The two calls must be paired, or later loads will still miss the file.
    void Hide(const std::string& path) {
        fs::rename(DiskPath(path), DiskPath(path) + ".hidden");
        platform::ForgetDirectoryListings();
    }
    void Show(const std::string& path) {
        fs::rename(DiskPath(path) + ".hidden", DiskPath(path));
        platform::ForgetDirectoryListings();
    }

private:
    // A reference, not a copy; the ids below are computed from it once, in the constructor.
    const Group& group;
    std::map<std::string, int> pictureIds;
    std::map<std::string, int> recordIds;
};

// --- The fixture --------------------------------------------------------------------

struct Request {
    // The fields are kept as strings of their own, so they can be compared after the observer call
    // that delivered them has ended.
    Kind kind;
    std::string path;
    std::string section;
    std::string prefix;
};

// Records what the loader does from outside: the files it asks for, through the request observer,
// and the errors it reports, through the message box observer. A test builds the scratch data,
// loads, and compares these records and the global tables with a group.
class GameResourcesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A failed assertion here ends SetUp before the observers are installed; clearing them in
        // TearDown is still harmless.
        ASSERT_TRUE(device.Ready());
        // Stands in for a visible message box and keeps the text but not the title.
        platform::SetMessageBoxObserver([this](std::string_view, std::string_view text) { boxes.emplace_back(text); });
        SetAssetRequestObserver([this](const AssetRequest& r) {
            requests.push_back({r.kind, r.path, r.section, r.prefix});
        });
    }
    void TearDown() override {
        // Both observers capture this fixture, so they are removed before it goes away and before
        // the release below could call them.
        SetAssetRequestObserver(nullptr);
        platform::SetMessageBoxObserver(nullptr);
        // Releases whatever a test left loaded while the device member still exists. The pointer
        // may already be null, as in the test that deletes the resources itself.
        resources.reset();
        // nWorld is global and would otherwise carry over into the next test.
        nWorld = 0;
    }

    // Requests and boxes pile up until this is called. A test that loads two groups in a row can
    // leave it out and compare the sum of both.
    void Forget() {
        requests.clear();
        boxes.clear();
    }

    // The pictures asked for, and the records, each in order.
    std::vector<std::string> RequestedPictures() const {
        // The kind is put in front of the path so that a failed comparison shows at once whether
        // the file or the way of loading it differs. Pictures() below must format its lines in
        // exactly the same way.
        std::vector<std::string> out;
        for (const Request& r : requests)
            if (r.kind != Kind::Animation)
                out.push_back((r.kind == Kind::Texture ? "texture " : "set ") + r.path);
        return out;
    }
    // The section keeps the spelling the loader used, so a difference in case fails here although
    // the settings lookup would accept it.
    std::vector<std::string> RequestedRecords() const {
        std::vector<std::string> out;
        for (const Request& r : requests)
            if (r.kind == Kind::Animation) out.push_back(r.path + " [" + r.section + "] " + r.prefix);
        return out;
    }
    static std::vector<std::string> Pictures(const Group& g) {
        std::vector<std::string> out;
        for (const Picture& p : g.pictures) out.push_back((p.kind == Kind::Texture ? "texture " : "set ") + p.path);
        return out;
    }
    // Lists pairs twice, once for each entry, to match two separate requests.
    static std::vector<std::string> Records(const Group& g) {
        std::vector<std::string> out;
        for (const Record& r : g.records) out.push_back(r.settings + " [" + r.section + "] " + r.prefix);
        return out;
    }

    // The slots the lists of a group name, textures then sets.
    static std::vector<const void*> Listed(const std::vector<Texture*>& textures,
                                           const std::vector<TextureSet*>& sets) {
        // The loader keeps textures and sets in two lists, so their relative order is unknown;
        // textures go first by convention and Slots() below follows it.
        std::vector<const void*> out(textures.begin(), textures.end());
        out.insert(out.end(), sets.begin(), sets.end());
        return out;
    }
    // Splits the pictures as the loader's two lists do, keeping the order within each part. A font
    // counts as a texture here because of its sheet.
    static std::vector<const void*> Slots(const std::vector<const Picture*>& pictures) {
        std::vector<const void*> textures, sets;
        for (const Picture* p : pictures) (p->texture != nullptr ? textures : sets).push_back(p->Slot());
        textures.insert(textures.end(), sets.begin(), sets.end());
        return textures;
    }

    // Asks for exactly the group, in order, and puts every file where it belongs.
    void ExpectLoadedAsListed(const Group& g, const ScratchData& data, const std::vector<Texture*>& textures,
                              const std::vector<TextureSet*>& sets) {
        // gtest evaluates the streamed text only when the expectation fails, so front() is not
        // called on an empty vector.
        EXPECT_TRUE(boxes.empty()) << boxes.front();
        // Compares the entire sequence, so a missing, extra, repeated or misplaced request fails.
        // The caller must have cleared older requests that are not part of g.
        EXPECT_EQ(RequestedPictures(), Pictures(g));
        EXPECT_EQ(RequestedRecords(), Records(g));
        for (const Picture& p : g.pictures) {
            EXPECT_TRUE(p.Loaded()) << p.path;
            // The width is the id of the file, which turns "loaded" into "loaded from the right
            // file". Two slots exchanged by mistake would both pass Loaded() and fail here.
            EXPECT_EQ(p.Width(), data.PictureId(p.path)) << p.path << " is not in its slot";
            if (p.font != nullptr) {
                // The sheet's width says nothing about the description; the single glyph shows
                // that it was read as well.
                EXPECT_EQ(p.font->Glyphs.size(), 1u) << p.description << " was not read";
            }
        }
        // Both entries of a pair expect the same id, since they are read from the same keys.
        for (const Record& r : g.records)
            EXPECT_EQ(r.entry->AnimSpeed, data.RecordId(r)) << r.settings << " " << r.prefix << " is not in its entry";
        std::vector<const Picture*> all;
        for (const Picture& p : g.pictures) all.push_back(&p);
        // The lists decide what a release frees, so they must name the same slots in the same
        // order, without one missing or listed twice.
        EXPECT_EQ(Listed(textures, sets), Slots(all));
    }

    // Looks at the slots rather than at the loader's lists, so it also finds a texture that was
    // dropped from a list without being freed.
    static void ExpectEmpty(const Group& g) {
        for (const Picture& p : g.pictures) EXPECT_FALSE(p.Loaded()) << p.path;
    }

    // Members are destroyed in reverse order: the resources go first, then the device, and the
    // scratch folder last.
    test::ScratchDir scratch;
    test::DrawingDevice device;
    std::vector<std::string> boxes;
    std::vector<Request> requests;
    std::unique_ptr<GameResources> resources = std::make_unique<GameResources>();
};

// --- Every group as listed ------------------------------------------------------------

TEST_F(GameResourcesTest, CommonAndProjectileGroupsLoadEveryPictureAndRecordAsListed) {
    // Both groups are described by one set of files, because the second check covers the two
    // together and needs a single numbering of ids.
    const Group common = CommonGroup();
    const Group projectiles = ProjectileGroup();
    Group both = common;
    both.Append(projectiles);
    ScratchData data(both);

    EXPECT_EQ(resources->LoadCommonTextures(), S_OK);
    ExpectLoadedAsListed(common, data, resources->CommonTextureList, resources->CommonSetList);
    // Nothing is forgotten between the two loads, so the requests now hold the common group
    // followed by the projectiles, which is what the combined group lists.
    EXPECT_EQ(resources->LoadProjectileTextures(), S_OK);
    // The projectiles join the common lists and go with them.
    ExpectLoadedAsListed(both, data, resources->CommonTextureList, resources->CommonSetList);

    resources->ReleaseCommonTextures();
    // Checks the projectiles' slots too: releasing the common group has to free them, as no
    // release of their own is called.
    ExpectEmpty(both);
    EXPECT_TRUE(resources->CommonTextureList.empty());
    EXPECT_TRUE(resources->CommonSetList.empty());
}

TEST_F(GameResourcesTest, BonusGroupLoadsTheScoresAndTheBoxOfItsWorld) {
    // The files of all four worlds exist at once. A loader reaching for another world's score
    // would therefore succeed in loading it, and be caught by the request and slot lists rather
    // than by a missing file.
    Group every = BonusGroup(0);
    for (int w = 1; w <= 3; ++w) every.Append(BonusGroup(w));
    ScratchData data(every);

    // 4 and -1 lie just outside the worlds with scores and boxes; the load must still succeed with
    // the part that does not depend on the world.
    for (int world : {0, 1, 2, 3, 4, -1}) {
        SCOPED_TRACE("world " + std::to_string(world));
        nWorld = world;
        const Group g = BonusGroup(world);
        Forget();
        EXPECT_EQ(resources->LoadBonusTextures(), S_OK);
        ExpectLoadedAsListed(g, data, resources->BonusTextureList, resources->BonusSetList);
        resources->ReleaseBonusTextures();
        // Tested against all the worlds, so a slot filled by an earlier round and left behind is
        // noticed.
        ExpectEmpty(every);
        EXPECT_TRUE(resources->BonusTextureList.empty());
        EXPECT_TRUE(resources->BonusSetList.empty());
    }
}

TEST_F(GameResourcesTest, EveryMonsterKindLoadsItsTablesAsListed) {
    for (int k = 0; k < MonsterKind::Count; ++k) {
        SCOPED_TRACE("kind " + std::to_string(k));
        const Group g = KindGroup(k);
        // New files for each kind, with ids starting from 1 again. Kinds 6 and 7 share effect
        // pictures, which are overwritten here with the widths the current kind expects.
        ScratchData data(g);
        Forget();
        EXPECT_EQ(resources->LoadMonsterKind(k), S_OK);
        // No kind lists a whole texture or a font, so the expected texture list is empty and all
        // pictures are in the set list.
        ExpectLoadedAsListed(g, data, resources->KindTextureLists[k], resources->KindSetLists[k]);
        resources->ReleaseMonsterKind(k);
        ExpectEmpty(g);
        EXPECT_TRUE(resources->KindSetLists[k].empty());
    }
}

TEST_F(GameResourcesTest, KindsOutsideTheTablesLoadNothing) {
    // Loading or releasing such a kind is no error and has no effect. No scratch files are made,
    // so an attempt to load something would show up as a request.
    for (int k : {-1, 12, 14, 15, 1000}) {
        EXPECT_EQ(resources->LoadMonsterKind(k), S_OK) << k;
        resources->ReleaseMonsterKind(k);
    }
    EXPECT_TRUE(requests.empty());
    EXPECT_TRUE(boxes.empty());
}

// --- Worlds, failures and releases ---------------------------------------------------

TEST_F(GameResourcesTest, ANewWorldReleasesTheOldScoresAndLoadsOnlyItsOwn) {
    // World 0 shows Score1 to Score3 and world 2 shows Score3 to Score5, so Score3 is common to
    // both and the other scores tell the worlds apart.
    Group every = BonusGroup(0);
    every.Append(BonusGroup(2));
    ScratchData data(every);
    nWorld = 0;
    ASSERT_EQ(resources->LoadBonusTextures(), S_OK);
    // The release comes before the world changes, in the order the test's name describes; the load
    // that follows starts from empty slots.
    resources->ReleaseBonusTextures();
    nWorld = 2;
    ASSERT_EQ(resources->LoadBonusTextures(), S_OK);

    auto& scores = BonusTextures.Bonus;
    EXPECT_TRUE(scores[5].Textures.empty()) << "Score1 stays released";
    EXPECT_TRUE(scores[6].Textures.empty()) << "Score2 stays released";
    // Score3 to Score5 are in slots 7 to 9, since the score number is added to 4.
    for (int s = 3; s <= 5; ++s)
        EXPECT_EQ(scores[4 + s].Width, data.PictureId("Data\\Game\\Bonuses\\Score" + std::to_string(s) + ".dds"));
    EXPECT_TRUE(scores[10].Textures.empty()) << "Score6";
    // Index 2 is the box of world 2. Box 0 was loaded and released, while 1 and 3 were not loaded
    // in this test.
    for (int box : {0, 1, 3}) {
        EXPECT_EQ(BonusBoxTextures.Fly[box].pTexture, nullptr) << box;
        EXPECT_TRUE(BonusBoxTextures.Landing[box].Textures.empty()) << box;
        for (const TextureSet& part : BonusBoxTextures.Part[box]) EXPECT_TRUE(part.Textures.empty()) << box;
    }
    // Box 3's pieces are its own Part1 to Part9, in order.
    EXPECT_EQ(BonusBoxTextures.Part[2][0].Width, data.PictureId("Data\\Game\\BonusBoxes\\Box3\\Part1.dds"));
    EXPECT_EQ(BonusBoxTextures.Part[2][1].Width, data.PictureId("Data\\Game\\BonusBoxes\\Box3\\Part2.dds"));
    EXPECT_TRUE(boxes.empty());
}

TEST_F(GameResourcesTest, AMissingWalkPictureStopsTheRedKindAfterRun) {
    const Group g = KindGroup(MonsterKind::Red);
    ScratchData data(g);
    // Walk is the second picture of the kind, so exactly one picture, Run, precedes the failure.
    data.Hide("Data\\Game\\Monsters\\Red\\Walk.dds");

    EXPECT_EQ(resources->LoadMonsterKind(MonsterKind::Red), E_FAIL);
    EXPECT_EQ(boxes, std::vector<std::string>{"Can't load - Data\\Game\\Monsters\\Red\\Walk.dds"});
    // The slot that failed must not be listed; the list holds what was really loaded.
    EXPECT_EQ(resources->KindSetLists[0], std::vector<TextureSet*>{&RedMonsterTextures.Run});
    EXPECT_FALSE(RedMonsterTextures.Run.Textures.empty());
    // Starts at 1 to skip Run and covers Walk as well as everything after it.
    for (std::size_t i = 1; i < g.pictures.size(); ++i) EXPECT_FALSE(g.pictures[i].Loaded()) << g.pictures[i].path;

    // After a failure the caller still has to release the group, as the part loaded before it is
    // kept.
    resources->ReleaseMonsterKind(MonsterKind::Red);
    EXPECT_TRUE(RedMonsterTextures.Run.Textures.empty());
    EXPECT_TRUE(resources->KindSetLists[0].empty());
}

// Drawing skips frames a picture lacks, but the data is wrong: the load says so and goes
// on. So does a record short of a frame the game sets it to, or stops it at.
TEST_F(GameResourcesTest, RecordsAskingForFramesTheyCannotShowAreReported) {
    // Each case changes frame counts in settings that are otherwise valid and gives the exact
    // boxes expected, in order.
    struct Case {
        int kind;
        const char* settings;
        std::vector<std::pair<std::string, std::string>> numFrames;  // prefix, value
        std::vector<std::string> boxes;
    };
    // Frames count from 0, so 4 frames end at frame 3 and cannot show frame 5, and 15 frames end
    // at 14, just before frame 15. Run of the Red kind is 1 x 21 pixels with frames of one pixel,
    // far too small for 400.
    const Case cases[] = {
        {MonsterKind::Red,
         "Data/Config/RedMonster.ini",
         {{"Run", "400"}, {"Walk", "3"}},
         {"Run_NumFrames 400 goes past the frames of - Data\\Game\\Monsters\\Red\\Run.dds",
          "Walk_NumFrames 3 stops short of frame 5, which the game sets, in - Data\\Config\\RedMonster.ini"}},
        {MonsterKind::Green,
         "Data/Config/GreenMonster.ini",
         {{"Run", "4"}, {"Turn", "15"}},
         {"Run_NumFrames 4 stops short of frame 5, which the game sets, in - Data\\Config\\GreenMonster.ini",
          "Turn_NumFrames 15 ends at or before frame 15, which the game stops at on the way, in - "
          "Data\\Config\\GreenMonster.ini"}},
        {MonsterKind::Tusk,
         "Data/Config/Monster_Tusk.ini",
         {{"Run", "16"}},
         {"Run_NumFrames 16 stops short of frame 17, which the game sets, in - Data\\Config\\Monster_Tusk.ini"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.settings);
        boxes.clear();
        const Group g = KindGroup(c.kind);
        ScratchData data(g);
        std::string settings = test::ReadFile(c.settings);
        // The scratch line exactly as written, including the line break, so the whole value is
        // replaced and no digits of the old one are left.
        const std::string frames = "_NumFrames=" + std::to_string(kRecordFrames) + "\n";
        for (const auto& [prefix, count] : c.numFrames) {
            const std::size_t at = settings.find(prefix + frames);
            // Guards the replacement below, which would throw if the line had not been found.
            ASSERT_NE(at, std::string::npos) << prefix;
            settings.replace(at, prefix.size() + frames.size(), prefix + "_NumFrames=" + count + "\n");
        }
        // Overwrites the file that ScratchData has just written; calling WriteSettings afterwards
        // would undo the change.
        test::WriteFile(c.settings, settings);
        platform::ForgetDirectoryListings();

        EXPECT_EQ(resources->LoadMonsterKind(c.kind), S_OK);
        // Run and Walk are read twice, once for each entry of the pair, yet one box per record is
        // expected.
        EXPECT_EQ(boxes, c.boxes);
        for (const Picture& p : g.pictures) EXPECT_TRUE(p.Loaded()) << p.path;
        resources->ReleaseMonsterKind(c.kind);
    }
}

// A load that fails anywhere in a group ends the group there: what was asked before it
// stays loaded and listed, nothing after it is asked for, and the release frees exactly
// what loaded.
struct FailingGroup {
    // Describes a group by pointers to functions and members, so one test body can run on
    // different loaders.
    const char* name;
    // A plain function pointer: the bonus entry below can be a lambda because it captures nothing,
    // which is also why its world is a literal.
    Group (*list)();
    HRESULT (GameResources::*load)();
    void (GameResources::*release)();
    std::vector<Texture*> GameResources::*textures;
    std::vector<TextureSet*> GameResources::*sets;
};

TEST_F(GameResourcesTest, AFailedLoadAnywhereLeavesExactlyTheLoadedPartToRelease) {
    const FailingGroup groups[] = {
        {"common", CommonGroup, &GameResources::LoadCommonTextures, &GameResources::ReleaseCommonTextures,
         &GameResources::CommonTextureList, &GameResources::CommonSetList},
        {"bonus", [] { return BonusGroup(1); }, &GameResources::LoadBonusTextures,
         &GameResources::ReleaseBonusTextures, &GameResources::BonusTextureList, &GameResources::BonusSetList},
    };
    // Must agree with the BonusGroup(1) in the table above; with another world the loader would
    // ask for other scores than the list holds.
    nWorld = 1;
    for (const FailingGroup& f : groups) {
        const Group g = f.list();
        ScratchData data(g);
        Forget();
        // A complete load comes first to record the real order of requests, pictures and records
        // interleaved, which the lists alone do not give.
        ASSERT_EQ(((*resources).*f.load)(), S_OK) << f.name;
        ((*resources).*f.release)();
        // Copied, because Forget clears the original before each attempt.
        const std::vector<Request> all = requests;

        std::set<std::string> broken;
        for (std::size_t k = 0; k < all.size(); ++k) {
            const Request& failing = all[k];
            const bool isPicture = failing.kind != Kind::Animation;
            // For a record this must be built exactly like Record::Key(), since WriteSettings
            // compares the two to find the one to leave out.
            const std::string key =
                isPicture ? failing.path : failing.path + "|" + Upper(failing.section) + "|" + failing.prefix;
            // A broken file or record fails at its first request, so a round for a later request
            // of the same key would stop earlier than k. The second read of a pair such as Run is
            // one example.
            if (!broken.insert(key).second) continue;  // a second read of something already broken
            SCOPED_TRACE(std::string(f.name) + ": request " + std::to_string(k) + " " + key);

            if (isPicture) data.Hide(failing.path);
            else data.WriteSettings(key);
            Forget();
            EXPECT_EQ(((*resources).*f.load)(), E_FAIL);
            EXPECT_EQ(boxes.size(), 1u);
            // The failing request is counted too: if request 5 fails, requests 0 to 5 have been
            // made, which is six.
            ASSERT_EQ(requests.size(), k + 1) << "the loader went on after the failure";

            // The group asks for its pictures in list order: those asked before the
            // failure are the first ones of the list.
            const auto asked = std::count_if(all.begin(), all.begin() + static_cast<std::ptrdiff_t>(k),
                                             [](const Request& r) { return r.kind != Kind::Animation; });
            std::vector<const Picture*> before;
            // The number of pictures asked for is turned into the first entries of the list. If
            // three of the k earlier requests were pictures, the first three slots must be loaded.
            for (std::ptrdiff_t i = 0; i < asked; ++i) before.push_back(&g.pictures[static_cast<std::size_t>(i)]);
            EXPECT_EQ(Listed((*resources).*f.textures, (*resources).*f.sets), Slots(before));
            // Loaded exactly when the index is below that count. This relies on the release at the
            // end of the previous round having emptied the slots.
            for (std::size_t i = 0; i < g.pictures.size(); ++i)
                EXPECT_EQ(g.pictures[i].Loaded(), i < before.size()) << g.pictures[i].path;

            ((*resources).*f.release)();
            ExpectEmpty(g);
            ((*resources).*f.release)();  // a second release finds nothing to free

            // Mends the data before the next round, so that each round has a single fault.
            if (isPicture) data.Show(failing.path);
            else data.WriteSettings("");
        }
    }
}

TEST_F(GameResourcesTest, DeletingTheResourcesReleasesEveryGroup) {
    // One combined group supplies the files and the slots to check. The loads below run in another
    // order, which does not matter here because requests are not compared.
    Group g = CommonGroup();
    g.Append(ProjectileGroup());
    g.Append(BonusGroup(3));
    for (int k = 0; k < MonsterKind::Count; ++k) g.Append(KindGroup(k));
    ScratchData data(g);
    // Set before the bonus load and equal to the world of the bonus group above, so that the files
    // it asks for exist.
    nWorld = 3;
    ASSERT_EQ(resources->LoadCommonTextures(), S_OK);
    ASSERT_EQ(resources->LoadBonusTextures(), S_OK);
    ASSERT_EQ(resources->LoadProjectileTextures(), S_OK);
    for (int k = 0; k < MonsterKind::Count; ++k) ASSERT_EQ(resources->LoadMonsterKind(k), S_OK) << k;
    EXPECT_TRUE(boxes.empty());

    // Destroys the object without calling a release first. The tables are globals and can still be
    // examined afterwards, which is what the next line does.
    resources.reset();
    ExpectEmpty(g);
}

TEST_F(GameResourcesTest, TheResourcesAreAnObjectThatDoesNothing) {
    // The calls go through the base class, the way a game object is handled, and must neither load
    // anything nor report an error.
    GameObject& object = *resources;
    EXPECT_EQ(object.Init(), 0);
    object.Update();
    object.Draw();
    EXPECT_TRUE(requests.empty());
}

}  // namespace
