/*
 * Puts the whole process back to its starting state between tests. SnapshotPristineState records
 * the start folder, the environment and a copy of each plain global; RestorePristineState first
 * tears down the objects and devices a test may have left, then copies the saved values back.
 * Plain globals are handled through a table of snapshot and restore closures, while owning
 * pointers and devices are released by hand in dependency order. The snapshot must be taken once,
 * before a test changes anything, since later restores lead back to it.
 */
#include "support/Pristine.h"

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <span>
#include <type_traits>

#include "app/Singletons.h"
#include "engine/AppWindow.h"
#include "engine/AssetLoader.h"
#include "engine/GameState.h"
#include "engine/Input.h"
#include "engine/LoadingScreen.h"
#include "engine/Log.h"
#include "engine/ParticleEmitter.h"
#include "engine/Random.h"
#include "engine/Renderer.h"
#include "engine/Sound.h"
#include "engine/SpriteDrawer.h"
#include "gamedata/Controls.h"
#include "gamedata/Level.h"
#include "gamedata/LevelCounters.h"
#include "gamedata/Parameters.h"
#include "gamedata/TextureTableRows.h"
#include "gamedata/TextureTables.h"
#include "gamedata/World.h"
#include "gameplay/EffectLists.h"
#include "gameplay/GameInterface.h"
#include "gameplay/RuleGlobals.h"
#include "hero/Hero.h"
#include "menus/ControlsPanel.h"
#include "menus/MenuState.h"
#include "platform/audio.h"
#include "platform/clock.h"
#include "platform/dialog.h"
#include "platform/input.h"
#include "platform/paths.h"
#include "platform/script.h"
#include "platform/window.h"
#include "support/Scratch.h"

