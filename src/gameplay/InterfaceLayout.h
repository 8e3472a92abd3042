#pragma once
// Where the in-game interface puts things on the 800 x 600 screen, and the fixed
// records and speeds of its pictures and widgets. The pictures under
// Data\Game\Interface are drawn to fit these places.

#include "engine/Texture.h"
#include "platform/types.h"

namespace interface_layout {

// The cursor: four 32 x 32 frames two to a row, frame 0 at rest, frame 3 over a button.
inline constexpr AnimParams kCursorAnim{3, 2, 0.0, 32, 32, 0.25};
// The attract demo's caption and the three result panels: two 256 x 256 frames.
inline constexpr AnimParams kDemoMovieAnim{1, 1, 0.0, 256, 256, 0.04};
inline constexpr AnimParams kResultPanelAnim{1, 1, 0.0, 256, 256, 0.04};

// The status bar's tiles, and the centres of its three numbers (y their middle line).
inline constexpr int kStatusTileSize = 64;
inline constexpr int kStatusBarY = 540;
inline constexpr POINT kLevelNumberAt{145, 563};
inline constexpr POINT kScoreAt{385, 558};
inline constexpr POINT kLivesAt{627, 563};

// The boss bar: its end picture and its life units, 17 pixels apart, along y 25.
inline constexpr int kBossBarY = 25;
inline constexpr int kBossBarUnitPitch = 17;
inline constexpr int kBossBarCentreX = 400;
// The bar is as wide as its units and this much more; the first unit stands this far
// right of the end picture.
inline constexpr int kBossBarEndRoom = 40;
inline constexpr int kBossBarFirstUnitDx = 30;
// After a boss hit the units blink: shown and hidden this many times, this long each.
inline constexpr double kBossBarBlinkTime = 10.0;
inline constexpr int kBossBarBlinkCount = 6;

inline constexpr POINT kDemoCaptionAt{120, 40};
inline constexpr POINT kPanelCentre{400, 300};

// Every button: its hit rectangle inside the picture, and how it moves.
inline constexpr int kButtonHitDx = 4;
inline constexpr int kButtonHitDy = 12;
inline constexpr int kButtonHitWidth = 60;
inline constexpr int kButtonHitHeight = 32;
inline constexpr int kButtonLiftMax = 5;
inline constexpr int kButtonSinkMax = 3;
inline constexpr double kButtonLiftSpeed = 0.5;
inline constexpr double kButtonPressSpeed = 2.0;
inline constexpr double kButtonFadeInSpeed = 8.0;
inline constexpr double kButtonFadeOutSpeed = 30.0;

struct ButtonPlace {
    int x, y;  // top-left corner of the picture
    const char* picture;
};
inline constexpr ButtonPlace kYesButton{333, 348, "Data\\Game\\Interface\\Yes.dds"};
inline constexpr ButtonPlace kNoButton{403, 352, "Data\\Game\\Interface\\No.dds"};
inline constexpr ButtonPlace kOkButton{368, 365, "Data\\Game\\Interface\\Ok.dds"};

// Where the keys put the cursor: on Yes, on No, and beside Ok when the hint opens.
inline constexpr POINT kOnYes{380, 382};
inline constexpr POINT kOnNo{450, 382};
inline constexpr POINT kHintCursor{465, 395};

// Every panel opens and closes with these (alpha speed, wobble amplitude, phase).
inline constexpr double kPanelOpenAlphaSpeed = 15.0;
inline constexpr double kPanelOpenAmplitude = 1.0;
inline constexpr double kPanelOpenPhase = 5.0;
inline constexpr double kPanelCloseAlphaSpeed = 15.0;
inline constexpr double kPanelCloseAmplitude = 1.0;
inline constexpr double kPanelClosePhase = -2.5;

// The scene's brightness under a pausing panel, in percent.
inline constexpr double kPausedBrightness = 50.0;

// nEndReason.
inline constexpr int kEndQuit = 1;
inline constexpr int kEndGameOver = 2;

}  // namespace interface_layout
