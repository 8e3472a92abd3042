#pragma once
// A short-lived text rising over the play field: the points something gave, printed
// in the FlyScore font, or the word picture of a power-up just gained. It fades in,
// then out, and is done after its life; the game then takes it out.

#include <string>

#include "engine/GameObject.h"

// The popups that show a word picture instead of text; only these exact texts do.
namespace PopupWord {
inline constexpr const char* Life = "Life";
inline constexpr const char* Power = "Power";
inline constexpr const char* Range = "Range";
inline constexpr const char* Speed = "Speed";
}  // namespace PopupWord

class ScorePopup : public GameObject {
public:
    // Centred on (x, y), with the life and fades of Bonus.ini [BONUSHINT]. Popups get
    // no Init from the game.
    ScorePopup(std::string text, double x, double y);

    HRESULT Init() override { return S_OK; }
    // One time step: it rises a pixel a time unit and fades; a step of 0 changes
    // nothing.
    void Update() override;
    // The render pass only: nothing animates.
    void Draw() override;

    double x = 0.0;
    double y = 0.0;
    double Alpha = 0.0;  // 0 to maxalpha
    double valpha_in = 0.0;
    double valpha_out = 0.0;
    double LifeTime = 0.0;
    int Life = 0;
    int FadeIn = 0;  // time units of fading in
    int maxalpha = 0;
    int bDone = 0;  // the game may take it out
    std::string Text;
};
