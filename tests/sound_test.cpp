// Sound effects and music through the Sound class, on SDL's silent audio driver, with
// sound files made in the test.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "app/App.h"
#include "app/Singletons.h"
#include "engine/GameState.h"
#include "engine/Log.h"
#include "engine/Sound.h"
#include "platform/audio.h"
#include "platform/clock.h"
#include "platform/paths.h"
#include "support/Scratch.h"
#include "support/Wav.h"

namespace {

using platform::ChannelState;

// The lengths of these made files matter. The long ones, 10 s and 5 s, are still playing when a
// test looks at them; the 0.2 s track is over soon unless it loops. The paths have the game's
// backslashes, though the files are written with forward slashes.
constexpr const char* kMenuMusic = "Data\\Music\\MenuMusic.ogg";
constexpr const char* kShortMusic = "Data\\Music\\Short.ogg";
constexpr const char* kLong = "Data\\Sounds\\Game\\Long.ogg";
constexpr const char* kShort = "Data\\Sounds\\Game\\Short.ogg";

// Polls every 10 ms for about 5 s and returns as soon as the condition holds, so only a failing
// wait takes the full time.
bool WaitFor(const std::function<bool()>& condition) {
    for (int i = 0; i < 500; ++i) {
        if (condition()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return condition();
}

// Sound keeps its stream, sample handles, channels and volumes in globals, which would carry over
// from test to test. This only forgets them and frees nothing, so on the way out it must run after
// the objects are deleted.
void ResetSoundState() {
    hMusicStream = 0;
    pMusicData.reset();
    bSoundReady = false;
    SampleHandles.clear();
    PlayingChannels.clear();
    pMusic = nullptr;
    nMusicVolume = 50;
    nSoundVolume = 100;
    nGameMode = 0;
}

// Owns the sounds a test makes through Music() and Effect(). A test calls Music() first, because
// making the music object opens the device that effects load through and play on.
class SoundTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetSoundState();
        CreateSingletons();  // the window procedure reaches the input devices
        test::WriteFile("Data/Music/MenuMusic.ogg", test::MakeWav(10.0));
        test::WriteFile("Data/Music/Short.ogg", test::MakeWav(0.2));
        test::WriteFile("Data/Sounds/Game/Long.ogg", test::MakeWav(5.0));
        test::WriteFile("Data/Sounds/Game/Short.ogg", test::MakeWav(0.1));
        // Must follow the writes, or a listing remembered from an earlier test could hide the new
        // files.
        platform::ForgetDirectoryListings();
    }
    void TearDown() override {
        // Effects go before the music object, whose deletion closes the device under them. pMusic
        // still points at the deleted object until ResetSoundState() clears it.
        for (Sound* effect : effects) delete effect;
        delete music;  // closes the device
        platform::CloseAudio();
        ResetSoundState();
        DestroySingletons();
    }

    // To be called once a test: the fixture keeps, and later deletes, only the last object made.
    // It also sets pMusic, as code outside the Sound class reaches the music through that global.
    Sound* Music(const char* path = kMenuMusic) {
        music = new Sound(path, 1, true);
        pMusic = music;
        return music;
    }
    Sound* Effect(const char* path, int maxPlays = 4) {
        effects.push_back(new Sound(path, maxPlays, false));
        return effects.back();
    }
    // PlayingChannels can still list channels that have stopped, so its size is not the number of
    // sounds playing. A paused channel counts as active here.
    static int ActiveChannels() {
        int active = 0;
        for (DWORD channel : PlayingChannels)
            if (platform::GetChannelState(channel) != ChannelState::Stopped) ++active;
        return active;
    }

    test::ScratchDir scratch;
    Sound* music = nullptr;
    std::vector<Sound*> effects;
};

TEST_F(SoundTest, AFifthPlayOfAFourPlayEffectCutsTheOldestAndKeepsFourChannels) {
    Music();
    Sound* effect = Effect(kLong);
    for (int i = 0; i < 4; ++i) effect->Play(false);
    // A copy, since the fifth play works on the same global list. The 5 s effect keeps all four
    // channels busy until then.
    const std::vector<DWORD> firstFour = PlayingChannels;
    ASSERT_EQ(firstFour.size(), 4u);

    effect->Play(false);
    EXPECT_EQ(PlayingChannels, firstFour);  // the oldest channel was taken over, not added
    EXPECT_EQ(ActiveChannels(), 4);
}

TEST_F(SoundTest, APlayThatGetsTheSameChannelAgainIsListedOnce) {
    Music();
    Sound* effect = Effect(kLong);
    effect->Play(false);
    // Stopping frees the channel but leaves its entry in the list, and the next play is given the
    // same channel. Adding it blindly would list it twice.
    effect->Stop();
    effect->Play(false);
    EXPECT_EQ(PlayingChannels.size(), 1u);
    EXPECT_EQ(ActiveChannels(), 1);
}

TEST_F(SoundTest, StopAllSamplesStopsEveryEffectAndLeavesTheMusic) {
    Music()->Play(true);
    Sound* a = Effect(kLong);
    Sound* b = Effect(kLong);
    a->Play(false);
    a->Play(true);
    b->Play(false);
    // Called on one effect, yet it also stops the other's plays, one of them looping, because the
    // channel list is shared by all Sound objects.
    b->StopAllSamples();
    EXPECT_EQ(ActiveChannels(), 0);
    EXPECT_TRUE(music->IsMusicPlaying());
}

TEST_F(SoundTest, PauseThenResumeContinuesTheChannelsStillActiveWhenPaused) {
    Music();
    Sound* looping = Effect(kLong);
    Sound* stopped = Effect(kLong);
    looping->Play(true);
    stopped->Play(false);
    // The looping effect started first, so its channel is the first entry.
    const DWORD keep = PlayingChannels[0];
    stopped->Stop();

    looping->PauseAllSamples();
    ASSERT_EQ(PlayingChannels, std::vector<DWORD>{keep});  // the stopped play was dropped
    EXPECT_EQ(platform::GetChannelState(keep), ChannelState::Paused);

    // Any effect can resume what another paused. The stopped play is no longer listed and so is
    // not brought back.
    stopped->ResumeAllSamples();
    EXPECT_EQ(platform::GetChannelState(keep), ChannelState::Playing);
}

TEST_F(SoundTest, PausedMusicIsNotPlayingAndPlayResumesIt) {
    Music()->Play(false);
    ASSERT_TRUE(music->IsMusicPlaying());
    music->PauseMusic();
    EXPECT_FALSE(music->IsMusicPlaying());
    music->Play(false);
    EXPECT_TRUE(music->IsMusicPlaying());
}

TEST_F(SoundTest, ResumingAPausedLoopKeepsItLooping) {
    Music();
    // Played once, the short track ends on its own...
    music->ChangeMusic(kShortMusic, false);
    ASSERT_TRUE(music->IsMusicPlaying());
    // Shows that the track really ends without the loop flag; otherwise the looping check further
    // down would prove nothing.
    EXPECT_TRUE(WaitFor([&] { return !music->IsMusicPlaying(); }));

    // ...looping, a pause and a resume without the loop flag leave it looping.
    music->ChangeMusic(kShortMusic, true);
    music->PauseMusic();
    music->Play(false);
    std::this_thread::sleep_for(std::chrono::milliseconds(700));  // over three times its length
    EXPECT_TRUE(music->IsMusicPlaying());
}

// An invalid volume is replaced by 100, not moved to the nearest end of the range: -5 becomes 100,
// not 0.
TEST_F(SoundTest, VolumesOutOfRangeBecomeOneHundred) {
    Music()->Play(true);
    const struct {
        int given;
        int stored;
    } cases[] = {{150, 100}, {-5, 100}, {101, 100}, {100, 100}, {40, 40}, {0, 0}};
    for (const auto& c : cases) {
        // SetMusicVolume() takes an unsigned number, so -5 arrives as a huge value and is caught
        // as being above 100. SetSoundVolume() below receives the -5 itself.
        music->SetMusicVolume(static_cast<unsigned>(c.given));
        EXPECT_EQ(nMusicVolume, c.stored) << "music " << c.given;
        EXPECT_EQ(platform::MusicMixerVolume(), platform::MixerVolume(c.stored)) << "music " << c.given;
        music->SetSoundVolume(c.given);
        EXPECT_EQ(nSoundVolume, c.stored) << "sound " << c.given;
    }
}

TEST_F(SoundTest, AnEffectPlaysAtTheSoundVolumeOfItsStart) {
    Music();
    Sound* effect = Effect(kLong);
    effect->SetSoundVolume(50);
    effect->Play(false);
    effect->SetSoundVolume(100);
    effect->Play(false);
    ASSERT_EQ(PlayingChannels.size(), 2u);
    // The mixer counts from 0 to 128, so 50 percent is 64. The first play keeps that level
    // although the volume was raised while it was playing.
    EXPECT_EQ(platform::ChannelMixerVolume(PlayingChannels[0]), 64);
    EXPECT_EQ(platform::ChannelMixerVolume(PlayingChannels[1]), 128);
}

TEST_F(SoundTest, PlayingTheMusicAppliesBothVolumes) {
    Music();
    // The globals are set directly, past the setters and their range check, so it is Play() that
    // has to apply the 25 and turn the 150 into 100.
    nMusicVolume = 25;
    nSoundVolume = 150;
    music->Play(true);
    EXPECT_EQ(platform::MusicMixerVolume(), platform::MixerVolume(25));
    EXPECT_EQ(nSoundVolume, 100);
}

TEST_F(SoundTest, AMissingMusicFileLeavesTheEffectsPlaying) {
    // A missing track leaves the stream at 0 but the device open, which is why the effect below
    // still loads.
    Music("Data\\Music\\NoSuchTrack.ogg");
    EXPECT_EQ(hMusicStream, 0u);
    Sound* effect = Effect(kLong);
    EXPECT_NE(effect->hSample, 0u);
    effect->Play(false);
    EXPECT_EQ(ActiveChannels(), 1);
    EXPECT_FALSE(music->IsMusicPlaying());

    // and a later change of music still works
    music->ChangeMusic(kMenuMusic, true);
    EXPECT_TRUE(music->IsMusicPlaying());
}

TEST_F(SoundTest, AChangeToAMissingFileStopsTheMusicAndALaterChangeWorks) {
    Music()->Play(true);
    music->ChangeMusic("Data\\Music\\NoSuchTrack.ogg", true);
    // The old stream is gone even though no new one could be made, so the previous track does not
    // play on.
    EXPECT_EQ(hMusicStream, 0u);
    EXPECT_FALSE(music->IsMusicPlaying());
    music->ChangeMusic("data\\music\\menumusic.ogg", true);  // letter case does not matter
    EXPECT_TRUE(music->IsMusicPlaying());
}

TEST_F(SoundTest, AMissingEffectIsSilent) {
    Music();
    Sound* effect = Effect("Data\\Sounds\\Game\\NoSuchEffect.ogg");
    EXPECT_EQ(effect->hSample, 0u);
    // With a device open, an effect that fails to load still adds its 0 to the list. Without a
    // device nothing is added, as the start-up test further down checks.
    EXPECT_EQ(SampleHandles, std::vector<DWORD>{0u});
    effect->Play(false);
    EXPECT_TRUE(PlayingChannels.empty());
}

TEST_F(SoundTest, MaxPlaysIsClampedToOneToTen) {
    Music();
    const struct {
        int given;
        int kept;
    } cases[] = {{0, 1}, {-3, 1}, {1, 1}, {4, 4}, {10, 10}, {11, 10}};
    // The objects pile up in the fixture's list and are deleted together at the end.
    for (const auto& c : cases) EXPECT_EQ(Effect(kShort, c.given)->nMaxPlays, c.kept) << c.given;
}

TEST_F(SoundTest, WithoutADeviceEverySoundStaysSilent) {
    // Has to come before Music(), which is what tries to open the device. SDL reads the driver's
    // name from this variable.
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    Music();
    Sound* effect = Effect(kLong);
    EXPECT_FALSE(bSoundReady);
    EXPECT_EQ(hMusicStream, 0u);
    EXPECT_EQ(effect->hSample, 0u);
    effect->Play(false);
    music->Play(true);
    music->ChangeMusic(kMenuMusic, true);
    EXPECT_TRUE(PlayingChannels.empty());
    EXPECT_FALSE(music->IsMusicPlaying());
}

TEST_F(SoundTest, WithoutADeviceStartUpLooksForItOnceAndSaysSoOnce) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    testing::internal::CaptureStderr();
    Music();
    LoadSounds();
    const std::string said = testing::internal::GetCapturedStderr();
    // One line in all for the music object and the whole table of effects. If each effect tried
    // the device again and reported it, there would be a line for each.
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    EXPECT_EQ(SampleHandles, std::vector<DWORD>{});
    for (const SoundFile& file : kSoundFiles) EXPECT_EQ((*file.global)->hSample, 0u) << file.path;
}

