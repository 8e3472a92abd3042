/*
 * Plays a text script of keyboard and mouse input in place of a person. The text is parsed once
 * into a flat list of steps, with repeat blocks unfolded into copies, and a single global player
 * walks that list frame by frame. Each StepInputScript call while playing advances the test clock,
 * then either uses up a frame of a wait or runs steps until one ends the frame. Keys go out both
 * as test keyboard state and as posted window messages; the mouse goes out as messages, with its
 * position kept for ScriptCursor. Starting switches clock and input to their test versions, and
 * StopInputScript switches them back.
 */
#include "platform/script.h"

#include <SDL.h>

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <optional>

#include "platform/clock.h"
#include "platform/files.h"
#include "platform/input.h"
#include "platform/sdl_keys.h"
#include "platform/window.h"

namespace platform {
namespace {

constexpr std::uint32_t kFrameMs = 16;       // a frame of a played-back session
constexpr int kPressFrames = 3;              // how long a pressed key stays down
constexpr int kClickFrames = 2;              // and a clicked button
constexpr int kUntilEveryFrames = 10;        // how often `until` looks at its file
constexpr std::size_t kMaxScriptBytes = 1 << 20;
constexpr std::size_t kMaxScriptSteps = 1 << 18;  // what repeats may unfold to
constexpr std::size_t kMaxUnfoldedSteps = kMaxScriptSteps * 4;

// A window message's key code and the keyboard device's for an SDL key name.
bool LookUpKey(const std::string& name, unsigned& vk, int& keyCode) {
    const SDL_Keycode key = SDL_GetKeyFromName(name.c_str());
    if (key == SDLK_UNKNOWN) return false;
    vk = VirtualKeyOfSdlKey(key);
    if (vk == 0) return false;
    // One key is marked as down and sent through the translation in KeyStateFromScancodes; the
    // byte that comes out set gives the key code, so no second table has to be kept in step.
    std::uint8_t scancodes[SDL_NUM_SCANCODES] = {};
    const SDL_Scancode scancode = SDL_GetScancodeFromKey(key);
    if (scancode > SDL_SCANCODE_UNKNOWN && scancode < SDL_NUM_SCANCODES) scancodes[scancode] = 1;
    KeyboardState state{};
    KeyStateFromScancodes(scancodes, SDL_NUM_SCANCODES, state);
    // Stays -1 for a key without a key code. The lookup still succeeds, and such a key is played
    // as a window message alone.
    keyCode = -1;
    for (int code = 0; code < kKeyCount; ++code)
        if (state[code] != 0) keyCode = code;
    return true;
}

// The whole word must be a number: "12x" and an empty word fail, though `out` may have been
// written by then. Negative numbers pass, so callers check the range themselves.
bool ParseInt(std::string_view word, int& out) {
    const char* end = word.data() + word.size();
    const auto [ptr, ec] = std::from_chars(word.data(), end, out);
    return ec == std::errc{} && ptr == end;
}

// The next space-separated word of `rest`, taken off its front.
std::string_view NextWord(std::string_view& rest) {
    const std::size_t start = rest.find_first_not_of(" \t");
    if (start == std::string_view::npos) {
        rest = {};
        return {};
    }
    rest.remove_prefix(start);
    const std::size_t end = rest.find_first_of(" \t");
    const std::string_view word = rest.substr(0, end);
    rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end);
    return word;
}

// The carriage return is in the set because scripts are split at the line feed alone, which leaves
// it on the end of CRLF lines.
std::string_view Trimmed(std::string_view s) {
    const std::size_t start = s.find_first_not_of(" \t\r");
    if (start == std::string_view::npos) return {};
    const std::size_t end = s.find_last_not_of(" \t\r");
    return s.substr(start, end - start + 1);
}

ScriptStep Step(ScriptStep::Kind kind) {
    ScriptStep step;
    step.kind = kind;
    return step;
}

ScriptStep WaitStep(int frames) {
    ScriptStep step = Step(ScriptStep::Kind::Wait);
    step.frames = frames;
    return step;
}

ScriptStep KeyStep(ScriptStep::Kind kind, unsigned vk, int keyCode) {
    ScriptStep step = Step(kind);
    step.vk = vk;
    step.keyCode = keyCode;
    return step;
}

// The key is down for three frames and up for one, four in all. Without the last wait, a second
// press of the same key would release and press it within one frame, and code that reads the
// keyboard once a frame would see one long press.
void AddKeyPress(std::vector<ScriptStep>& steps, unsigned vk, int keyCode) {
    steps.push_back(KeyStep(ScriptStep::Kind::KeyDown, vk, keyCode));
    steps.push_back(WaitStep(kPressFrames));
    steps.push_back(KeyStep(ScriptStep::Kind::KeyUp, vk, keyCode));
    steps.push_back(WaitStep(1));
}

// One line's steps; false with `error` set when the line is not a command.
bool ParseLine(std::string_view line, std::vector<ScriptStep>& steps, std::string& error) {
    std::string_view rest = line;
    const std::string_view command = NextWord(rest);
    using K = ScriptStep::Kind;
    if (command == "wait") {
        int frames = 0;
        // The comma expression stores the message and returns false in one statement. The whole
        // rest of the line is parsed, so a stray word after the number is an error.
        if (!ParseInt(Trimmed(rest), frames) || frames < 0) return error = "wait needs a count of frames", false;
        steps.push_back(WaitStep(frames));
    } else if (command == "press" || command == "down" || command == "up") {
        // All that follows the command is the name, as SDL key names can hold spaces ("Left
        // Shift").
        const std::string name(Trimmed(rest));
        unsigned vk = 0;
        int keyCode = -1;
        if (!LookUpKey(name, vk, keyCode)) return error = "no key named \"" + name + "\"", false;
        if (command == "press") AddKeyPress(steps, vk, keyCode);
        else steps.push_back(KeyStep(command == "down" ? K::KeyDown : K::KeyUp, vk, keyCode));
    } else if (command == "type") {
        const std::string_view text = Trimmed(rest);
        // Each character is looked up as a key name of its own and no Shift is added, so this
        // plays keys rather than exact text. A space needs its SDL name.
        for (const char c : text) {
            const std::string name = c == ' ' ? std::string("Space") : std::string(1, c);
            unsigned vk = 0;
            int keyCode = -1;
            if (!LookUpKey(name, vk, keyCode)) return error = "no key types '" + name + "'", false;
            AddKeyPress(steps, vk, keyCode);
        }
    } else if (command == "click") {
        int x = 0, y = 0;
        // X is one word and Y is the rest of the line, so a third number is refused.
        if (!ParseInt(NextWord(rest), x) || !ParseInt(Trimmed(rest), y) || x < 0 || y < 0 ||
            x >= kLogicalWidth || y >= kLogicalHeight)
            return error = "click needs X and Y on the 800x600 picture", false;
        ScriptStep move = Step(K::Move);
        move.x = x;
        move.y = y;
        steps.push_back(move);
        steps.push_back(WaitStep(kClickFrames));  // a hand comes to rest before it clicks
        steps.push_back(Step(K::ButtonDown));
        steps.push_back(WaitStep(kClickFrames));
        steps.push_back(Step(K::ButtonUp));
    } else if (command == "until") {
        // The file name ends at the first blank, while the text is the rest of the line with its
        // inner blanks kept.
        const std::string_view file = NextWord(rest);
        const std::string_view text = Trimmed(rest);
        if (file.empty() || text.empty()) return error = "until needs a file and a text", false;
        ScriptStep step = Step(K::Until);
        step.file = std::string(file);
        step.text = std::string(text);
        steps.push_back(std::move(step));
    } else if (command == "quit" || command == "loop") {
        if (!Trimmed(rest).empty()) return error = std::string(command) + " takes nothing more", false;
        steps.push_back(Step(command == "quit" ? K::Quit : K::Loop));
    } else {
        return error = "no command \"" + std::string(command) + "\"", false;
    }
    return true;
}

struct Player {
    bool playing = false;
    std::vector<ScriptStep> steps;
    // Index of the step to run. Once it reaches the end of the list the player stays in play with
    // nothing left to do.
    std::size_t next = 0;
    int waiting = 0;     // frames left of the current wait
    int untilFrames = 0; // frames since `until` last looked
    int cursorX = kLogicalWidth / 2, cursorY = kLogicalHeight / 2;
    long frames = 0;     // played so far, for the soak's figures
    long rounds = 0;     // times the script came to `loop`
};
Player player;

std::optional<std::string> ReadText(const std::string& path, std::size_t maxBytes) {
    const auto bytes = ReadWholeFile(path, maxBytes);
    if (!bytes) return std::nullopt;
    return std::string(bytes->begin(), bytes->end());
}

// A file that can't be read counts as not holding the text yet, so `until` can wait for one that
// is still to be created.
bool FileHolds(const std::string& path, const std::string& text) {
    const auto contents = ReadText(path, kMaxScriptBytes * 16);
    return contents && contents->find(text) != std::string::npos;
}

}  // namespace

