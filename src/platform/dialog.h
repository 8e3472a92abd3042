#pragma once
// Messages for the player and for whoever reads the program's output.

#include <functional>
#include <string>
#include <string_view>

namespace platform {

// One line on standard error (the program's debugger output).
void DebugOutput(std::string_view text);

// A modal error box owned by the main window, with an OK button. When the program runs
// headless (SDL's offscreen or dummy video driver, or POMKA_HEADLESS set) it only writes
// "message box: <caption>: <text>" to standard error and returns at once.
void ShowMessageBox(std::string_view caption, std::string_view text);

// Tests watch the boxes the program shows: the observer sees every box, headless or not.
using MessageBoxObserver = std::function<void(std::string_view caption, std::string_view text)>;
void SetMessageBoxObserver(MessageBoxObserver observer);

bool IsHeadless();

// Opens a local file (an HTML page) in the user's browser; failures are ignored.
void OpenLocalPage(std::string_view path);

}  // namespace platform