namespace test {

namespace {

// Arrays are copied element by element; everything else by its own assignment.
template <class T>
void CopyValue(T& to, const T& from) {
    // C++ arrays cannot be assigned, so they are walked by index. The recursion handles arrays of
    // arrays: for a 2 x 3 table the outer call makes two calls, and each of those copies three
    // elements.
    if constexpr (std::is_array_v<T>) {
        for (std::size_t i = 0; i < std::extent_v<T>; ++i) CopyValue(to[i], from[i]);
    } else {
        to = from;
    }
}

// A plain global and its snapshot.
struct KeptGlobal {
    // Points at the string literal the KEEP macro makes, so it needs no owner.
    const char* name;
    // Fills the saved copy from the global. It has to run before restore, which would otherwise
    // write a value-initialised copy over the global.
    std::function<void()> snapshot;
    std::function<void()> restore;
};

// Ties a global to a saved copy of the same type, which must be default-constructible and
// copyable. The global is captured by reference and so must live as long as the table, which is
// why this suits namespace-scope variables and not locals.
template <class T>
KeptGlobal Keep(const char* name, T& global) {
    // The wrapper lets one declaration value-initialise scalars, classes and arrays alike.
    struct Box {
        T value{};
    };
    // Both closures share this one box, so what snapshot stores is what restore reads. Shared
    // ownership also keeps the closures copyable, as std::function requires.
    auto saved = std::make_shared<Box>();
    return KeptGlobal{name, [&global, saved] { CopyValue(saved->value, global); },
                      [&global, saved] { CopyValue(global, saved->value); }};
}

// Writes the identifier once and uses it both as the name and as the variable, so the two cannot
// drift apart.
#define KEEP(global) Keep(#global, global)

// Every plain global, by the header that declares it. The pointers among them (the
// sound effects) are put back to null after TearDownResources has deleted what they
// held, the texture tables to empty after it has released their pictures.
std::vector<KeptGlobal>& KeptGlobals() {
    // Built on the first call and kept until the program ends, so the saved values survive from
    // one restore to the next. Building it copies nothing yet; the boxes are filled by
    // SnapshotPristineState. A new plain global needs an entry here, or its value leaks from one
    // test into the next.
    static std::vector<KeptGlobal> globals = {
        // engine/AppWindow.h
        KEEP(hAppInstance), KEEP(szAppTitle),
        // engine/GameState.h
        KEEP(bFullScreen), KEEP(bLoadingLog), KEEP(nDepth), KEEP(bVSync), KEEP(bShowFPS), KEEP(bDebugCheats),
        KEEP(nGameMode), KEEP(bStartLevel), KEEP(bReturnToMenu), KEEP(bQuitToMenu), KEEP(bLevelComplete),
        KEEP(bGameOver), KEEP(bLevelDone), KEEP(bNextPack), KEEP(bLastLevel), KEEP(bFirstLevel), KEEP(bBossLevel),
        KEEP(bDemoMode), KEEP(bSwitchDepth), KEEP(bAppActive), KEEP(bGamePaused), KEEP(nDifficulty), KEEP(nWorld),
        KEEP(nLevelIndex), KEEP(nScore), KEEP(nLives), KEEP(nMusicVolume), KEEP(nSoundVolume), KEEP(fGameFrameTime),
        KEEP(fUiFrameTime), KEEP(fStepTime), KEEP(bDrawPass),
        // engine/Input.h
        KEEP(TypedChars),
        // engine/LoadingScreen.h
        KEEP(texProgress), KEEP(texLoading), KEEP(texLoadingMenu), KEEP(texName), KEEP(nLoadingStep),
        // engine/ParticleEmitter.h
        KEEP(CosTable), KEEP(SinTable),
        // engine/Renderer.h
        KEEP(d3dpp), KEEP(nScreenWidth), KEEP(nScreenHeight), KEEP(nScreenDepth),
        // engine/Sound.h
        KEEP(hMusicStream), KEEP(bSoundReady), KEEP(SampleHandles), KEEP(PlayingChannels), KEEP(sndHero_Throw),
        KEEP(sndHero_Jump), KEEP(sndHero_Kick), KEEP(sndHero_Death), KEEP(sndHero_Appear), KEEP(sndHero_Fly),
        KEEP(sndHero_FlyOff), KEEP(sndHero_Happy), KEEP(sndBigSnowball_Collide_M), KEEP(sndBigSnowball_Collide1),
        KEEP(sndBigSnowball_Collide2), KEEP(sndBigSnowball_Collide3), KEEP(sndBigSnowball_Collide4),
        KEEP(sndBigSnowball_Explode), KEEP(sndGetScoreBonus1), KEEP(sndGetScoreBonus2), KEEP(sndGetScoreBonus3),
        KEEP(sndGetScoreBonus4), KEEP(sndGetLifeBonus), KEEP(sndGetPowerUpBonus), KEEP(sndGetSpeedUpBonus),
        KEEP(sndGetRangeUpBonus), KEEP(sndGetHelicopterBonus), KEEP(sndBonusBox_Fall), KEEP(sndBonusBox_Landing),
        KEEP(sndBonusBox_Explode), KEEP(sndBonusBag_Explode), KEEP(sndBonusPack_Explode), KEEP(sndGreen_Fire),
        KEEP(sndTornado_Fire), KEEP(sndTornadoBullet_Explode), KEEP(sndBomberBomb_Explode), KEEP(sndTusk_Collide),
        KEEP(sndBossLevelStart), KEEP(sndBoss_Freeze), KEEP(sndBoss_Explode), KEEP(sndBossLevelCompleted),
        KEEP(sndBomb_Explode), KEEP(sndBoss_Fire), KEEP(sndBoss_Hit), KEEP(sndBoss_Jump), KEEP(sndBoss_Landing),
        KEEP(sndBoss_Bubbleball), KEEP(sndBossBag_JumpFire), KEEP(sndBossTeapot_LidOpen),
        KEEP(sndBossTeapot_LidClose), KEEP(sndBossBalloon_BasketOpen), KEEP(sndBossBalloon_BasketClose),
        KEEP(sndBossMask_Collide), KEEP(sndClock_Appear), KEEP(sndClock_Wait), KEEP(sndClock_Boom),
        KEEP(sndHints_Appear), KEEP(sndHints_Explode), KEEP(sndFireball_Explode), KEEP(sndBubbleball_Explode),
        KEEP(sndFrozen_Explode), KEEP(sndSnowball_Explode), KEEP(sndGreatKick), KEEP(sndLevelCompleted),
        KEEP(sndGameOver), KEEP(sndEsc), KEEP(sndCheat), KEEP(sndActivateButton), KEEP(sndClickButton),
        KEEP(sndClickArrow), KEEP(sndSwitchScreen), KEEP(sndError),
        // engine/SpriteDrawer.h
        KEEP(fBrightness), KEEP(ShakeSlots), KEEP(bShake), KEEP(nShakeSlot),
        // gamedata/Controls.h
        KEEP(ControlKeys), KEEP(nJoyPlusX), KEEP(nJoyMinusX), KEEP(nJoyPlusY), KEEP(nJoyMinusY), KEEP(nJoyFire),
        KEEP(nJoyJump), KEEP(nJoyESC),
        // gamedata/Level.h
        KEEP(Level), KEEP(ObjectGrid), KEEP(MarkerGrid), KEEP(LevelEndPoints), KEEP(BonusBoxPoints),
        // gamedata/LevelCounters.h
        KEEP(nLevelsSinceGod), KEEP(nLevelsSinceBonusBox), KEEP(fBonusBoxTimer), KEEP(bGreatKickPlayed),
        // gamedata/Parameters.h
        KEEP(HeroParams), KEEP(DyingHeroParams), KEEP(SnowballParams), KEEP(RedMonsterParams),
        KEEP(GreenMonsterParams), KEEP(DogMonsterParams), KEEP(BirdMonsterParams), KEEP(TuskMonsterParams),
        KEEP(TornadoMonsterParams), KEEP(TornadoBulletParams), KEEP(BomberMonsterParams), KEEP(BomberBombParams),
        KEEP(FireballParams), KEEP(FireSplinterParams), KEEP(BubbleballParams), KEEP(BigSnowballParams),
        KEEP(KnockParams), KEEP(BonusParams), KEEP(BonusSparkParams), KEEP(ScorePopupParams), KEEP(BonusBoxParams),
        KEEP(BossBagParams), KEEP(BossTeapotParams), KEEP(BossBalloonParams), KEEP(BossMaskParams),
        KEEP(BossMonsterParams), KEEP(BossMonsterBombParams), KEEP(BossMonsterFlyParams), KEEP(ClockParams),
        KEEP(GhostParams), KEEP(HintTexts),
        // gamedata/TextureTables.h
        KEEP(HeroTextures), KEEP(HeroAnims), KEEP(SnowballTextures), KEEP(SnowballAnims), KEEP(BigSnowballTextures),
        KEEP(BigSnowballAnims), KEEP(KnockTextures), KEEP(KnockAnims), KEEP(ClockTextures), KEEP(ClockAnims),
        KEEP(GhostTextures), KEEP(GhostAnims), KEEP(HintFont), KEEP(FireballTextures), KEEP(FireballAnims),
        KEEP(FireSplinterTextures), KEEP(FireSplinterAnims), KEEP(BubbleballTextures), KEEP(BubbleballAnims),
        KEEP(BonusTextures), KEEP(BonusAnims), KEEP(BonusBoxTextures), KEEP(BonusBoxAnims), KEEP(RedMonsterTextures),
        KEEP(RedMonsterAnims), KEEP(GreenMonsterTextures), KEEP(GreenMonsterAnims), KEEP(DogMonsterTextures),
        KEEP(DogMonsterAnims), KEEP(BirdMonsterTextures), KEEP(BirdMonsterAnims), KEEP(TuskMonsterTextures),
        KEEP(TuskMonsterAnims), KEEP(TornadoMonsterTextures), KEEP(TornadoMonsterAnims), KEEP(TornadoBulletTextures),
        KEEP(TornadoBulletAnims), KEEP(BomberMonsterTextures), KEEP(BomberMonsterAnims), KEEP(BomberBombTextures),
        KEEP(BomberBombAnims), KEEP(BossMonsterTextures), KEEP(BossMonsterAnims), KEEP(BossMonsterBombTextures),
        KEEP(BossMonsterBombAnims), KEEP(BossBagTextures), KEEP(BossBagAnims), KEEP(BossTeapotTextures),
        KEEP(BossTeapotAnims), KEEP(BossBalloonTextures), KEEP(BossBalloonAnims), KEEP(BossMaskTextures),
        KEEP(BossMaskAnims),
        // gamedata/World.h
        KEEP(fWorldScroll),
        // gameplay/EffectLists.h
        KEEP(Effects),
        // gameplay/Game.h
        KEEP(pfnPlayNextMusic),
        // gameplay/GameInterface.h
        KEEP(bBossBarShown), KEEP(nEndReason),
        // gameplay/RuleGlobals.h
        KEEP(nDropsToPowerUp), KEEP(nGodInterval), KEEP(nLevelsForBonusBox), KEEP(nBonusBoxTime),
        KEEP(bCheatPowerUpDrops), KEEP(bCheatAlwaysGod), KEEP(bFirstSnowballHintShown), KEEP(nBossMaxLife),
        KEEP(nBossLife), KEEP(nBossMinionCap), KEEP(fBossBarBlinkTime), KEEP(nBossBarBlinks), KEEP(nClimbingMonsters),
        // hero/Hero.h
        KEEP(bHeroAppearing),
        // menus/MenuState.h
        KEEP(fMenuFade), KEEP(fBackgroundScroll), KEEP(bCursorOverButton), KEEP(nMusicTrack), KEEP(bFirstMenuInit),
        KEEP(bEntryFirstCall), KEEP(HighscoreEditRows), KEEP(HighscoreEditScores), KEEP(bJoyRepeatLock),
        KEEP(JoyRepeatTime),
        // menus/ControlsPanel.h
        KEEP(fPromptBlinkTime), KEEP(bPromptVisible),
    };
    return globals;
}

// The globals that hold resources, torn down by TearDownResources rather than copied.
constexpr const char* kResourceGlobals[] = {
    "g_Input", "g_D3D",      "g_Screen",   "g_Window",      "g_Timer",     "g_Menu",      "g_World",
    "g_Game",  "g_Interface", "pLog",       "pMusic",     "pMusicData",    "pDirectInput", "pKeyboard",  "pMouse",
    "pJoystick", "pSystemFont", "pSpriteVB", "pViewportVB", "pd3dDevice",  "pD3D",        "hMainWnd",
};

// Both are empty until SnapshotPristineState runs. Restoring before that would unset the whole
// environment, because no variable would be found among the kept ones.
std::filesystem::path startFolder;
std::vector<std::pair<std::string, std::string>> startEnvironment;

std::vector<std::pair<std::string, std::string>> Environment() {
    std::vector<std::pair<std::string, std::string>> variables;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        const std::string text(*entry);
        // Splits at the first equals sign, so a value may hold more of them: "A=b=c" gives the
        // name "A" and the value "b=c". Entries without one are skipped.
        const auto equals = text.find('=');
        if (equals != std::string::npos) variables.emplace_back(text.substr(0, equals), text.substr(equals + 1));
    }
    return variables;
}

// The variables SDL and the game read (the drivers, headless, the font) as they were.
void RestoreEnvironment() {
    // Environment returns a copy, so unsetting variables inside the loop does not disturb the
    // walk. This pass removes what a test added.
    for (const auto& [name, value] : Environment())
        if (std::find_if(startEnvironment.begin(), startEnvironment.end(),
                         [&](const auto& kept) { return kept.first == name; }) == startEnvironment.end())
            unsetenv(name.c_str());
    // The second pass brings back what a test changed or removed; the last argument makes setenv
    // overwrite an existing value.
    for (const auto& [name, value] : startEnvironment) setenv(name.c_str(), value.c_str(), 1);
}

// Releases the pictures behind the table rows. A row may leave its set, texture or font null, so
// each is checked on its own. This must run while the drawing device still exists.
void ReleaseTableRows(std::span<const TableRows> tables) {
    for (const TableRows& table : tables) {
        for (const StripRow& row : table.rows) {
            if (row.set != nullptr) ReleaseTextureSet(*row.set);
            if (row.texture != nullptr) ReleaseTexture(*row.texture);
            if (row.font != nullptr) ReleaseTexture(row.font->texFont);
        }
    }
}

// In the order the program's teardown goes: what uses a resource before the resource.
void TearDownResources() {
    // What goes may still write files (a PackManager saves the player data): into a
    // folder of its own, not wherever the test left the working directory.
    std::error_code ec;
    // The error code keeps a failed change of folder from throwing here. Leaving the test's folder
    // first matters because that folder may already have been deleted.
    std::filesystem::current_path(startFolder, ec);
    // Lives to the end of this function, so files written by the destructors below land in it.
    const ScratchDir teardownFolder;

    // The game's objects may hold sounds and pictures.
    DestroySingletons();

    // Each entry points at the global that holds the effect. Deleting null does nothing, so
    // effects a test did not load need no check, and nulling the pointer lets the next teardown
    // pass over it again.
    for (const SoundFile& file : kSoundFiles) {
        delete *file.global;
        *file.global = nullptr;
    }
    // Comes after the effects, because deleting the music closes the device they belong to.
    delete pMusic;  // closes the sound device
    pMusic = nullptr;
    platform::CloseAudio();  // opened by a test without a music object
    // Freed after the music object and the device, so neither can still be reading from it.
    pMusicData.reset();

    // The singletons that draw with these pictures are gone by now, and pd3dDevice is still there
    // for the release.
    ReleaseTableRows(CommonTableRows());
    ReleaseTableRows(ProjectileTableRows());
    ReleaseTableRows(BonusTableRows());
    // The monster tables are kept per kind, so they are gathered with the same loop that
    // LoadShippedRecords uses to fill them.
    for (int k = 0; k < MonsterKind::Count; ++k) ReleaseTableRows(MonsterKindTableRows(k));
    ReleaseLoadingScreens();

    // The joystick, mouse and keyboard go before pDirectInput, the object they were made from.
    pJoystick.reset();
    pMouse.reset();
    pKeyboard.reset();
    pDirectInput.reset();
    // From here on the test input is undone: first the script that feeds it, then the switch to
    // real input, then what the test devices still remember. Without the later calls, held keys or
    // an attached joystick would show up in the next test that turns test input on.
    platform::StopInputScript();
    platform::UseRealInput();
    platform::ClearTestKeys();
    platform::SetTestFocus(true);
    platform::AttachTestJoystick(false);
    platform::SetTestJoystick({});
    platform::FailTestDevices(false, false);

    // The font and the vertex buffers were made on the device, and the device by pD3D, so they are
    // released from the dependent end backwards. The window they draw to outlasts them.
    pSystemFont.reset();
    pSpriteVB.reset();
    pViewportVB.reset();
    pd3dDevice.reset();
    pD3D.reset();
    // A test may have made no window. Where there is one, it has to go before the windowing system
    // is shut down.
    if (hMainWnd != nullptr) platform::DestroyAppWindow(hMainWnd);
    hMainWnd = nullptr;
    platform::ShutdownWindowing();

    // The log goes this late so that the teardown steps above can still write to it.
    delete pLog;
    pLog = nullptr;

    platform::UseRealClock();
    // Observers may capture a fixture that has since been destroyed, so a call after this point
    // must not reach them.
    platform::SetMessageBoxObserver(nullptr);
    SetAssetRequestObserver(nullptr);
    CloseArchives();
    GameSrand(1);  // the sequence an unseeded program starts with
    // Comes after the sound and windowing shutdown, so those still close under the variables the
    // test ran with.
    RestoreEnvironment();
}

}  // namespace

