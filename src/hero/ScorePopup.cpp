/*
 * Shows a rising text or picture for a limited time. The constructor copies timing and fade values
 * out of ScorePopupParams, and Update turns elapsed time into height and Alpha. Draw packs that
 * Alpha into the colour and looks Text up to choose between a word picture and the font.
 */
#include "hero/ScorePopup.h"

#include <algorithm>
#include <utility>

#include "engine/GameState.h"
#include "gamedata/Parameters.h"
#include "gamedata/TextureTables.h"

namespace {

// The member pointer names a picture without touching the loaded textures, so the list can be
// constexpr and is resolved against BonusTextures only at draw time.
struct WordPicture {
    const char* text;
    Texture BonusTextureTable::*picture;
};

constexpr WordPicture kWordPictures[] = {
    {PopupWord::Life, &BonusTextureTable::Hint_Life},
    {PopupWord::Power, &BonusTextureTable::Hint_PowerUp},
    {PopupWord::Range, &BonusTextureTable::Hint_RangeUp},
    {PopupWord::Speed, &BonusTextureTable::Hint_SpeedUp},
};

const Texture* WordPictureOf(const std::string& text) {
    for (const WordPicture& word : kWordPictures)
        if (text == word.text) return &(BonusTextures.*word.picture);
    return nullptr;
}

}  // namespace

ScorePopup::ScorePopup(std::string text, double x, double y)
    : x(x),
      y(y),
      valpha_in(ScorePopupParams.valpha_in),
      valpha_out(ScorePopupParams.valpha_out),
      Life(ScorePopupParams.Life),
      FadeIn(ScorePopupParams.FadeIn),
      maxalpha(ScorePopupParams.maxalpha),
      Text(std::move(text)) {}

void ScorePopup::Update() {
    const double dt = fStepTime;
    if (dt == 0.0) return;
    LifeTime += dt;
    if (LifeTime > Life) bDone = 1;
    y -= dt;
    // Fading in ends at FadeIn even if the top alpha was not reached; fading out starts from
    // whatever value Alpha has then.
    if (LifeTime < FadeIn) Alpha = std::min(Alpha + dt * valpha_in, static_cast<double>(maxalpha));
    else Alpha = std::max(Alpha - dt * valpha_out, 0.0);
}

void ScorePopup::Draw() {
    if (!bDrawPass) return;
    // A top alpha past a byte's would spill into the colour.
    const auto alpha = static_cast<DWORD>(std::clamp(static_cast<int>(Alpha), 0, 255));
    const DWORD colour = (alpha << 24) | 0x00FFFFFF;
    if (const Texture* picture = WordPictureOf(Text)) {
        DrawSprite(*picture, x, y, 0, 1, colour);
        return;
    }
    BonusTextures.FlyScore.PrintText(Text.c_str(), static_cast<int>(x), static_cast<int>(y), 1.0, 0, 1, colour);
}