TEST_F(SoundTest, LoadSoundsMakesEverySeventyEffectsWithFourPlays) {
    Music();
    LoadSounds();
    // A set of pointers shows up two table entries that share one object, which the null check
    // alone would let through.
    std::set<Sound*> distinct;
    for (const SoundFile& file : kSoundFiles) {
        ASSERT_NE(*file.global, nullptr) << file.path;
        EXPECT_FALSE((*file.global)->bIsMusic);
        EXPECT_EQ((*file.global)->nMaxPlays, 4) << file.path;
        distinct.insert(*file.global);
    }
    EXPECT_EQ(distinct.size(), 70u);
    EXPECT_EQ(SampleHandles.size(), 70u);
    // The screen-switch sounds sit in an array, and their table entries must follow its order:
    // entry 66 is element 0 and entry 68 is element 2.
    EXPECT_EQ(sndSwitchScreen[0], *kSoundFiles[66].global);
    EXPECT_EQ(sndSwitchScreen[2], *kSoundFiles[68].global);
    for (const SoundFile& file : kSoundFiles) {
        delete *file.global;
        *file.global = nullptr;
    }
}

TEST_F(SoundTest, FocusLossPausesTheMusicAndRegainingItInTheMenuResumesTheLoop) {
    Music();
    music->ChangeMusic(kShortMusic, true);
    g_Menu->bActive = true;
    WndProc(nullptr, platform::WM_ACTIVATE, platform::WA_INACTIVE, 0);
    EXPECT_FALSE(music->IsMusicPlaying());
    EXPECT_EQ(bAppActive, 1);  // only minimising stops the frames

    WndProc(nullptr, platform::WM_ACTIVATE, platform::WA_ACTIVE, 0);
    EXPECT_TRUE(music->IsMusicPlaying());
    // Longer than three rounds of the 0.2 s track, so it is still playing only if the resume kept
    // the loop.
    std::this_thread::sleep_for(std::chrono::milliseconds(700));
    EXPECT_TRUE(music->IsMusicPlaying());
}

