// Sounds and music kept in a resource archive made with the packer's code: they are
// found there before the disk, decode, and play; the music's bytes live exactly as
// long as its stream.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ArchiveWriter.h"
#include "OutputFile.h"
#include "engine/GameState.h"
#include "engine/Sound.h"
#include "platform/audio.h"
#include "platform/paths.h"
#include "support/Scratch.h"
#include "support/Wav.h"

namespace {

using platform::ChannelState;

std::vector<std::uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

class SoundArchiveTest : public ::testing::Test {
protected:
    void SetUp() override {
        Reset();
        CloseArchives();
        // The archive holds an effect of 0.5 s, the menu music of 3 s and a track of
        // 2 s; on disk lie a different menu music (1 s) and a track of its own (4 s).
        toolkit::WriteFileAtomically(
            "Data/data.arf",
            arfpack::BuildArchive({{"Data\\Sounds\\Game\\Hero_Throw.ogg", Bytes(test::MakeWav(0.5)), 0x3C},
                                   {"Data\\Music\\MenuMusic.ogg", Bytes(test::MakeWav(3.0, 330.0)), 0x5A},
                                   {"Data\\Music\\gameplay1.ogg", Bytes(test::MakeWav(2.0, 550.0)), 0x77},
                                   {"Data\\Music\\Broken.ogg", Bytes("not a sound at all"), 0x01}},
                                  0x0BADF00D));
        test::WriteFile("Data/Music/MenuMusic.ogg", test::MakeWav(1.0));
        test::WriteFile("Data/Music/gameplay2.ogg", test::MakeWav(4.0));
        platform::ForgetDirectoryListings();
    }
    void TearDown() override {
        delete effect;
        delete music;  // closes the device
        platform::CloseAudio();
        CloseArchives();
        Reset();
    }
    static void Reset() {
        hMusicStream = 0;
        pMusicData.reset();
        bSoundReady = false;
        SampleHandles.clear();
        PlayingChannels.clear();
        pMusic = nullptr;
    }

    test::ScratchDir scratch;
    Sound* music = nullptr;
    Sound* effect = nullptr;
};

TEST_F(SoundArchiveTest, AnArchivedEffectAndMusicPlay) {
    music = new Sound("Data\\Music\\MenuMusic.ogg", 1, true);
    effect = new Sound("Data\\Sounds\\Game\\Hero_Throw.ogg", 4, false);
    ASSERT_NE(effect->hSample, 0u);
    EXPECT_EQ(platform::SampleFrames(effect->hSample), 22050u);
    effect->Play(false);
    ASSERT_EQ(PlayingChannels.size(), 1u);
    EXPECT_EQ(platform::GetChannelState(PlayingChannels[0]), ChannelState::Playing);

    // The archive's menu music, not the shorter one on disk, playing from the bytes
    // kept for it.
    ASSERT_NE(hMusicStream, 0u);
    ASSERT_NE(pMusicData, nullptr);
    EXPECT_NEAR(platform::StreamLength(hMusicStream), 3.0, 0.05);
    music->Play(true);
    EXPECT_TRUE(music->IsMusicPlaying());
}

TEST_F(SoundArchiveTest, ChangingTheMusicKeepsOnlyTheBytesOfTheStreamThatPlays) {
    music = new Sound("Data\\Music\\MenuMusic.ogg", 1, true);
    music->ChangeMusic("Data\\Music\\gameplay1.ogg", false);
    ASSERT_NE(pMusicData, nullptr);
    EXPECT_NEAR(platform::StreamLength(hMusicStream), 2.0, 0.05);
    EXPECT_TRUE(music->IsMusicPlaying());

    // A track only on disk needs no bytes of the archive.
    music->ChangeMusic("Data\\Music\\gameplay2.ogg", true);
    EXPECT_EQ(pMusicData, nullptr);
    EXPECT_NEAR(platform::StreamLength(hMusicStream), 4.0, 0.05);
    EXPECT_TRUE(music->IsMusicPlaying());

    // An archived entry that does not decode gives no stream, and its bytes go.
    music->ChangeMusic("Data\\Music\\Broken.ogg", true);
    EXPECT_EQ(hMusicStream, 0u);
    EXPECT_EQ(pMusicData, nullptr);
    EXPECT_FALSE(music->IsMusicPlaying());
}

TEST_F(SoundArchiveTest, WithoutTheArchiveTheFilesOnDiskAreUsed) {
    std::filesystem::remove("Data/data.arf");
    CloseArchives();
    platform::ForgetDirectoryListings();
    music = new Sound("Data\\Music\\MenuMusic.ogg", 1, true);
    EXPECT_EQ(pMusicData, nullptr);
    EXPECT_NEAR(platform::StreamLength(hMusicStream), 1.0, 0.05);
    effect = new Sound("Data\\Sounds\\Game\\Hero_Throw.ogg", 4, false);
    EXPECT_EQ(effect->hSample, 0u);  // neither in an archive nor on disk
}

}  // namespace
