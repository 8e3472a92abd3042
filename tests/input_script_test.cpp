// The played-back sessions the end-to-end test and the soak drive the program with.

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <memory>

#include "platform/clock.h"
#include "platform/input.h"
#include "platform/script.h"
#include "platform/video.h"
#include "platform/window.h"
#include "support/Scratch.h"

namespace {

using platform::ScriptStep;
using K = ScriptStep::Kind;

std::vector<ScriptStep> Parse(const char* text, std::vector<std::string>* errorsOut = nullptr) {
    std::vector<std::string> errors;
    auto steps = platform::ParseInputScript(text, errors);
    // Callers that pass no errorsOut expect a faultless script. The streamed front() is evaluated
    // only when the check fails, so it is never called on an empty list.
    if (errorsOut != nullptr) *errorsOut = errors;
    else EXPECT_TRUE(errors.empty()) << errors.front();
    return steps;
}

// Key names are looked up in SDL's keymap, which the video sets up (in the game, the
// window has it up before its script starts).
class InputScriptTest : public ::testing::Test {
protected:
    // Held for as long as the fixture lives, so the keymap stays up through the whole test.
    std::unique_ptr<platform::VideoShare> video = platform::VideoShare::Take();
};

std::vector<K> Kinds(const std::vector<ScriptStep>& steps) {
    std::vector<K> kinds;
    for (const auto& s : steps) kinds.push_back(s.kind);
    return kinds;
}

TEST_F(InputScriptTest, CommandsBecomeTheirSteps) {
    // The text also carries what the reader must put up with: a comment, an empty line, an indent,
    // a CRLF ending and a trailing space. None of these adds a step.
    const auto steps = Parse("# a comment\n\n  wait 5\r\npress Return\ntype A1\nclick 10 20\nuntil log.txt Level 2 \nquit\nloop\n");
    const std::vector<K> expected = {K::Wait,    K::KeyDown, K::Wait, K::KeyUp, K::Wait,               // wait, press
                                     K::KeyDown, K::Wait,    K::KeyUp, K::Wait,                        // A
                                     K::KeyDown, K::Wait,    K::KeyUp, K::Wait,                        // 1
                                     K::Move,    K::Wait, K::ButtonDown, K::Wait, K::ButtonUp, K::Until, K::Quit, K::Loop};
    EXPECT_EQ(Kinds(steps), expected);
    EXPECT_EQ(steps[0].frames, 5);
    EXPECT_EQ(steps[1].vk, platform::VK_RETURN);
    EXPECT_EQ(steps[1].keyCode, 0x1C);  // the keyboard's Return
    EXPECT_EQ(steps[5].vk, unsigned{'A'});
    EXPECT_EQ(steps[5].keyCode, 0x1E);
    // The click's steps start at 13: the wait is 0, the press 1 to 4, A 5 to 8 and 1 9 to 12.
    // Adding steps to a command shifts every index after it.
    EXPECT_EQ(steps[13].x, 10);
    EXPECT_EQ(steps[13].y, 20);
    EXPECT_EQ(steps[18].file, "log.txt");
    // The file is the first word and the text the rest of the line, so the inner space stays and
    // the trailing one goes.
    EXPECT_EQ(steps[18].text, "Level 2");
}

TEST_F(InputScriptTest, BadLinesAreNamedAndSkipped) {
    struct Case {
        const char* line;
        const char* error;
    } cases[] = {
        {"jump", "line 1: no command \"jump\""},
        {"wait", "line 1: wait needs a count of frames"},
        {"wait -3", "line 1: wait needs a count of frames"},
        {"wait 3x", "line 1: wait needs a count of frames"},
        {"press Nokey", "line 1: no key named \"Nokey\""},
        {"type a%", "line 1: no key types '%'"},
        {"click 800 10", "line 1: click needs X and Y on the 800x600 picture"},
        {"click 10", "line 1: click needs X and Y on the 800x600 picture"},
        {"until log.txt", "line 1: until needs a file and a text"},
        {"quit now", "line 1: quit takes nothing more"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> errors;
        const auto steps = Parse((std::string(c.line) + "\nwait 1").c_str(), &errors);
        ASSERT_EQ(errors.size(), 1u) << c.line;
        EXPECT_EQ(errors[0], c.error);
        EXPECT_EQ(Kinds(steps).back(), K::Wait) << "the next line still counts: " << c.line;
    }
}

TEST_F(InputScriptTest, RepeatsUnfoldAndNest) {
    const auto steps = Parse("repeat 2\n  wait 1\n  repeat 3\n    wait 2\n  end\nend\nquit\n");
    std::vector<int> frames;
    for (const auto& step : steps)
        if (step.kind == K::Wait) frames.push_back(step.frames);
    // The inner end turns one wait of 2 into three; the outer end then doubles the four steps 1,
    // 2, 2, 2 into eight.
    EXPECT_EQ(frames, (std::vector<int>{1, 2, 2, 2, 1, 2, 2, 2}));
    EXPECT_EQ(steps.back().kind, K::Quit);
}

TEST_F(InputScriptTest, RepeatsThatCannotCloseOrGrowTooLargeAreRefused) {
    struct Case {
        const char* text;
        const char* error;
        // What is left after the error: a stray end is ignored, a repeat with a bad count or no
        // end keeps its body once, and one that grows too large loses its body. 1000 steps pass at
        // the inner end, but 1000 times 1000 is over the limit at the outer one.
        std::size_t steps;
    } cases[] = {
        {"end\nwait 1", "line 1: end without repeat", 1},
        {"repeat 0\nwait 1\nend", "line 1: repeat needs a count of 1 or more", 1},
        {"wait 1\nrepeat 2\nwait 1", "line 2: repeat without end", 2},
        {"repeat 1000\nrepeat 1000\nwait 1\nend\nend", "line 5: the repeat makes more than 262144 steps", 0},
    };
    for (const Case& c : cases) {
        std::vector<std::string> errors;
        const auto steps = Parse(c.text, &errors);
        ASSERT_FALSE(errors.empty()) << c.text;
        EXPECT_EQ(errors.front(), c.error);
        EXPECT_EQ(steps.size(), c.steps) << c.text;
    }
}

// Inner repeats that an outer one throws away still cost their copying: a few lines of
// them once kept the reader busy for seconds. The copying has a budget of its own.
TEST_F(InputScriptTest, RepeatsThrownAwayOverAndOverRunOutOfCopies) {
    std::string text;
    for (int round = 0; round < 5; ++round) text += "repeat 2\nrepeat 262143\nwait 1\nend\nend\n";
    std::vector<std::string> errors;
    const auto steps = Parse(text.c_str(), &errors);
    ASSERT_EQ(errors.size(), 5u);
    EXPECT_EQ(errors[3], "line 20: the repeat makes more than 262144 steps");
    EXPECT_EQ(errors[4], "line 24: the repeats copy more than 1048576 steps in all");
    EXPECT_TRUE(steps.empty());

    // A repeat of one copies nothing, however deep.
    errors.clear();
    text.clear();
    // If these counted as copying, the budget would run out at the fourth of the closing ends.
    for (int n = 0; n < 2000; ++n) text += "repeat 1\n";
    text += "repeat 262143\nwait 1\nend\n";
    for (int n = 0; n < 2000; ++n) text += "end\n";
    EXPECT_EQ(Parse(text.c_str(), &errors).size(), 262143u);
    EXPECT_TRUE(errors.empty());
}

// A script played in this process: the messages each frame makes, and the test keyboard.
class PlayedScriptTest : public InputScriptTest {
protected:
    void Play(const char* text) {
        // The temporary stream closes at the end of this statement, so the file is complete before
        // the script is started from it.
        std::ofstream("session.txt") << text;
        // The 1 replaces a value left by an earlier test.
        setenv("POMKA_INPUT_SCRIPT", "session.txt", 1);
        ASSERT_TRUE(platform::StartInputScriptFromEnvironment());
    }
    // The messages of one frame.
    std::vector<std::pair<unsigned, std::uintptr_t>> Frame() {
        // The list is static and outlives a single test, so each frame starts by emptying it.
        posted.clear();
        // The lambda captures nothing and can reach posted only because that is static.
        platform::StepInputScript([](unsigned message, std::uintptr_t wParam, std::intptr_t) {
            posted.emplace_back(message, wParam);
        });
        return posted;
    }
    bool KeyDown(int code) {
        platform::KeyboardDevice keyboard(nullptr);  // the test keyboard asks no window
        keyboard.Acquire();
        platform::KeyboardState state{};
        keyboard.GetDeviceState(state);
        return state[code] != 0;
    }
    static inline std::vector<std::pair<unsigned, std::uintptr_t>> posted;
    test::ScratchDir scratch;
};

TEST_F(PlayedScriptTest, KeysArriveAsMessagesAndOnTheKeyboardFrameByFrame) {
    Play("wait 2\npress Space\nquit\n");
    // Taken after Play, so the difference at the end covers the frames alone.
    const std::uint32_t start = platform::TimeGetTime();
    EXPECT_TRUE(Frame().empty());
    EXPECT_TRUE(Frame().empty());
    // The third frame: the wait took two. The key goes up in the sixth and the close comes in the
    // seventh, which makes 7 * 16 = 112 ms.
    EXPECT_EQ(Frame(), (std::vector<std::pair<unsigned, std::uintptr_t>>{{platform::WM_KEYDOWN, platform::VK_SPACE}}));
    EXPECT_TRUE(KeyDown(0x39));
    EXPECT_TRUE(Frame().empty());
    EXPECT_TRUE(Frame().empty());
    EXPECT_EQ(Frame(), (std::vector<std::pair<unsigned, std::uintptr_t>>{{platform::WM_KEYUP, platform::VK_SPACE}}));
    EXPECT_FALSE(KeyDown(0x39));
    EXPECT_EQ(Frame(), (std::vector<std::pair<unsigned, std::uintptr_t>>{{platform::WM_CLOSE, 0}}));
    EXPECT_EQ(platform::TimeGetTime() - start, 7u * 16u) << "the clock moves 16 ms a frame";
    EXPECT_TRUE(Frame().empty()) << "a finished script leaves the program running";
}

TEST_F(PlayedScriptTest, UntilWaitsForTheFileToHoldTheText) {
    Play("until progress.txt level 2\nquit\n");
    // The file doesn't exist yet, and that must neither end the wait nor stop the script.
    for (int frame = 0; frame < 50; ++frame) ASSERT_TRUE(Frame().empty());
    std::ofstream("progress.txt") << "on level 2 now";
    bool closed = false;
    // Up to 20 frames are allowed, so the test doesn't depend on how often the file is looked at.
    // Only quit can send a message here, so the first one means the wait is over.
    for (int frame = 0; frame < 20 && !closed; ++frame) closed = !Frame().empty();
    EXPECT_TRUE(closed);
}

TEST_F(PlayedScriptTest, LoopStartsAgainAfterAFrame) {
    Play("click 5 6\nloop\n");
    EXPECT_EQ(Frame().size(), 1u);  // the move
    int x = 0, y = 0;
    ASSERT_TRUE(platform::ScriptCursor(x, y));
    EXPECT_EQ(x, 5);
    EXPECT_EQ(y, 6);
    Frame();
    EXPECT_EQ(Frame().size(), 1u);  // the button
    Frame();
    // The loop must not start the next round in this same frame: the move would then make it two
    // messages. It comes in the following frame instead.
    EXPECT_EQ(Frame().size(), 1u);  // the button up, then the loop
    EXPECT_EQ(Frame().size(), 1u);  // round two
}

}  // namespace
