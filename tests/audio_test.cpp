// The sound device module on SDL's silent audio driver, which mixes in real time.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <list>
#include <string>
#include <thread>
#include <vector>

#include "platform/audio.h"
#include "support/Wav.h"

namespace {

using platform::ChannelState;

// Waits for a condition that the mixer thread makes true, up to a generous limit.
bool WaitFor(const std::function<bool()>& condition) {
    // 500 tries with 10 ms sleeps give the condition at least 5 seconds. A condition already true
    // returns without a sleep.
    for (int i = 0; i < 500; ++i) {
        if (condition()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // One more look after the last sleep, so a change during it still counts.
    return condition();
}

class AudioTest : public ::testing::Test {
protected:
    // A failed assertion here makes gtest skip the test's body, but TearDown still runs, so
    // CloseAudio is also called when no device opened.
    void SetUp() override { ASSERT_TRUE(platform::OpenAudio()); }
    void TearDown() override { platform::CloseAudio(); }

    platform::SampleHandle Load(double seconds, int maxPlays) {
        // These bytes die when Load returns, so a sample has to play without them, unlike a
        // stream. A maxPlays of 4 lets four plays of the sample sound at once.
        const std::string wav = test::MakeWav(seconds);
        return platform::LoadSample(wav.data(), wav.size(), maxPlays);
    }
    // A stream reads its bytes while it plays: they are kept here until the device has
    // closed, after the test's own locals are gone.
    platform::StreamHandle Stream(double seconds) {
        // A list leaves its elements where they are as it grows, so the pointers given to earlier
        // streams stay valid when a test makes a second one.
        const std::string& wav = streamBytes.emplace_back(test::MakeWav(seconds));
        return platform::CreateStreamFromMemory(wav.data(), wav.size());
    }

private:
    // Destroyed with the fixture, which gtest does after TearDown has closed the device.
    std::list<std::string> streamBytes;
};

TEST_F(AudioTest, AFifthPlayOfFourCutsThePlayThatHasRunLongest) {
    // Five seconds is far longer than the test takes, so no play ends on its own and frees a
    // channel.
    const auto sample = Load(5.0, 4);
    ASSERT_NE(sample, 0u);
    std::vector<platform::ChannelHandle> plays;
    for (int i = 0; i < 4; ++i) plays.push_back(platform::PlaySample(sample, 100, false));
    for (int i = 0; i < 4; ++i) {
        EXPECT_NE(plays[i], 0u);
        for (int j = 0; j < i; ++j) EXPECT_NE(plays[i], plays[j]);
    }

    // Cutting a play hands out its channel again under the same handle. The fifth play therefore
    // equals plays[0], which makes plays[1] the oldest for the sixth.
    EXPECT_EQ(platform::PlaySample(sample, 100, false), plays[0]);
    EXPECT_EQ(platform::PlaySample(sample, 100, false), plays[1]);  // now the longest-running
    // All four handles are live: the first two now name the restarted plays, the other two were
    // left alone.
    for (auto play : plays) EXPECT_EQ(platform::GetChannelState(play), ChannelState::Playing);
}

TEST_F(AudioTest, APlayAfterTheLastEndedGetsTheSameChannel) {
    const auto sample = Load(5.0, 4);
    const auto first = platform::PlaySample(sample, 100, false);
    platform::StopSample(sample);
    EXPECT_EQ(platform::GetChannelState(first), ChannelState::Stopped);
    // Three more plays would be allowed, yet the ended play's channel is taken again and its
    // handle comes back unchanged.
    EXPECT_EQ(platform::PlaySample(sample, 100, false), first);
}

TEST_F(AudioTest, AShortPlayEndsOnItsOwnAndALoopDoesNot) {
    // Two plays allowed, so that the looping one does not cut the one before it.
    const auto sample = Load(0.1, 2);
    const auto once = platform::PlaySample(sample, 100, false);
    const auto looping = platform::PlaySample(sample, 100, true);
    // The mixer thread ends the play in its own time, so its state is polled instead of being read
    // once after a fixed sleep.
    EXPECT_TRUE(WaitFor([&] { return platform::GetChannelState(once) == ChannelState::Stopped; }));
    EXPECT_EQ(platform::GetChannelState(looping), ChannelState::Playing);
}

TEST_F(AudioTest, StoppingASampleLeavesTheOthersPlaying) {
    const auto a = Load(5.0, 4);
    const auto b = Load(5.0, 4);
    const auto a1 = platform::PlaySample(a, 100, false);
    const auto a2 = platform::PlaySample(a, 100, false);
    const auto b1 = platform::PlaySample(b, 100, false);
    // Stopping goes by sample, not by channel: both plays of a must end while b's channel is
    // untouched.
    platform::StopSample(a);
    EXPECT_EQ(platform::GetChannelState(a1), ChannelState::Stopped);
    EXPECT_EQ(platform::GetChannelState(a2), ChannelState::Stopped);
    EXPECT_EQ(platform::GetChannelState(b1), ChannelState::Playing);
}

TEST_F(AudioTest, EveryPlayNamesItsSampleAfterItHasEnded) {
    const auto a = Load(5.0, 4);
    const auto b = Load(5.0, 4);
    const auto a1 = platform::PlaySample(a, 100, false);
    const auto b1 = platform::PlaySample(b, 100, false);
    platform::StopSample(a);
    // a1 has already been stopped here. The link from a play to its sample outlasts the sound and
    // goes only when the sample is freed, as b's does below.
    EXPECT_EQ(platform::SampleOfChannel(a1), a);
    EXPECT_EQ(platform::SampleOfChannel(b1), b);
    EXPECT_EQ(platform::SampleOfChannel(0), 0u);
    platform::FreeSample(b);
    EXPECT_EQ(platform::SampleOfChannel(b1), 0u) << "a freed sample has no plays";
}

TEST_F(AudioTest, PausedChannelsHoldAndResume) {
    const auto sample = Load(5.0, 4);
    const auto play = platform::PlaySample(sample, 100, false);
    platform::PauseChannel(play);
    EXPECT_EQ(platform::GetChannelState(play), ChannelState::Paused);
    platform::ResumeChannel(play);
    EXPECT_EQ(platform::GetChannelState(play), ChannelState::Playing);
}

TEST_F(AudioTest, EachPlayKeepsTheVolumeItStartedWith) {
    const auto sample = Load(5.0, 4);
    const auto soft = platform::PlaySample(sample, 50, false);
    const auto loud = platform::PlaySample(sample, 100, false);
    // Read after the second play has started: its 100 percent must not change the first one's 50
    // percent, which is 64 of 128.
    EXPECT_EQ(platform::ChannelMixerVolume(soft), 64);
    EXPECT_EQ(platform::ChannelMixerVolume(loud), 128);
}

// No fixture here: the mapping is plain arithmetic and needs no open device.
TEST(AudioVolumeTest, PercentagesMapOntoTheMixerScale) {
    const struct {
        int percent;
        int mixer;
    } cases[] = {{0, 0}, {1, 1}, {25, 32}, {50, 64}, {100, 128}, {150, 128}, {-5, 0}};
    // The scale ends at 128 and fractions are dropped: 1 percent is 1.28 and gives 1, 25 percent
    // gives exactly 32. Values outside 0 to 100 are held at the ends, so 150 gives 128 and -5
    // gives 0.
    for (const auto& c : cases) EXPECT_EQ(platform::MixerVolume(c.percent), c.mixer) << c.percent;
}

TEST_F(AudioTest, PausedMusicIsNotPlayingAndResumesWhereItWas) {
    const auto stream = Stream(10.0);
    ASSERT_NE(stream, 0u);
    platform::PlayStream(stream, false);
    EXPECT_EQ(platform::GetStreamState(stream), ChannelState::Playing);
    // Going past 0.2 seconds makes pausedAt clearly more than zero, which the comparison after the
    // restart at the end depends on.
    ASSERT_TRUE(WaitFor([&] { return platform::StreamPosition(stream) > 0.2; }));

    platform::PauseStream(stream);
    EXPECT_EQ(platform::GetStreamState(stream), ChannelState::Paused);
    const double pausedAt = platform::StreamPosition(stream);
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    // Exact equality is meant: the position must stand still during the 100 ms, not just move
    // slowly.
    EXPECT_EQ(platform::StreamPosition(stream), pausedAt);

    // PlayStream is also the way to resume: on a paused stream it goes on from the held position,
    // on a stopped one it starts over.
    platform::PlayStream(stream, false);
    EXPECT_EQ(platform::GetStreamState(stream), ChannelState::Playing);
    // At least, not more than: the mixer may not have advanced yet when this is read.
    EXPECT_GE(platform::StreamPosition(stream), pausedAt);

    platform::StopStream(stream);
    EXPECT_EQ(platform::GetStreamState(stream), ChannelState::Stopped);
    platform::PlayStream(stream, false);  // after a stop, from the beginning
    EXPECT_LT(platform::StreamPosition(stream), pausedAt);
}

TEST_F(AudioTest, ResumingKeepsTheLoopTheStreamWasStartedWith) {
    const auto stream = Stream(0.2);
    platform::PlayStream(stream, true);
    platform::PauseStream(stream);
    // The false here must not undo the true of the first play. If it did, the 0.2 second stream
    // would be over before the check below.
    platform::PlayStream(stream, false);
    std::this_thread::sleep_for(std::chrono::milliseconds(600));  // three times its length
    EXPECT_EQ(platform::GetStreamState(stream), ChannelState::Playing);
}

TEST_F(AudioTest, APlayAskingForTheLoopMakesAStreamThatPlaysOnceLoop) {
    const auto stream = Stream(0.4);
    platform::PlayStream(stream, false);
    // Makes sure the stream is under way, so the next call reaches a stream that is playing, not
    // one about to start.
    ASSERT_TRUE(WaitFor([&] { return platform::StreamPosition(stream) > 0.1; }));
    platform::PlayStream(stream, true);
    EXPECT_EQ(platform::GetStreamState(stream), ChannelState::Playing);
    // Without the loop the 0.4 seconds would have run out well within this wait.
    std::this_thread::sleep_for(std::chrono::milliseconds(900));  // twice its length
    EXPECT_EQ(platform::GetStreamState(stream), ChannelState::Playing);

    // Once looping, a play without the loop (a resume after the focus came back) keeps it.
    platform::PlayStream(stream, false);
    std::this_thread::sleep_for(std::chrono::milliseconds(900));
    EXPECT_EQ(platform::GetStreamState(stream), ChannelState::Playing);
}

TEST_F(AudioTest, StartingAStreamStopsTheOneBefore) {
    const auto first = Stream(5.0);
    const auto second = Stream(5.0);
    platform::PlayStream(first, true);
    platform::PlayStream(second, true);
    // Only one stream plays at a time. Both were started as loops, so the first cannot have ended
    // by itself.
    EXPECT_EQ(platform::GetStreamState(first), ChannelState::Stopped);
    EXPECT_EQ(platform::GetStreamState(second), ChannelState::Playing);
    platform::FreeStream(second);
    // A freed handle reads as Stopped, the same answer a stream that was halted gives.
    EXPECT_EQ(platform::GetStreamState(second), ChannelState::Stopped);
}

TEST_F(AudioTest, DataThatDoesNotDecodeGivesNoHandle) {
    const std::string garbage = "this is not a sound at all, not even close";
    // Handle 0 means failure throughout: for bytes that are no sound, for no bytes, and for files
    // that are not there. Playing handle 0 gives 0 in turn.
    EXPECT_EQ(platform::LoadSample(garbage.data(), garbage.size(), 4), 0u);
    EXPECT_EQ(platform::CreateStreamFromMemory(garbage.data(), garbage.size()), 0u);
    EXPECT_EQ(platform::LoadSample(nullptr, 0, 4), 0u);
    EXPECT_EQ(platform::LoadSampleFile("Data\\Sounds\\Game\\NoSuchFile.ogg", 4), 0u);
    EXPECT_EQ(platform::CreateStreamFromFile("Data\\Music\\NoSuchFile.ogg"), 0u);
    EXPECT_EQ(platform::PlaySample(0, 100, false), 0u);
}

std::vector<std::uint8_t> Bytes(const std::string& text) { return std::vector<std::uint8_t>(text.begin(), text.end()); }

TEST_F(AudioTest, SamplesDecodedInTheBackgroundAreWaitedForByTheirFirstUse) {
    // More than there are decoders, each handle used as soon as the next is asked for.
    std::vector<platform::SampleHandle> samples;
    // Every sample has its own length, 0.1 to 1.2 seconds, so a result stored under the wrong
    // handle would show in the frame counts.
    for (int i = 0; i < 12; ++i) samples.push_back(platform::LoadSampleInBackground(Bytes(test::MakeWav(0.1 * (i + 1))), 2));
    for (int i = 0; i < 12; ++i) {
        ASSERT_NE(samples[static_cast<std::size_t>(i)], 0u);
        // SampleFrames has to wait for the decoding to give a count. A tenth of a second is 4410
        // frames at 44100 a second, so i = 0 expects 4410 and i = 11 expects 52920.
        EXPECT_EQ(platform::SampleFrames(samples[static_cast<std::size_t>(i)]), 4410u * (i + 1)) << i;
    }
    const auto played = platform::LoadSampleInBackground(Bytes(test::MakeWav(2.0)), 2);
    // Played straight after the request: a nonzero channel shows that PlaySample waited too.
    EXPECT_NE(platform::PlaySample(played, 100, false), 0u);
    platform::FreeSample(samples[3]);
    EXPECT_EQ(platform::SampleFrames(samples[3]), 0u);
}

TEST_F(AudioTest, BackgroundDataThatDoesNotDecodePlaysNothing) {
    const auto broken = platform::LoadSampleInBackground(Bytes("this is not a sound at all, not even close"), 4);
    EXPECT_NE(broken, 0u) << "the handle comes before the decoding";
    // The failed decoding shows only at the first use, as channel 0 and a length of 0 frames. The
    // handle can still be freed.
    EXPECT_EQ(platform::PlaySample(broken, 100, false), 0u);
    EXPECT_EQ(platform::SampleFrames(broken), 0u);
    platform::FreeSample(broken);
    // Empty data and a missing file are refused at once, with no handle to wait on.
    EXPECT_EQ(platform::LoadSampleInBackground({}, 4), 0u);
    EXPECT_EQ(platform::LoadSampleFileInBackground("Data\\Sounds\\Game\\NoSuchFile.ogg", 4), 0u);
}

TEST_F(AudioTest, ClosingTheDeviceWaitsForTheDecodingsUnderWay) {
    for (int i = 0; i < 10; ++i) {
        const auto sample = platform::LoadSampleInBackground(Bytes(test::MakeWav(3.0)), 4);
        // Frees samples 0, 3, 6 and 9 right after asking for them, so the close below meets both
        // freed and kept ones.
        if (i % 3 == 0) platform::FreeSample(sample);
    }
    // TearDown closes again after this, so CloseAudio must accept a device that is already closed.
    platform::CloseAudio();
    EXPECT_FALSE(platform::IsAudioOpen());
}

TEST(AudioWithoutADeviceTest, TheDeviceIsLookedForOnceUntilClosed) {
    // SDL picks its driver from this variable when audio is initialised, so it has to be set
    // before OpenAudio.
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    testing::internal::CaptureStderr();
    for (int i = 0; i < 5; ++i) EXPECT_FALSE(platform::OpenAudio());
    const std::string said = testing::internal::GetCapturedStderr();
    // One newline for five attempts: the first failure is reported and the later calls return
    // false quietly.
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    EXPECT_EQ(platform::LoadSampleInBackground(Bytes(test::MakeWav(0.1)), 1), 0u);

    // The close must come before the new attempt, since the remembered failure would otherwise
    // answer for the working driver as well.
    platform::CloseAudio();
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    EXPECT_TRUE(platform::OpenAudio()) << "closing forgets that it failed";
    platform::CloseAudio();
}

TEST_F(AudioTest, AClosedDeviceForgetsItsHandlesForGood) {
    const auto sample = Load(5.0, 4);
    const auto stream = Stream(5.0);
    const auto play = platform::PlaySample(sample, 100, false);
    platform::CloseAudio();

    EXPECT_EQ(platform::PlaySample(sample, 100, false), 0u);
    EXPECT_EQ(platform::GetChannelState(play), ChannelState::Stopped);
    platform::PlayStream(stream, true);
    EXPECT_EQ(platform::GetStreamState(stream), ChannelState::Stopped);
    // Loading needs an open device too, so this gives 0 although the data is good.
    EXPECT_EQ(Load(1.0, 4), 0u);

    ASSERT_TRUE(platform::OpenAudio());
    // The old handle must stay dead on the new device, so callers have to load their samples again
    // after reopening.
    EXPECT_EQ(platform::PlaySample(sample, 100, false), 0u);  // reopening brings nothing back
}

}  // namespace