// A bad line is reported and parsing goes on, so the caller can get both errors and a list of
// steps that still plays.
std::vector<ScriptStep> ParseInputScript(std::string_view text, std::vector<std::string>& errors) {
    // Each open `repeat` block: where its steps begin and how often they run.
    struct Block {
        std::size_t start;
        int times;
        int line;
    };
    std::vector<Block> blocks;
    std::vector<ScriptStep> steps;
    std::size_t unfolded = 0;  // steps the repeats have copied so far
    int number = 0;
    auto fail = [&](const std::string& error) { errors.push_back("line " + std::to_string(number) + ": " + error); };
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        const std::string_view line = Trimmed(text.substr(0, end));
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        ++number;
        if (line.empty() || line.front() == '#') continue;
        std::string_view rest = line;
        const std::string_view command = NextWord(rest);
        // `repeat` and `end` are handled here because they act on the list as a whole. An `end`
        // with more words after it goes to ParseLine, which reports it as an unknown command.
        if (command == "repeat") {
            int times = 0;
            if (!ParseInt(Trimmed(rest), times) || times < 1) fail("repeat needs a count of 1 or more");
            else blocks.push_back({steps.size(), times, number});
        } else if (command == "end" && Trimmed(rest).empty()) {
            if (blocks.empty()) {
                fail("end without repeat");
                continue;
            }
            // The innermost block closes first, so an outer one copies steps that are already
            // unfolded: a wait inside `repeat 2` inside `repeat 3` becomes 2 steps, then 6.
            const Block block = blocks.back();
            blocks.pop_back();
            const std::size_t size = steps.size() - block.start;
            const std::size_t copies = size * static_cast<std::size_t>(block.times - 1);
            if (size * static_cast<std::size_t>(block.times) > kMaxScriptSteps - block.start) {
                // The whole block is dropped, its first run included; the steps before it stay.
                steps.resize(block.start);
                fail("the repeat makes more than " + std::to_string(kMaxScriptSteps) + " steps");
                continue;
            }
            // Repeats that are built and then thrown away by an outer one that grows too
            // large still cost their copying; a text of them must not keep the game waiting.
            if (copies > kMaxUnfoldedSteps - unfolded) {
                steps.resize(block.start);
                fail("the repeats copy more than " + std::to_string(kMaxUnfoldedSteps) + " steps in all");
                continue;
            }
            // Grows only by amounts that passed the check above, so it stays within the bound and
            // the subtraction there can't wrap.
            unfolded += copies;
            // The list already holds the block once, so a single run or an empty block needs no
            // more work.
            if (copies == 0) continue;
            // A separate copy is needed because a vector can't be given a range of its own
            // elements to insert.
            const std::vector<ScriptStep> once(steps.begin() + static_cast<std::ptrdiff_t>(block.start), steps.end());
            for (int n = 1; n < block.times; ++n) steps.insert(steps.end(), once.begin(), once.end());
        } else if (std::string error; !ParseLine(line, steps, error)) {
            fail(error);
        }
    }
    // The steps of an unclosed block are still in the list and run once.
    for (const Block& block : blocks) errors.push_back("line " + std::to_string(block.line) + ": repeat without end");
    return steps;
}

