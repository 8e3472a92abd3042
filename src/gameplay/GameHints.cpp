// Hints: a text of Hints.ini flies in as a row of letters, one hint on the screen at a
// time, the others waiting their turn.

#include <string>
#include <vector>

#include "engine/BitmapFont.h"
#include "engine/GameState.h"
#include "engine/Sound.h"
#include "gamedata/Parameters.h"
#include "gamedata/TextureTables.h"
#include "gameplay/Game.h"
#include "gameplay/RuleGlobals.h"
#include "hero/Hero.h"
#include "hero/HintLetter.h"
#include "monsters/BossBag.h"
#include "monsters/BossBalloon.h"
#include "monsters/BossMask.h"
#include "monsters/BossTeapot.h"

namespace {

// Neighbouring letters start this much further apart than they stand in the text.
constexpr double kLetterSpread = 200.0;
constexpr DWORD kWhite = 0xFFFFFFFF;

}  // namespace

void Game::ShowHint(const std::string& text, double x, double y, int delay) {
    if (!HintLetters.empty()) {
        // It comes in its turn, with the usual delay.
        HintQueue.push_back(QueuedHint{text, x, y});
        return;
    }
    std::vector<GlyphQuad> places;
    HintFont.LayoutText(text.c_str(), static_cast<int>(x), static_cast<int>(y), 1.0, 0, 1, kWhite, places);
    // The middle of the row starts in place, the rest spread out from it.
    const int n = static_cast<int>(places.size());
    for (int i = 0; i < n; ++i) {
        const GlyphQuad& place = places[static_cast<std::size_t>(i)];
        GlyphQuad start = place;
        start.x += kLetterSpread * i - kLetterSpread / 2 * (n - 1);
        HintLetter* letter = HintLetters.Append(new HintLetter(place, start, delay, i));
        // One burst sound a hint, from its first letter.
        if (i == 0) letter->bSoundPlayed = 0;
    }
    sndHints_Appear->Play(false);
}

void Game::UpdateHintQueue() {
    // A hint without letters leaves the screen free for the next at once.
    while (!HintQueue.empty() && HintLetters.empty()) {
        const QueuedHint hint = HintQueue.front();
        HintQueue.erase(HintQueue.begin());
        ShowHint(hint.Text, hint.x, hint.y, kHintDelay);
    }
}

void Game::ShowFirstSnowballHint() {
    if (bFirstSnowballHintShown || !bFirstLevel) return;
    ShowHint(HintTexts.FirstSnowball, kHintX, kHintY, kHintDelay);
    bFirstSnowballHintShown = 1;
}

void Game::ShowBossHints() {
    if (bHeroAppearing) return;
    int* const shown[] = {pBossBag ? &pBossBag->bBossHintShown : nullptr,
                          pBossTeapot ? &pBossTeapot->bBossHintShown : nullptr,
                          pBossBalloon ? &pBossBalloon->bBossHintShown : nullptr,
                          pBossMask ? &pBossMask->bBossHintShown : nullptr};
    for (int* flag : shown) {
        if (flag == nullptr || *flag) continue;
        ShowHint(HintTexts.Boss, kHintX, kHintY, kHintDelay);
        *flag = 1;
    }
}