TEST_F(SoundTest, RegainingTheFocusBeforeTheMenuIsBuiltLeavesTheMusicAlone) {
    Music();
    WndProc(nullptr, platform::WM_ACTIVATE, platform::WA_ACTIVE, 0);
    EXPECT_FALSE(music->IsMusicPlaying());  // start-up plays it once the menu is built
}

// A track paused with the window goes on where it was; the playlist does not skip it.
TEST_F(SoundTest, RegainingTheFocusDuringAGameResumesTheTrackInsteadOfSkippingIt) {
    Music();
    g_Menu->PackManager.MusicList = {kShortMusic, kMenuMusic};
    nMusicTrack = 1;
    music->ChangeMusic(kMenuMusic, false);
    nGameMode = 1;
    WndProc(nullptr, platform::WM_ACTIVATE, platform::WA_INACTIVE, 0);
    // Paused music counts as not playing, so a playlist that looked at nothing else would take the
    // track for finished and move on. The unchanged nMusicTrack shows that it did not.
    g_Menu->PlayNextMusic(false);
    EXPECT_TRUE(music->IsMusicPaused());
    EXPECT_EQ(nMusicTrack, 1);
    WndProc(nullptr, platform::WM_ACTIVATE, platform::WA_ACTIVE, 0);
    EXPECT_TRUE(music->IsMusicPlaying());
    // ResetSoundState() does not cover this global, so the test puts it back itself.
    nMusicTrack = 0;
}

