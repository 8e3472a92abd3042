/*
 * Turns SDL's events into window messages in one queue and hands them to the window's procedure.
 * PeekMessage and GetMessage first translate whatever SDL has waiting, then give out the oldest
 * message, and DispatchMessage calls the procedure directly. A played-back script feeds the same
 * queue, one step each time the loop has emptied it. The main window pointer, the queue and the
 * script flag are shared state without a lock, set up by CreateAppWindow and cleared by
 * DestroyAppWindow.
 */
#include "platform/window.h"

#include <SDL.h>

#include <algorithm>
#include <deque>
#include <memory>
#include <optional>

#include "platform/gfx.h"
#include "platform/input.h"
#include "platform/script.h"
#include "platform/sdl_keys.h"
#include "platform/video.h"

namespace platform {

// Has no destructor of its own for the SDL window, so DestroyAppWindow must destroy that before
// the storage is reset.
struct Window {
    SDL_Window* sdl = nullptr;
    WindowProcedure procedure = nullptr;
    std::unique_ptr<VideoShare> video;  // given up after the SDL window is destroyed
};

namespace {

std::unique_ptr<Window> mainWindowStorage;
Window* mainWindow = nullptr;  // the one window; messages are addressed to it
std::deque<Message> queue;  // translated events and posted messages, oldest first

struct KeyMapping {
    SDL_Keycode key;
    unsigned vk;
};

// SDL key codes that have no ASCII letter or digit of their own.
constexpr KeyMapping kKeyTable[] = {
    {SDLK_BACKSPACE, VK_BACK},     {SDLK_TAB, VK_TAB},           {SDLK_RETURN, VK_RETURN},
    {SDLK_KP_ENTER, VK_RETURN},    {SDLK_LSHIFT, VK_SHIFT},      {SDLK_RSHIFT, VK_SHIFT},
    {SDLK_LCTRL, VK_CONTROL},      {SDLK_RCTRL, VK_CONTROL},     {SDLK_PAUSE, VK_PAUSE},
    {SDLK_CAPSLOCK, VK_CAPITAL},   {SDLK_ESCAPE, VK_ESCAPE},     {SDLK_SPACE, VK_SPACE},
    {SDLK_PAGEUP, VK_PRIOR},       {SDLK_PAGEDOWN, VK_NEXT},     {SDLK_END, VK_END},
    {SDLK_HOME, VK_HOME},          {SDLK_LEFT, VK_LEFT},         {SDLK_UP, VK_UP},
    {SDLK_RIGHT, VK_RIGHT},        {SDLK_DOWN, VK_DOWN},         {SDLK_INSERT, VK_INSERT},
    {SDLK_DELETE, VK_DELETE},      {SDLK_KP_0, VK_NUMPAD0 + 0},  {SDLK_KP_1, VK_NUMPAD0 + 1},
    {SDLK_KP_2, VK_NUMPAD0 + 2},   {SDLK_KP_3, VK_NUMPAD0 + 3},  {SDLK_KP_4, VK_NUMPAD0 + 4},
    {SDLK_KP_5, VK_NUMPAD0 + 5},   {SDLK_KP_6, VK_NUMPAD0 + 6},  {SDLK_KP_7, VK_NUMPAD0 + 7},
    {SDLK_KP_8, VK_NUMPAD0 + 8},   {SDLK_KP_9, VK_NUMPAD0 + 9},  {SDLK_KP_MULTIPLY, VK_MULTIPLY},
    {SDLK_KP_PLUS, VK_ADD},        {SDLK_KP_MINUS, VK_SUBTRACT}, {SDLK_KP_PERIOD, VK_DECIMAL},
    {SDLK_KP_DIVIDE, VK_DIVIDE},   {SDLK_F1, VK_F1 + 0},         {SDLK_F2, VK_F1 + 1},
    {SDLK_F3, VK_F1 + 2},          {SDLK_F4, VK_F1 + 3},         {SDLK_F5, VK_F1 + 4},
    {SDLK_F6, VK_F1 + 5},          {SDLK_F7, VK_F1 + 6},         {SDLK_F8, VK_F1 + 7},
    {SDLK_F9, VK_F1 + 8},          {SDLK_F10, VK_F1 + 9},        {SDLK_F11, VK_F1 + 10},
    {SDLK_F12, VK_F1 + 11},        {SDLK_SEMICOLON, VK_OEM_1},   {SDLK_EQUALS, VK_OEM_PLUS},
    {SDLK_COMMA, VK_OEM_COMMA},    {SDLK_MINUS, VK_OEM_MINUS},   {SDLK_PERIOD, VK_OEM_PERIOD},
    {SDLK_SLASH, VK_OEM_2},        {SDLK_BACKQUOTE, VK_OEM_3},   {SDLK_LEFTBRACKET, VK_OEM_4},
    {SDLK_BACKSLASH, VK_OEM_5},    {SDLK_RIGHTBRACKET, VK_OEM_6}, {SDLK_QUOTE, VK_OEM_7},
};

// Alt, F10 and anything pressed with Alt held are system keys in Windows, which the
// game's window procedure never receives.
bool IsSystemKey(const SDL_Keysym& key) {
    return (key.mod & KMOD_ALT) != 0 || key.sym == SDLK_LALT || key.sym == SDLK_RALT || key.sym == SDLK_F10;
}

// The message is stamped with the main window of this moment. With none it carries null, and
// DispatchMessage then drops it.
void Push(unsigned message, WPARAM wParam, LPARAM lParam) {
    queue.push_back(Message{mainWindow, message, wParam, lParam});
}

// A played-back session moves on one step before each frame, and only then.
bool scriptStepDue = true;

// Bit 16 is the lowest bit of the high word: WA_ACTIVE with it is 0x10001, which LowWord reads as
// 1 and HighWord as 1.
constexpr WPARAM kMinimisedWord = WPARAM{1} << 16;

// The high word of an activation: whether the window is minimised now. Window managers
// differ in whether focus-lost comes before or after the minimise, so every activation
// says it, not only the minimise itself.
WPARAM MinimisedWord() {
    if (mainWindow == nullptr) return 0;
    return (SDL_GetWindowFlags(mainWindow->sdl) & SDL_WINDOW_MINIMIZED) != 0 ? kMinimisedWord : 0;
}

// One event makes at most one message. The order of the events is kept, and kinds not named here
// are dropped.
void Translate(const SDL_Event& e) {
    switch (e.type) {
        case SDL_QUIT:
            Push(WM_CLOSE, 0, 0);
            break;
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
                case SDL_WINDOWEVENT_CLOSE: Push(WM_CLOSE, 0, 0); break;
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                case SDL_WINDOWEVENT_RESTORED: Push(WM_ACTIVATE, WA_ACTIVE | MinimisedWord(), 0); break;
                case SDL_WINDOWEVENT_FOCUS_LOST: Push(WM_ACTIVATE, WA_INACTIVE | MinimisedWord(), 0); break;
                case SDL_WINDOWEVENT_MINIMIZED: Push(WM_ACTIVATE, WA_INACTIVE | kMinimisedWord, 0); break;
                default: break;
            }
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            // Releases are tested too, so a key let go while Alt is held makes no WM_KEYUP.
            if (IsSystemKey(e.key.keysym)) break;
            const unsigned vk = VirtualKeyOfSdlKey(e.key.keysym.sym);
            // SDL's repeats of a held key are key-downs as well, and lParam is 0 for all of them,
            // so the procedure cannot tell a repeat from a first press.
            if (vk != 0) Push(e.type == SDL_KEYDOWN ? WM_KEYDOWN : WM_KEYUP, vk, 0);
            break;
        }
        case SDL_MOUSEMOTION:
            // The point (10, 20) is packed as 0x0014000A, y in the high word. Nothing is clamped
            // here, unlike in GetCursorPos.
            Push(WM_MOUSEMOVE, 0, MakePointParam(e.motion.x, e.motion.y));
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (e.button.button == SDL_BUTTON_LEFT)
                Push(e.type == SDL_MOUSEBUTTONDOWN ? WM_LBUTTONDOWN : WM_LBUTTONUP, 0,
                     MakePointParam(e.button.x, e.button.y));
            break;
        default:
            break;
    }
}

