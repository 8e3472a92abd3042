#include "menus/ControlsPanel.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

#include "engine/GameState.h"
#include "engine/Input.h"
#include "gamedata/Controls.h"
#include "menus/MenuLayout.h"
#include "menus/MenuState.h"
#include "menus/WidgetMotion.h"
#include "platform/profile.h"

double fPromptBlinkTime = 0.0;
bool bPromptVisible = false;

namespace {

// The boxes in order: where MenuButtons.ini places each, and its key in Controls.ini.
struct BoxRow {
    const char* section;
    const char* key;
};
constexpr BoxRow kBoxRows[ControlsPanel::kBoxes] = {
    {"CBMoveUp", "Up"},       {"CBMoveDown", "Down"}, {"CBMoveLeft", "Left"},
    {"CBMoveRight", "Right"}, {"CBJump", "Jump"},     {"CBSnowball", "Fire"},
    {"JoyJump", "JoyJump"},   {"JoyFire", "JoyFire"}, {"JoyESC", "JoyESC"},
};
// The page reads the section under this spelling; the file's sections match whatever
// their case.
constexpr const char* kReadSection = "Controls";
// What the page reads for a key the file lacks: no key or button at all.
constexpr int kMissing = 600;
// The built-in set: the arrows, Jump on the up arrow too, Fire on the left Ctrl key;
// the first three controller buttons.
constexpr short kDefaultCodes[ControlsPanel::kBoxes] = {200, 208, 203, 205, 200, 29, 1, 0, 2};
// Save and Default need the whole set loaded, or near enough.
constexpr std::size_t kCodesNeeded = 8;

// The box's geometry about its place: the click area, the name's centre and the
// prompt's corner.
constexpr int kAreaLeft = 20, kAreaRight = 235, kAreaTop = 105, kAreaBottom = 135;
constexpr int kNameX = 115, kNameY = 130;
constexpr int kPromptDx = 64, kPromptDy = 64;
// The prompt blinks every 30 time units.
constexpr double kBlinkStep = 0.01;
constexpr double kBlinkPeriod = 0.3;

constexpr const char* kBoxPicture = "Data\\Menu\\key.dds";
constexpr const char* kKeyPrompt = "Data\\Menu\\press_a_key.dds";
constexpr const char* kButtonPrompt = "Data\\Menu\\press_a_button.dds";

bool IsKeyBox(int n) { return n < ControlsPanel::kKeyBoxes; }

// A code that names no key or button of the devices is no binding: play could not read
// it from the states, and the page must not write it back.
short Sanitised(int n, int code) {
    const bool valid = IsKeyBox(n) ? code >= 1 && code < platform::kKeyCount
                                   : code >= 0 && code < platform::kJoyButtonCount;
    return valid ? static_cast<short>(code) : kNoKey;
}

std::string UpperCase(const char* text) {
    std::string upper(text);
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return upper;
}

std::string NameOf(int n, short code) {
    if (!IsKeyBox(n)) {
        char buffer[kJoyButtonNameSize];
        return UpperCase(Input::JoyButtonName(code, buffer));
    }
    // A key without a name of its own is shown as no key rather than as nothing.
    const char* name = "None";
    Input::KeyName(code, &name);
    return UpperCase(name);
}

}  // namespace

void ControlsPanel::Init(BitmapFont* font) {
    pFont = font;
    for (int n = 0; n < kBoxes; ++n) {
        Box& box = Boxes[static_cast<std::size_t>(n)];
        box = Box{};
        box.Pos = POINT{LayoutInt(kMenuButtonsPath, kBoxRows[n].section, "Xpos"),
                        LayoutInt(kMenuButtonsPath, kBoxRows[n].section, "Ypos")};
    }
    LoadControls();
    Alpha = 0.0;
    Colour = 0x00FFFFFF;
    bWaiting = false;
    bHeldSinceCapture = false;
    LoadTexture(&KeyBox, kBoxPicture);
    LoadTexture(&PressAKey, kKeyPrompt);
    LoadTexture(&PressAButton, kButtonPrompt);
}

