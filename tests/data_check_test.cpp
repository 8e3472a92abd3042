// The data check: everything the game asks for, loaded from the built run folder
// through the game's own loaders on the software device. Any error box fails it, and
// it lists every asset that does not load.
//
// The table grows with the game: each part that loads data adds its section below
// (the world scenery, the texture tables and the monster kinds join as they are built).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/BitmapFont.h"
#include "engine/GameState.h"
#include "engine/Sound.h"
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
};

struct Asset {
    Loader loader;
    std::string path;
    std::string description;  // a font's .fpt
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

std::vector<Asset> GameAssets() {
    std::vector<Asset> all;
    for (auto section : {LoadingScreen, Fonts, SoundEffects, Music}) {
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
                return effect.hSample != 0;
            }
            case Loader::Music:
                if (music == nullptr) music = new Sound(asset.path, 1, true);
                else music->ChangeMusic(asset.path, false);
                return hMusicStream != 0;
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
                missing += "\n  " + asset.path + (asset.description.empty() ? "" : " + " + asset.description);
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

}  // namespace
