#pragma once
// A played-back session: the end-to-end test and the soak start the real program with
// POMKA_INPUT_SCRIPT naming a text file of input, one command a line. While a script
// plays, the clock is the test clock moved on 16 ms a frame (the game runs as fast as
// the machine allows, the same way every time), the keyboard is the test keyboard, and
// the script's keys and clicks arrive as the window messages real ones make.
//
//   # comment           blank lines and comments are skipped
//   wait N              let N frames pass
//   press KEY           KEY down for 3 frames, then up (a key name as SDL spells it:
//                       Return, Escape, Left, Space, A, 1, F1, ...)
//   down KEY / up KEY   hold or let go of KEY
//   type TEXT           press every character of TEXT in turn (letters, digits, space)
//   click X Y           the cursor to logical pixel (X, Y), and 2 frames later a left
//                       click there
//   until FILE TEXT     wait until FILE (relative to the working folder) holds TEXT
//   repeat N ... end    the lines between, N times (blocks may nest)
//   quit                close the window
//   loop                start the script again from its first line

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The script as steps: press, type and click become their downs, waits and ups.
struct ScriptStep {
    enum class Kind { Wait, KeyDown, KeyUp, Move, ButtonDown, ButtonUp, Until, Quit, Loop };
    Kind kind = Kind::Wait;
    int frames = 0;       // Wait
    unsigned vk = 0;      // KeyDown, KeyUp: the window message's key code
    int keyCode = -1;     // and the keyboard device's, -1 for a key it has none for
    int x = 0, y = 0;     // Move
    std::string file;     // Until
    std::string text;
};

// The steps of a script's text; a line that is not a command is reported in `errors`
// ("line N: ...") and skipped. Key names are looked up in SDL's keymap, which needs the
// video subsystem up (video.h).
std::vector<ScriptStep> ParseInputScript(std::string_view text, std::vector<std::string>& errors);

// Starts the script POMKA_INPUT_SCRIPT names, if any: true when one plays. Called once,
// before the input devices are made.
bool StartInputScriptFromEnvironment();
bool InputScriptPlaying();
// One frame of the script, called by the message loop before a frame runs; the
// messages the frame's steps make go to `post`.
using PostMessageFunction = void (*)(unsigned message, std::uintptr_t wParam, std::intptr_t lParam);
void StepInputScript(PostMessageFunction post);
// Where the script last put the cursor.
bool ScriptCursor(int& x, int& y);
// Ends the script, saying how many frames and rounds it played; the window's end
// calls it.
void StopInputScript();

}  // namespace platform