bool ControlsPanel::IsOnBox(int n, int x, int y) const {
    const RECT area = BoxArea(n);
    return area.left < x && x < area.right && area.top < y && y < area.bottom;
}

RECT ControlsPanel::BoxArea(int n) const {
    const POINT at = Boxes[static_cast<std::size_t>(n)].Pos;
    return RECT{at.x + kAreaLeft, at.y + kAreaTop, at.x + kAreaRight, at.y + kAreaBottom};
}

void ControlsPanel::UpdateHover(int x, int y, bool press) {
    for (int n = 0; n < kBoxes; ++n) {
        Box& box = Boxes[static_cast<std::size_t>(n)];
        box.bHovered = IsOnBox(n, x, y);
        if (press) box.bPressed = box.bEnabled && box.bHovered && !bHeldSinceCapture;
    }
}

void ControlsPanel::OnClick(int x, int y) {
    if (bWaiting) return;
    UpdateHover(x, y, false);
    for (Box& box : Boxes) {
        if (box.bHovered && box.bPressed) {
            box.bWaitingFor = true;
            bWaiting = true;
        }
        box.bPressed = false;
    }
}

void ControlsPanel::Bind(int n, short code) {
    Codes[static_cast<std::size_t>(n)] = code;
    Names[static_cast<std::size_t>(n)] = NameOf(n, code);
}

void ControlsPanel::CaptureInput() {
    if (!pKeyboard || (!bWaiting && !bHeldSinceCapture)) return;
    platform::KeyboardState keys;
    pKeyboard->GetDeviceState(keys);
    int key = -1;
    for (int code = 0; code < platform::kKeyCount && key < 0; ++code)
        if (Input::IsKeyDown(keys, code)) key = code;
    int button = -1;
    if (key < 0 && pJoystick) {
        pJoystick->Poll();
        platform::JoystickState state;
        pJoystick->GetDeviceState(state);
        for (int n = 0; n < platform::kJoyButtonCount && button < 0; ++n)
            if (Input::IsJoyButtonPressed(state, n)) button = n;
    }
    if (key < 0 && button < 0) {
        bHeldSinceCapture = false;
        return;
    }
    if (!bWaiting || Codes.size() < kBoxes) return;

    char text[8];
    for (int n = 0; n < kBoxes; ++n) {
        Box& box = Boxes[static_cast<std::size_t>(n)];
        if (!box.bWaitingFor) continue;
        if (key >= 0 && IsKeyBox(n)) {
            // Only keys with a name can be bound; any other leaves the box waiting.
            std::snprintf(text, sizeof text, "%02x ", static_cast<unsigned>(key));
            short code = kNoKey;
            if (!Input::KeyCodeFromText(&code, text)) continue;
            for (int i = 0; i < kKeyBoxes; ++i) {
                if (i == n || Codes[static_cast<std::size_t>(i)] != code) continue;
                // Up and Jump may share a key.
                if ((n == 0 && i == 4) || (n == 4 && i == 0)) break;
                Bind(i, kNoKey);
            }
            Bind(n, code);
        } else if (button >= 0 && !IsKeyBox(n)) {
            std::snprintf(text, sizeof text, "%02d ", button);
            short number = kNoKey;
            Input::JoyButtonFromText(&number, text);
            for (int i = kKeyBoxes; i < kBoxes; ++i)
                if (i != n && Codes[static_cast<std::size_t>(i)] == number) Bind(i, kNoKey);
            Bind(n, number);
        } else {
            continue;  // a key for a button box, or a button for a key box
        }
        box.bWaitingFor = false;
        bWaiting = false;
        bHeldSinceCapture = true;
    }
}