// Call it at program start, before a test or other code creates resources: a pointer that is set
// at this moment would be saved, and later restores would put it back after its object was
// deleted.
void SnapshotPristineState() {
    startFolder = std::filesystem::current_path();
    startEnvironment = Environment();
    for (KeptGlobal& global : KeptGlobals()) global.snapshot();
}

void RestorePristineState() {
    // The order matters: restoring first would overwrite the sound pointers and texture tables
    // with their empty start values, and what they held could no longer be released.
    TearDownResources();
    for (KeptGlobal& global : KeptGlobals()) global.restore();
    // The teardown left the working directory elsewhere. Unlike the change of folder inside it,
    // this one throws when it fails, so the next test does not start in the wrong place.
    std::filesystem::current_path(startFolder);
    // Listings taken while the test's folder was current may not fit the start folder.
    platform::ForgetDirectoryListings();
}

// Joins the copied globals with those torn down by hand, so the result names what a restore
// covers. The second list is typed out separately and has to be kept in step with
// TearDownResources and DestroySingletons.
std::vector<std::string> PristineGlobalNames() {
    std::vector<std::string> names;
    for (const KeptGlobal& global : KeptGlobals()) names.emplace_back(global.name);
    for (const char* name : kResourceGlobals) names.emplace_back(name);
    return names;
}

}  // namespace test