// Start-up makes the music object and the effects, logs it, and plays the menu music;
// teardown deletes the music object.
class SoundStartUpTest : public ::testing::Test {
protected:
    // Writes no files: each test makes its own music and configuration before it calls InitApp().
    void SetUp() override {
        ResetSoundState();
        platform::UseTestClock(10000);
        CreateSingletons();
    }
    void TearDown() override {
        DestroySingletons();
        platform::UseRealClock();
        platform::CloseAudio();
        ResetSoundState();
    }
    test::ScratchDir scratch;
};

TEST_F(SoundStartUpTest, StartUpLoadsTheSoundsLogsThemAndPlaysTheMenuMusic) {
    test::WriteFile("Data/Music/MenuMusic.ogg", test::MakeWav(10.0));
    test::WriteFile("Data/Config/Config.ini", "[CONFIG]\nFullScreen=0\nLoadingLog=0\n");
    ASSERT_EQ(InitApp(), S_OK);
    ASSERT_NE(pMusic, nullptr);
    EXPECT_TRUE(pMusic->bIsMusic);
    EXPECT_TRUE(pMusic->IsMusicPlaying());
    EXPECT_NE(sndHero_Throw, nullptr);
    EXPECT_NE(sndError, nullptr);

    // Deleted here to see that the device closes with the music object. The pointer must be null
    // before TeardownApp(), which would otherwise delete the object a second time.
    delete pMusic;
    pMusic = nullptr;
    EXPECT_FALSE(platform::IsAudioOpen());
    TeardownApp();

    const std::string log = test::ReadFile("PomkaFWT.log");
    const std::string banner = std::string(52, '=') + "\n\n";
    const auto soundLine = log.find("Music & Sounds Loading   OK\n\n");
    ASSERT_NE(soundLine, std::string::npos) << log;
    // The sound line must begin exactly where the banner and its blank line end, so any other
    // entry logged between them fails the test.
    EXPECT_EQ(log.find(banner) + banner.size(), soundLine) << log;  // straight after the banner
}

// Showing the window activates it while the menu music is made but not yet started; the
// menu music started after it must still loop.
TEST_F(SoundStartUpTest, TheMenuMusicLoopsAfterStartUp) {
    test::WriteFile("Data/Music/MenuMusic.ogg", test::MakeWav(0.2));
    test::WriteFile("Data/Config/Config.ini", "[CONFIG]\nFullScreen=0\nLoadingLog=0\n");
    ASSERT_EQ(InitApp(), S_OK);
    std::this_thread::sleep_for(std::chrono::milliseconds(700));  // three times its length
    EXPECT_TRUE(pMusic->IsMusicPlaying());

    TeardownApp();
}

}  // namespace