void ControlsPanel::DrawBox(int n, double offset, const float* scale) {
    const Box& box = Boxes[static_cast<std::size_t>(n)];
    DrawSprite(KeyBox, box.Pos.x, box.Pos.y + offset, 0, 0, Colour, nullptr, nullptr, scale);
    if (box.bWaitingFor) {
        fPromptBlinkTime += fUiFrameTime * kBlinkStep;
        if (fPromptBlinkTime > kBlinkPeriod) {
            fPromptBlinkTime = 0.0;
            bPromptVisible = !bPromptVisible;
        }
        if (bPromptVisible)
            DrawSprite(IsKeyBox(n) ? PressAKey : PressAButton, box.Pos.x + kPromptDx, box.Pos.y + offset + kPromptDy,
                       0, 0, Colour, nullptr, nullptr, scale);
    } else if (pFont != nullptr && static_cast<std::size_t>(n) < Names.size()) {
        pFont->PrintText(Names[static_cast<std::size_t>(n)].c_str(), box.Pos.x + kNameX,
                         static_cast<int>(box.Pos.y + kNameY + offset), scale[0], 0, 1, Colour);
    }
}

void ControlsPanel::Draw(int x, int y) {
    bDrawn = true;
    Alpha = std::min(Alpha + fUiFrameTime * SpeedApear, 255.0);
    const float scale[2] = {static_cast<float>(Alpha / 255.0), static_cast<float>(Alpha / 255.0)};
    Colour = static_cast<DWORD>(static_cast<int>(Alpha)) << 24 | 0xFFFFFFu;
    UpdateHover(x, y, false);
    for (int n = 0; n < kBoxes; ++n) {
        Box& box = Boxes[static_cast<std::size_t>(n)];
        // While a box waits, every box stays where it is.
        if (!bWaiting) {
            if (box.bHovered && box.bEnabled && !box.bPressed) {
                bCursorOverButton = true;
                box.Offset = std::max(box.Offset - fUiFrameTime * SpeedUp, -static_cast<double>(PixelsUp));
            } else if (!box.bPressed && !box.bHovered) {
                box.Offset = Approach(box.Offset, 0.0, fUiFrameTime * SpeedUp);
            } else if (box.bPressed && box.bEnabled) {
                box.Offset = std::min(box.Offset + fUiFrameTime * SpeedPress, static_cast<double>(PixelsPress));
            }
        }
        DrawBox(n, box.Offset, scale);
    }
}

void ControlsPanel::FadeOut() {
    if (bDrawn || Alpha == 0.0) return;
    Alpha -= fUiFrameTime * SpeedDisapear;
    if (Alpha <= 0.0) Alpha = 0.0;
    const float scale[2] = {static_cast<float>(Alpha / 255.0), static_cast<float>(Alpha / 255.0)};
    Colour = static_cast<DWORD>(static_cast<int>(Alpha)) << 24 | 0xFFFFFFu;
    for (int n = 0; n < kBoxes; ++n) DrawBox(n, 0.0, scale);
}

void ControlsPanel::LoadControls() {
    Codes.clear();
    Names.clear();
    for (Box& box : Boxes) box.bWaitingFor = false;
    bWaiting = false;
    for (int n = 0; n < kBoxes; ++n) {
        const int value = platform::ProfileGetInt(kReadSection, kBoxRows[n].key, kMissing, kControlsPath);
        const short code = Sanitised(n, value);
        Codes.push_back(code);
        Names.push_back(NameOf(n, code));
    }
}

void ControlsPanel::SaveControls() {
    if (Codes.size() < kCodesNeeded) return;
    for (Box& box : Boxes) box.bWaitingFor = false;
    bWaiting = false;
    for (std::size_t n = 0; n < Codes.size() && n < kBoxes; ++n) {
        const short code = Sanitised(static_cast<int>(n), Codes[n]);
        platform::ProfileWriteString(kControlsSection, kBoxRows[n].key, std::to_string(code), kControlsPath);
    }
}

void ControlsPanel::ResetToDefault() {
    if (Codes.size() < kCodesNeeded) return;
    Codes.assign(std::begin(kDefaultCodes), std::end(kDefaultCodes));
    SaveControls();
    LoadControls();
}

void ControlsPanel::Release() {
    ReleaseTexture(KeyBox);
    ReleaseTexture(PressAKey);
    ReleaseTexture(PressAButton);
    Codes.clear();
    Names.clear();
}