void PumpEvents() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) Translate(e);
}

}  // namespace

unsigned VirtualKeyOfSdlKey(std::int32_t key) {
    // SDL's letter codes are lower-case ASCII, the message's are capitals: SDLK_c is 2 past SDLK_a
    // and gives 'C'.
    if (key >= SDLK_a && key <= SDLK_z) return static_cast<unsigned>('A' + (key - SDLK_a));
    if (key >= SDLK_0 && key <= SDLK_9) return static_cast<unsigned>('0' + (key - SDLK_0));
    for (const auto& m : kKeyTable)
        if (m.key == key) return m.vk;
    return 0;
}

WindowHandle CreateAppWindow(const char* title, WindowProcedure procedure, bool fullScreen, int x, int y, int width,
                             int height) {
    std::unique_ptr<VideoShare> video = VideoShare::Take();
    // On failure the local share lets go of the video by itself. The timer has no such owner, so
    // each later way out must stop it by hand.
    if (!video || SDL_InitSubSystem(SDL_INIT_TIMER) != 0) return nullptr;
    Uint32 flags = SDL_WINDOW_HIDDEN;
    if (fullScreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    SDL_Window* sdl = SDL_CreateWindow(title, x, y, width, height, flags);
    if (sdl == nullptr) {
        SDL_QuitSubSystem(SDL_INIT_TIMER);
        return nullptr;
    }
    SDL_ShowCursor(SDL_DISABLE);  // the menu and the interface draw their own cursor
    mainWindowStorage = std::make_unique<Window>(Window{sdl, procedure, std::move(video)});
    mainWindow = mainWindowStorage.get();
    // Comes after the video share is taken, since a script's key names are looked up in SDL's
    // keymap.
    StartInputScriptFromEnvironment();
    return mainWindow;
}

void ShowAppWindow(WindowHandle window) {
    if (window == nullptr) return;
    SDL_ShowWindow(window->sdl);
    SDL_RaiseWindow(window->sdl);
    // Sent straight to the procedure, not queued, so it has been handled before this returns.
    // SDL's own focus event can queue another activation later.
    DispatchMessage(Message{window, WM_ACTIVATE, WA_ACTIVE, 0});
}

void DestroyAppWindow(WindowHandle window) {
    if (window == nullptr) return;
    // Goes first, while the SDL window still exists.
    ReleaseWindowGraphics(window);
    SDL_DestroyWindow(window->sdl);
    window->sdl = nullptr;
    SDL_QuitSubSystem(SDL_INIT_TIMER);
    if (window == mainWindow) {
        mainWindow = nullptr;
        // Frees the Window and with it the video share; the caller's handle is dangling from here
        // on.
        mainWindowStorage.reset();
    }
    // Queued messages point to the freed Window, so none may survive. A WM_QUIT posted earlier
    // goes too, so PostQuitMessage has to come after this call.
    queue.clear();
    scriptStepDue = true;
    StopInputScript();
}

void ShutdownWindowing() {
    queue.clear();  // with no window, a message has nowhere to go
    // Whatever still holds a part of SDL (the sound, a controller, a device kept past
    // its window) keeps that part running until it lets go; SDL_Quit would pull it away.
    if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
}

void* NativeWindow(WindowHandle window) { return window != nullptr ? window->sdl : nullptr; }

bool PeekMessage(Message& out, bool remove) {
    PumpEvents();
    // A step that makes two messages gives them out on this call and the next; the third call
    // finds the queue empty, returns false and makes the next step due. Without the flag, a step
    // could follow another before a frame had run. Peeking without removing never plays a step.
    if (queue.empty() && remove && scriptStepDue && InputScriptPlaying()) {
        StepInputScript(Push);
        scriptStepDue = false;
    }
    if (queue.empty()) {
        scriptStepDue = true;
        return false;
    }
    out = queue.front();
    if (remove) queue.pop_front();
    return true;
}

bool GetMessage(Message& out) {
    while (!PeekMessage(out, true)) {
        SDL_Event e;
        // The wait takes the event out of SDL's queue, so it must be translated here or it is
        // lost. It may make no message, hence the loop.
        if (SDL_WaitEvent(&e)) Translate(e);
    }
    return out.message != WM_QUIT;
}

LRESULT DispatchMessage(const Message& message) {
    if (message.window == nullptr || message.window->procedure == nullptr) return 0;
    return message.window->procedure(message.window, message.message, message.wParam, message.lParam);
}

LRESULT DefWindowProc(WindowHandle, unsigned, WPARAM, LPARAM) { return 0; }

// Joins the back of the queue, so messages already waiting are handled first.
void PostQuitMessage(int exitCode) { Push(WM_QUIT, static_cast<WPARAM>(exitCode), 0); }

void PostKeyMessage(unsigned message, WPARAM virtualKey) {
    if (HasKeyboardFocus()) Push(message, virtualKey, 0);
}

bool HasKeyboardFocus() {
    // A test's answer, true or false, overrides SDL's.
    if (const std::optional<bool> focused = TestInputFocus()) return *focused;
    return mainWindow != nullptr && SDL_GetKeyboardFocus() == mainWindow->sdl;
}

POINT GetCursorPos() {
    // The script's position is already logical and is returned as it is.
    if (int x = 0, y = 0; ScriptCursor(x, y)) return POINT{x, y};
    int wx = 0, wy = 0;
    SDL_GetMouseState(&wx, &wy);
    float lx = static_cast<float>(wx), ly = static_cast<float>(wy);
    if (mainWindow != nullptr)
        if (SDL_Renderer* renderer = SDL_GetRenderer(mainWindow->sdl)) SDL_RenderWindowToLogical(renderer, wx, wy, &lx, &ly);
    // The bars beside a letterboxed picture map outside it: an x of -12 becomes 0, and 812 becomes
    // 799.
    return POINT{std::clamp(static_cast<int>(lx), 0, kLogicalWidth - 1), std::clamp(static_cast<int>(ly), 0, kLogicalHeight - 1)};
}

void SetCursorPos(int x, int y) {
    if (mainWindow == nullptr) return;
    // Without a renderer there is no scaling to undo, and the logical position is used as window
    // pixels.
    int wx = x, wy = y;
    if (SDL_Renderer* renderer = SDL_GetRenderer(mainWindow->sdl))
        SDL_RenderLogicalToWindow(renderer, static_cast<float>(x), static_cast<float>(y), &wx, &wy);
    SDL_WarpMouseInWindow(mainWindow->sdl, wx, wy);
}

void ShowSystemCursor(bool show) { SDL_ShowCursor(show ? SDL_ENABLE : SDL_DISABLE); }

}  // namespace platform
