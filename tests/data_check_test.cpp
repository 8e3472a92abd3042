// The data check: everything the game asks for, loaded from the built run folder
// through the game's own loaders on the software device. Any error box fails it, and
// it lists every asset that does not load.
//
// The table grows with the game: each part that loads data adds its section below.
// The texture tables and the monster kinds have a check of their own below.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/BitmapFont.h"
#include "engine/GameState.h"
#include "engine/Sound.h"
#include "gamedata/GameResources.h"
#include "gamedata/TextureTableRows.h"
#include "gamedata/TextureTables.h"
#include "menus/MenuLayout.h"
#include "platform/audio.h"
#include "platform/dialog.h"
#include "support/DrawingDevice.h"
#include "support/ShippedData.h"

namespace {

// The loader that loads the asset, as the game calls it.
enum class Loader {
    Texture,     // AssetLoader::LoadTexture, the whole picture
    TextureSet,  // AssetLoader::LoadTextureSet, an animation strip
    Font,        // BitmapFont::LoadFont: the sheet, then its description
    Effect,      // a Sound effect
    Music,       // the music object, or a change of its track
    Animation,   // AssetLoader::LoadAnimation: a record of a settings file
};

struct Asset {
    Loader loader;
    std::string path;
    std::string description;  // a font's .fpt; an animation record's section and prefix
    std::string prefix = "";
};

std::vector<Asset> LoadingScreen() {
    return {
        {Loader::Texture, "Data\\Menu\\progress.dds", ""},
        {Loader::Texture, "Data\\Menu\\loading01.dds", ""},
        {Loader::Texture, "Data\\Menu\\loading02.dds", ""},
        {Loader::Texture, "Data\\Menu\\loading03.dds", ""},
        {Loader::Texture, "Data\\Menu\\loading04.dds", ""},
        {Loader::Texture, "Data\\Menu\\Loadingmenu.dds", ""},
        {Loader::Texture, "Data\\Menu\\Custom\\Name.dds", ""},
    };
}

std::vector<Asset> Fonts() {
    return {
        {Loader::Font, "Data\\Game\\Interface\\HintFont.dds", "Data\\Game\\Interface\\HintFont.fpt"},
        {Loader::Font, "Data\\Game\\Bonuses\\FlyScoreFont.dds", "Data\\Game\\Bonuses\\FlyScore.fpt"},
        {Loader::Font, "Data\\Game\\Interface\\ScoreFont.dds", "Data\\Game\\Interface\\Score.fpt"},
        {Loader::Font, "Data\\Game\\Interface\\SmallFont.dds", "Data\\Game\\Interface\\Small.fpt"},
        {Loader::Font, "Data\\Menu\\highscorefont.dds", "Data\\Menu\\highscorefont.fpt"},
    };
}

std::vector<Asset> SoundEffects() {
    std::vector<Asset> effects;
    for (const SoundFile& file : kSoundFiles) effects.push_back({Loader::Effect, file.path, ""});
    return effects;
}

std::vector<Asset> Music() {
    return {
        {Loader::Music, "Data\\Music\\MenuMusic.ogg", ""},  // start-up
        {Loader::Music, "Data\\Music\\menumusic.ogg", ""},  // the menu, as it spells it
        {Loader::Music, "Data\\Music\\bossmusic.ogg", ""},
        {Loader::Music, "Data\\Music\\gameplay1.ogg", ""},  // the playlist's first track
    };
}

// The scenery of the four worlds (their bubble records are checked with the world).
std::vector<Asset> WorldScenery() {
    std::vector<Asset> scenery;
    for (int folder = 1; folder <= 4; ++folder) {
        const std::string root = "Data\\Game\\Worlds\\" + std::to_string(folder) + "\\";
        scenery.push_back({Loader::Texture, root + "BackGround\\BackGround1.dds", ""});
        scenery.push_back({Loader::Texture, root + "BackGround\\BackGround2.dds", ""});
        scenery.push_back({Loader::TextureSet, root + "BackGround\\Bubble.dds", ""});
        for (const char* block : {"Block", "DiagBlock_rl_up", "DiagBlock_lr_up", "DiagBlock_rl_down", "DiagBlock_lr_down"})
            scenery.push_back({Loader::Texture, root + "Blocks\\" + block + ".tga", ""});
    }
    return scenery;
}

// The in-game interface: the cursor, the four worlds' status bars, the boss bar, the
// demo caption, the buttons and the five panels.
std::vector<Asset> Interface() {
    std::vector<Asset> assets = {{Loader::TextureSet, "Data\\Menu\\Cursor.dds", ""}};
    for (int world = 1; world <= 4; ++world)
        assets.push_back({Loader::Texture, "Data\\Game\\Interface\\StatusPanel" + std::to_string(world) + ".dds", ""});
    for (const char* picture : {"BossLife.dds", "BossLife0.dds", "BossLife1.dds", "Yes.dds", "No.dds", "Ok.dds",
                                "Panel_Esc.tga", "Panel_Hint.dds"})
        assets.push_back({Loader::Texture, std::string("Data\\Game\\Interface\\") + picture, ""});
    for (const char* strip : {"DemoMovie.dds", "Panel_LC.dds", "Panel_PC.dds", "Panel_GO.dds"})
        assets.push_back({Loader::TextureSet, std::string("Data\\Game\\Interface\\") + strip, ""});
    return assets;
}

// Every picture, button look and help animation the menu loads, from its own tables.
std::vector<Asset> MenuAssets() {
    std::vector<Asset> menu = {{Loader::TextureSet, "Data\\Menu\\cursor.dds", ""},
                               {Loader::Texture, KnobPictureRow().path, ""}};
    for (const PictureRow& row : MenuPictureRows()) menu.push_back({Loader::Texture, row.path, ""});
    for (const ButtonRow& row : MenuButtonRows()) {
        menu.push_back({Loader::Texture, row.normal, ""});
        for (const char* look : {row.second, row.hover})
            if (look[0] != '\0') menu.push_back({Loader::TextureSet, look, ""});
    }
    for (const HelpAnimationRow& row : HelpAnimationRows()) {
        menu.push_back({Loader::TextureSet, row.texture, ""});
        menu.push_back({Loader::Animation, row.settings, row.section, row.prefix});
    }
    return menu;
}

std::vector<Asset> GameAssets() {
    std::vector<Asset> all;
    for (auto section : {LoadingScreen, Fonts, SoundEffects, Music, WorldScenery, Interface, MenuAssets}) {
        const std::vector<Asset> assets = section();
        all.insert(all.end(), assets.begin(), assets.end());
    }
    return all;
}

class DataCheck {
public:
    explicit DataCheck(SpriteDrawer& drawer) : drawer(drawer) {}
    ~DataCheck() { delete music; }

