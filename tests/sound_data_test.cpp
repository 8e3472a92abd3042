// The data check of the sounds and music the build makes: everything the game asks
// for loads through the game's own loaders from a copy of the run folder.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/GameState.h"
#include "engine/Sound.h"
#include "platform/audio.h"
#include "platform/paths.h"
#include "support/GameProcess.h"
#include "support/Scratch.h"

namespace {

// Music the playlist leaves out, spelled as the playlist compares them.
constexpr const char* kNotInThePlaylist[] = {"menumusic.ogg", "MenuMusic.ogg", "bossmusic.ogg", "BossMusic.ogg",
                                             "gameplay1.ogg"};

// Runs in a scratch folder holding a copy of the run folder, so the files under test are the real
// ones while nothing is written beside them. One test loads the effects through the game's table,
// the other opens each music track as a stream.
class SoundDataTest : public ::testing::Test {
protected:
    void SetUp() override {
        test::CopyRunFolderHere();
        // Listings remembered from before the copy would not show the files just put here.
        platform::ForgetDirectoryListings();
    }
    void TearDown() override { platform::CloseAudio(); }
    test::ScratchDir scratch;
};

TEST_F(SoundDataTest, EveryEffectLoads) {
    // The music object comes first because making it opens the device the effects are loaded
    // through.
    pMusic = new Sound("Data\\Music\\MenuMusic.ogg", 1, true);
    LoadSounds();
    // Failed paths are gathered so that one run names them all.
    std::string missing;
    for (const SoundFile& file : kSoundFiles) {
        const Sound* effect = *file.global;
        if (effect->hSample == 0) missing += std::string(" ") + file.path;
        else EXPECT_GT(platform::SampleFrames(effect->hSample), 441u) << file.path;  // at least 10 ms
    }
    EXPECT_EQ(missing, "") << "effects that do not load:" << missing;
    // LoadSounds() leaves its objects in globals, so the test deletes them and clears the
    // pointers. The music goes last, since deleting it closes the device.
    for (const SoundFile& file : kSoundFiles) {
        delete *file.global;
        *file.global = nullptr;
    }
    delete pMusic;
    pMusic = nullptr;
}

TEST_F(SoundDataTest, TheMenuAndBossMusicAndAtLeastThreeGameplayTracksPlay) {
    ASSERT_TRUE(platform::OpenAudio());
    // The menu music is listed in two spellings because both must find the file, even where file
    // names are case-sensitive.
    std::vector<std::string> tracks = {"Data\\Music\\MenuMusic.ogg", "Data\\Music\\menumusic.ogg",
                                       "Data\\Music\\bossmusic.ogg", "Data\\Music\\gameplay1.ogg"};
    // Starts at 1 for gameplay1.ogg, which is in the list above but which the loop leaves out.
    int gameplayTracks = 1;
    for (const std::string& name : platform::ListFiles("Data\\Music", ".ogg")) {
        bool playlist = true;
        // The comparison is exact to the letter case, so a name counts only if it differs from
        // every spelling in the table.
        for (const char* excluded : kNotInThePlaylist) playlist = playlist && name != excluded;
        if (!playlist) continue;
        tracks.push_back("Data\\Music\\" + name);
        ++gameplayTracks;
    }
    EXPECT_GE(gameplayTracks, 3);

    for (const std::string& track : tracks) {
        const auto stream = platform::CreateStreamFromFile(track);
        ASSERT_NE(stream, 0u) << track;
        EXPECT_GE(platform::StreamLength(stream), 40.0) << track;
        EXPECT_LE(platform::StreamLength(stream), 90.0) << track;
        platform::FreeStream(stream);
    }
}

}  // namespace