bool StartInputScriptFromEnvironment() {
    const char* path = std::getenv("POMKA_INPUT_SCRIPT");
    // With a script already playing the call changes nothing and returns true; with no path set it
    // returns false.
    if (path == nullptr || *path == '\0' || player.playing) return player.playing;
    const auto text = ReadText(path, kMaxScriptBytes);
    if (!text) {
        std::fprintf(stderr, "input script %s: can't be read\n", path);
        return false;
    }
    std::vector<std::string> errors;
    player = Player{};
    player.steps = ParseInputScript(*text, errors);
    // Errors are only printed; the lines that did parse are played.
    for (const std::string& e : errors) std::fprintf(stderr, "input script %s: %s\n", path, e.c_str());
    player.playing = true;
    // The test clock is given the present TimeGetTime reading to carry on from, and
    // StepInputScript then moves it 16 ms a call.
    UseTestClock(TimeGetTime());
    UseTestInput();
    return true;
}

bool InputScriptPlaying() { return player.playing; }

// Meant to be called once per frame, since each call stands for 16 ms of the game's time.
void StepInputScript(PostMessageFunction post) {
    if (!player.playing) return;
    // Time moves before anything else, so it goes on during waits and after the last step.
    AdvanceTestClock(kFrameMs);
    ++player.frames;
    if (player.waiting > 0) {
        --player.waiting;
        return;
    }
    using K = ScriptStep::Kind;
    // Steps with no wait between them share a frame.
    while (player.next < player.steps.size()) {
        const ScriptStep& step = player.steps[player.next];
        switch (step.kind) {
            case K::Wait:
                // Moving on before the return keeps the next frame from starting the same wait
                // again. A wait of 0 takes no frame.
                ++player.next;
                if (step.frames > 0) {
                    // The frame that reaches the wait counts as its first: `wait 3` leaves 2 here,
                    // the next two calls use those up, and the call after them runs the following
                    // step.
                    player.waiting = step.frames - 1;
                    return;
                }
                break;
            case K::KeyDown:
            case K::KeyUp:
                // The keyboard state changes before the message is posted, so whoever handles the
                // message finds both in agreement.
                if (step.keyCode >= 0) SetTestKey(step.keyCode, step.kind == K::KeyDown);
                post(step.kind == K::KeyDown ? WM_KEYDOWN : WM_KEYUP, step.vk, 0);
                ++player.next;
                break;
            case K::Move:
                player.cursorX = step.x;
                player.cursorY = step.y;
                post(WM_MOUSEMOVE, 0, MakePointParam(step.x, step.y));
                ++player.next;
                break;
            case K::ButtonDown:
            case K::ButtonUp:
                // Buttons act where the last move left the cursor, or at the centre of the picture
                // if there was none.
                post(step.kind == K::ButtonDown ? WM_LBUTTONDOWN : WM_LBUTTONUP, 0,
                     MakePointParam(player.cursorX, player.cursorY));
                ++player.next;
                break;
            case K::Until:
                // The step stays current until the text turns up, with no time limit. The file is
                // read on every tenth frame, about 160 ms of the test clock, and a match lets the
                // following steps run in that same frame.
                if (++player.untilFrames < kUntilEveryFrames) return;
                player.untilFrames = 0;
                if (!FileHolds(step.file, step.text)) return;
                ++player.next;
                break;
            case K::Quit:
                post(WM_CLOSE, 0, 0);
                ++player.next;
                // Ends the frame, so any steps after `quit` wait for the next call.
                return;
            case K::Loop:
                player.next = 0;
                ++player.rounds;
                return;  // a frame between rounds, so an empty round can't spin
        }
    }
}

// Leaves x and y untouched when no script is playing.
bool ScriptCursor(int& x, int& y) {
    if (!player.playing) return false;
    x = player.cursorX;
    y = player.cursorY;
    return true;
}

// Without a script playing, this leaves clock and input alone and just resets the player. The
// figures are printed first because the reset clears them.
void StopInputScript() {
    if (player.playing) {
        std::fprintf(stderr, "input script: %ld frames, %ld rounds\n", player.frames, player.rounds);
        UseRealInput();
        UseRealClock();
    }
    player = Player{};
}

}  // namespace platform