    // True when the asset loaded whole; everything it made is released again.
    bool Load(const Asset& asset) {
        switch (asset.loader) {
            case Loader::Texture: {
                Texture texture;
                const bool loaded = drawer.LoadTexture(&texture, asset.path.c_str()) == S_OK;
                ReleaseTexture(texture);
                return loaded;
            }
            case Loader::TextureSet: {
                TextureSet set;
                const bool loaded = drawer.LoadTextureSet(&set, asset.path.c_str()) == S_OK;
                ReleaseTextureSet(set);
                return loaded;
            }
            case Loader::Font: {
                // A description that is missing shows no box: the font has no glyphs.
                BitmapFont font;
                font.LoadFont(asset.path, asset.description);
                const bool loaded = font.texFont.pTexture != nullptr && !font.Glyphs.empty();
                ReleaseTexture(font.texFont);
                return loaded;
            }
            case Loader::Effect: {
                // A missing effect is silent, without a box.
                const Sound effect(asset.path, 4, false);
                return platform::SampleFrames(effect.hSample) > 0;
            }
            case Loader::Music:
                if (music == nullptr) music = new Sound(asset.path, 1, true);
                else music->ChangeMusic(asset.path, false);
                return hMusicStream != 0;
            case Loader::Animation: {
                AnimParams record;
                return drawer.LoadAnimation(&record, asset.description.c_str(), asset.prefix.c_str(),
                                            asset.path.c_str()) == S_OK;
            }
        }
        return false;
    }

private:
    SpriteDrawer& drawer;
    Sound* music = nullptr;  // the one music object; deleting it closes the device
};

TEST(DataCheckTest, EverythingTheGameAsksForLoads) {
    test::RunFolder run;
    test::DrawingDevice device;
    ASSERT_TRUE(device.Ready());
    std::string boxes;
    platform::SetMessageBoxObserver([&](std::string_view, std::string_view text) { boxes += "\n  " + std::string(text); });

    std::string missing;
    {
        DataCheck check(device.drawer());
        for (const Asset& asset : GameAssets()) {
            if (!check.Load(asset))
                missing += "\n  " + asset.path + (asset.description.empty() ? "" : " + " + asset.description) +
                           (asset.prefix.empty() ? "" : " " + asset.prefix);
        }
    }
    platform::SetMessageBoxObserver(nullptr);
    platform::CloseAudio();
    hMusicStream = 0;
    bSoundReady = false;
    SampleHandles.clear();

    EXPECT_EQ(missing, "") << "what does not load:" << missing;
    EXPECT_EQ(boxes, "") << "error boxes:" << boxes;
}

// Every picture and animation record of the texture tables that does not load, row by
// row, so that everything missing is named (a group's loader stops at its first failure).
std::string TextureTableProblems(SpriteDrawer& drawer, std::span<const TableRows> tables) {
    std::string problems;
    for (const TableRows& table : tables) {
        for (const StripRow& row : table.rows) {
            const std::string path = std::string("Data\\Game\\") + row.file;
            bool loaded;
            if (row.set != nullptr) {
                TextureSet set;
                loaded = drawer.LoadTextureSet(&set, path.c_str()) == S_OK;
                ReleaseTextureSet(set);
            } else if (row.font != nullptr) {
                BitmapFont font;
                font.LoadFont(path, std::string("Data\\Game\\") + row.description);
                loaded = font.texFont.pTexture != nullptr && !font.Glyphs.empty();
                ReleaseTexture(font.texFont);
            } else {
                Texture texture;
                loaded = drawer.LoadTexture(&texture, path.c_str()) == S_OK;
                ReleaseTexture(texture);
            }
            if (!loaded) problems += "\n  " + path;
            if (row.recordCount > 0) {
                AnimParams record;
                if (drawer.LoadAnimation(&record, row.section, row.prefix, table.settings) != S_OK)
                    problems += std::string("\n  ") + table.settings + " [" + row.section + "] " + row.prefix;
            }
        }
    }
    return problems;
}

// The texture tables row by row, then the groups and monster kinds as a game start and
// the level set-up load them, in every world.
TEST(DataCheckTest, EveryTextureTableLoads) {
    test::RunFolder run;
    test::DrawingDevice device;
    ASSERT_TRUE(device.Ready());
    std::string boxes;
    platform::SetMessageBoxObserver([&](std::string_view, std::string_view text) { boxes += "\n  " + std::string(text); });

    std::string missing = TextureTableProblems(device.drawer(), CommonTableRows()) +
                          TextureTableProblems(device.drawer(), ProjectileTableRows()) +
                          TextureTableProblems(device.drawer(), BonusTableRows());
    for (int k = 0; k < MonsterKind::Count; ++k)
        missing += TextureTableProblems(device.drawer(), MonsterKindTableRows(k));
    EXPECT_EQ(missing, "") << "what does not load:" << missing;

    boxes.clear();
    const int world = nWorld;
    {
        GameResources resources;
        EXPECT_EQ(resources.LoadCommonTextures(), S_OK);
        EXPECT_EQ(resources.LoadProjectileTextures(), S_OK);
        for (nWorld = 0; nWorld <= 3; ++nWorld) {
            EXPECT_EQ(resources.LoadBonusTextures(), S_OK) << "world " << nWorld;
            resources.ReleaseBonusTextures();
        }
        for (int k = 0; k < MonsterKind::Count; ++k) EXPECT_EQ(resources.LoadMonsterKind(k), S_OK) << "kind " << k;
    }
    nWorld = world;
    platform::SetMessageBoxObserver(nullptr);
    EXPECT_EQ(boxes, "") << "error boxes:" << boxes;
}

}  // namespace
