// The sound tool, run as the build runs it, and its files read back through the game's
// sound device.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/audio.h"
#include "support/Scratch.h"

namespace {

// Runs the tool on `source` (written to in.txt) making out.ogg; its exit status.
int RunTool(const std::string& source) {
    // The tool's error output goes to errors.txt for the tests to read. std::system() returns a
    // wait status, not the exit code, so it is unpacked; -1 stands for a tool that did not exit
    // normally and cannot be mistaken for a real exit code.
    test::WriteFile("in.txt", source);
    const std::string command = std::string(POMKA_SFX_TOOL) + " in.txt out.ogg 2> errors.txt";
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Mixes a pitched tone with a short filtered noise to put several settings through the tool, but
// only the length is checked afterwards.
constexpr const char* kEffect =
    "# a short chime\n"
    "length 0.5\n"
    "tone sine 880\n"
    "  fm 3.5 2 -> 0\n"
    "  env 0.001 0.1 0.3 0.2\n"
    "tone noise\n"
    "  for 0.1\n"
    "  highpass 5000\n";

// Two bars at 120 beats a minute: 2.0 seconds, looping.
constexpr const char* kTune =
    "tempo 120\n"
    "loop\n"
    "instrument lead\n"
    "  tone pulse\n"
    "  env 0.01 0.1 0.6 0.1\n"
    "drum k\n"
    "  tone sine 150 -> 45\n"
    "pattern a\n"
    "  lead c5 - e5 - g5 - c6 - | f#5 - - - eb5 . . . \n"
    "  beat k . . . k . . . | k . . . k . k:0.5 .\n"
    "song a\n";

// The device is needed only to read the results back; the tool runs as a separate process. The
// source, output and error files have fixed names, which the scratch folder keeps apart from other
// tests.
class SoundToolTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(platform::OpenAudio()); }
    void TearDown() override { platform::CloseAudio(); }
    test::ScratchDir scratch;
};

TEST_F(SoundToolTest, AnEffectDecodesToItsLength) {
    ASSERT_EQ(RunTool(kEffect), 0) << test::ReadFile("errors.txt");
    const auto sample = platform::LoadSampleFile("out.ogg", 4);
    ASSERT_NE(sample, 0u);
    // 0.5 s at 44100 frames a second.
    EXPECT_EQ(platform::SampleFrames(sample), 22050u);
}

TEST_F(SoundToolTest, ALoopingTuneDecodesToItsBars) {
    ASSERT_EQ(RunTool(kTune), 0) << test::ReadFile("errors.txt");
    const auto sample = platform::LoadSampleFile("out.ogg", 1);
    // The pattern has 16 steps and the tune lasts 2.0 s, so a step is 0.125 s, a quarter of a beat
    // at tempo 120. 2.0 s at 44100 frames a second makes 88200.
    EXPECT_EQ(platform::SampleFrames(sample), 88200u);
    const auto stream = platform::CreateStreamFromFile("out.ogg");
    ASSERT_NE(stream, 0u);
    // Allows one frame of difference, since extra silence at the end would be heard as a gap at
    // each loop.
    EXPECT_NEAR(platform::StreamLength(stream), 2.0, 1.0 / 44100);
}

// Compares whole files, so the container's own fields, such as the Ogg stream serial number, must
// not vary between runs either.
TEST_F(SoundToolTest, TheSameSourceGivesTheSameBytes) {
    ASSERT_EQ(RunTool(kTune), 0);
    const std::string first = test::ReadFile("out.ogg");
    ASSERT_EQ(RunTool(kTune), 0);
    EXPECT_EQ(test::ReadFile("out.ogg"), first);
}

TEST_F(SoundToolTest, AMalformedSourceIsNamedWithItsLineAndWritesNothing) {
    const struct {
        const char* source;
        const char* message;
    } cases[] = {
        {"length 0.5\ntone sinus 440\n", "in.txt:2: unknown wave \"sinus\""},
        {"length 0.5\ntone sine 440\n  env 0.01 0.1 2 0.1\n", "in.txt:3: \"2\" is outside 0 to 1"},
        {"length 0.5\nenv 0.01 0.1 0.5 0.1\n", "in.txt:2: unknown setting \"env\""},
        {"tone sine 440\n", "in.txt: no \"length\" line"},
        {"length abc\n", "in.txt:1: \"abc\" is not a number"},
        {"length 0.5\ntone sine 440\n  lowpass 800 q\n", "in.txt:3: \"lowpass\" is missing a value"},
        {"tempo 120\ninstrument a\n  tone sine\npattern p\n  a c5 - d5\n  a c5 -\nsong p\n",
         "in.txt:6: the track has 2 steps; the pattern's first has 3"},
        {"tempo 120\ninstrument a\n  tone sine\npattern p\n  a c5 h9 . .\nsong p\n",
         "in.txt:5: step 2: \"h9\" is no note"},
        {"tempo 120\ninstrument a\n  tone sine\npattern p\n  a . - . .\nsong p\n",
         "in.txt:5: step 2: \"-\" holds no note"},
        {"tempo 120\ninstrument a\n  tone sine\npattern p\n  a c5 . . .\nsong q\n",
         "in.txt:6: unknown pattern \"q\""},
        {"tempo 120\ninstrument song\n", "in.txt:2: \"song\" is a setting and cannot be a name"},
    };
    for (const auto& c : cases) {
        // Stands in for the result of an earlier build. A failed run must leave it untouched and
        // leave no half-written .part file beside it.
        test::WriteFile("out.ogg", "the good file from before");
        EXPECT_NE(RunTool(c.source), 0) << c.source;
        EXPECT_NE(test::ReadFile("errors.txt").find(c.message), std::string::npos)
            << c.source << "\nsaid: " << test::ReadFile("errors.txt");
        EXPECT_EQ(test::ReadFile("out.ogg"), "the good file from before") << c.source;
        EXPECT_FALSE(std::filesystem::exists("out.ogg.part")) << c.source;
    }
}

TEST_F(SoundToolTest, AMissingSourceIsAnError) {
    // Runs the tool directly because RunTool() would first write the source file that has to be
    // missing here.
    const std::string command = std::string(POMKA_SFX_TOOL) + " missing.txt out.ogg 2> errors.txt";
    EXPECT_NE(std::system(command.c_str()), 0);
    EXPECT_NE(test::ReadFile("errors.txt").find("missing.txt: cannot read the file"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists("out.ogg"));
}

}  // namespace
