// The debug cheats: a typed word, or with the debug setting on a single key, changes a
// rule, a power-up, the lives or the level's objects at once.

#include <string_view>

#include "engine/EngineSingletons.h"
#include "engine/GameState.h"
#include "engine/Random.h"
#include "engine/Sound.h"
#include "gamedata/Level.h"
#include "gameplay/Game.h"
#include "gameplay/RuleGlobals.h"
#include "hero/BonusBox.h"
#include "hero/Hero.h"
#include "monsters/BossBag.h"
#include "monsters/BossBalloon.h"
#include "monsters/BossMask.h"
#include "monsters/BossTeapot.h"
#include "monsters/Clock.h"
#include "monsters/Monster.h"
#include "platform/window.h"

namespace {

constexpr double kCheatClockTimer = 2000.0;
constexpr int kCheatLastBlink = 150;
constexpr double kCheatRange = 1.29;
constexpr double kCheatPower = 2.0;

void PlayCheat() { sndCheat->Play(false); }

// A boss that dies by its own rules once its life is gone; the freeze sound only for one
// not dying already.
template <class Boss>
void KillBoss(Boss* boss) {
    if (boss == nullptr) return;
    if (!boss->bDying) sndBoss_Freeze->Play(false);
    boss->Life = 0;
    boss->bDying = 1;
    PlayCheat();
}

void KillBosses(Game& game) {
    KillBoss(game.pBossBag.get());
    KillBoss(game.pBossTeapot.get());
    KillBoss(game.pBossBalloon.get());
    if (BossMask* mask = game.pBossMask.get()) {
        if (!mask->Masks[BossMask::kLeft].IsFreeze) sndBoss_Freeze->Play(false);
        mask->Life = 0;
        for (BossMask::Mask& side : mask->Masks) side.IsFreeze = 1;
        PlayCheat();
    }
}

// A box falls in at one of the level's spots, whatever the box counters say; a level
// without spots gets none.
void DropBonusBox(Game& game) {
    if (BonusBoxPoints.empty()) return;
    const GridPoint& spot = BonusBoxPoints[static_cast<std::size_t>(GameRand()) % BonusBoxPoints.size()];
    game.BonusBoxes.Add(new BonusBox(spot.x, spot.y));
    sndBonusBox_Fall->Play(false);
}

struct Cheat {
    const char* word;  // typed, with the debug setting off
    unsigned key;      // its one key, with the setting on
    void (*apply)(Game&);
};

// Tested in this order. The one-key codes are function and editing keys: no letter, digit
// or default control types them, none is the character '0' the typed window is reset to,
// and F5 and F6 are the shell's restart and next-level codes.
const Cheat kCheats[] = {
    {"BRAMBLEXO", platform::VK_F1 + 0,
     [](Game&) {
         bCheatPowerUpDrops = !bCheatPowerUpDrops;
         PlayCheat();
     }},
    {"FLOXBARD", platform::VK_F1 + 1,
     [](Game& game) {
         if (game.pClock) game.pClock->Timer = kCheatClockTimer;
         PlayCheat();
     }},
    {"MARZIPANQUOKKAS", platform::VK_F1 + 2,
     [](Game&) {
         bCheatAlwaysGod = !bCheatAlwaysGod;
         PlayCheat();
     }},
    {"ZEBULONAKE", platform::VK_F1 + 3,
     [](Game& game) {
         for (std::size_t i = 0; i < game.Monsters.size(); ++i) game.Monsters[i]->bHitByRoller = 1;
         PlayCheat();
     }},
    {"PLUMBERSNAX", platform::VK_F1 + 6, KillBosses},
    {"CROWFEEBLUNTAX", platform::VK_F1 + 7,
     [](Game& game) {
         Hero& hero = *game.pHero;
         hero.bEndlessBlink = !hero.bEndlessBlink;
         hero.StartBlinking(kCheatLastBlink);
         PlayCheat();
     }},
    {"DAXOPIM", platform::VK_F1 + 8,
     [](Game& game) {
         game.pHero->bSpeedUp = 1;
         PlayCheat();
     }},
    {"WOMBLEKY", platform::VK_F1 + 10,
     [](Game& game) {
         game.pHero->Range = kCheatRange;
         PlayCheat();
     }},
    {"PORTULACKED", platform::VK_F1 + 11,
     [](Game& game) {
         game.pHero->Power = kCheatPower;
         PlayCheat();
     }},
    {"QUILMY", platform::VK_INSERT, DropBonusBox},
    {"GRUBWAXMOTHFIDDLE", platform::VK_HOME,
     [](Game&) {
         ++nLives;
         PlayCheat();
     }},
};

}  // namespace

void Game::CheckDebugCheats() {
    // A game stepped without the input devices (a tool, a test) has nothing typed.
    if (!pHero || !g_Input) return;
    for (const Cheat& cheat : kCheats) {
        const char key = static_cast<char>(cheat.key);
        const std::string_view code = bDebugCheats ? std::string_view(&key, 1) : std::string_view(cheat.word);
        if (g_Input->MatchTypedWord(code)) cheat.apply(*this);
    }
}
