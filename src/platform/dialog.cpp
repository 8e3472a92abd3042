/*
 * Sends text to standard error, error boxes to the player and local pages to the browser. A box
 * reaches the observer first, then IsHeadless chooses between a printed line and a modal SDL box.
 */
#include "platform/dialog.h"

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "platform/paths.h"

namespace platform {
namespace {
MessageBoxObserver observer;
}

void DebugOutput(std::string_view text) {
    std::fwrite(text.data(), 1, text.size(), stderr);
    if (text.empty() || text.back() != '\n') std::fputc('\n', stderr);
    std::fflush(stderr);
}

bool IsHeadless() {
    // Any value but empty or exactly "0" counts, so "no" means headless too.
    if (const char* flag = std::getenv("POMKA_HEADLESS"); flag != nullptr && *flag != '\0' && std::strcmp(flag, "0") != 0)
        return true;
    const char* driver = SDL_GetCurrentVideoDriver();
    // SDL names no driver until its video is up, so the variable that would choose one is read
    // instead.
    if (driver == nullptr) driver = std::getenv("SDL_VIDEODRIVER");
    return driver != nullptr && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0);
}

void ShowMessageBox(std::string_view caption, std::string_view text) {
    if (observer) observer(caption, text);
    // SDL and printf need terminated strings, which a string_view does not promise.
    const std::string c(caption), t(text);
    if (IsHeadless()) {
        std::fprintf(stderr, "message box: %s: %s\n", c.c_str(), t.c_str());
        std::fflush(stderr);
        return;
    }
    SDL_Window* owner = SDL_GetKeyboardFocus();
    if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, c.c_str(), t.c_str(), owner) != 0) {
        std::fprintf(stderr, "message box: %s: %s\n", c.c_str(), t.c_str());
        std::fflush(stderr);
    }
}

void SetMessageBoxObserver(MessageBoxObserver o) { observer = std::move(o); }

void OpenLocalPage(std::string_view path) {
    std::error_code ec;
    const auto absolute = std::filesystem::absolute(ResolvePath(path), ec);
    if (ec) return;
    const std::string url = "file://" + absolute.string();
    SDL_OpenURL(url.c_str());
}

}  // namespace platform
