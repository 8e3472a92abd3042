#pragma once
// Sound effects and the music. A `Sound` is either one effect, a sample that can play
// several times at once, or the single music object, which plays one stream and can
// change its file. Every effect of the game is a global `Sound` pointer made by
// LoadSounds; the music object is `pMusic`.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/AssetLoader.h"
#include "platform/types.h"

// Sound files come from the resource archives first, then from disk.
class Sound : public AssetLoader {
public:
    Sound(std::string path, int maxPlays, bool isMusic);
    // The music object closes the whole sound device; an effect frees its sample.
    ~Sound();
    Sound(const Sound&) = delete;
    Sound& operator=(const Sound&) = delete;

    void Play(bool loop);
    void Stop();
    bool IsMusicPlaying();
    // Paused (with the window), not ended: false while playing or stopped.
    bool IsMusicPaused();
    void PauseMusic();

    // These act on every effect, whichever Sound they are called through.
    void StopAllSamples();
    void PauseAllSamples();
    void ResumeAllSamples();

    void ChangeMusic(std::string path, bool loop);
    void SetMusicVolume(unsigned volume);
    void SetSoundVolume(int volume);

    bool bIsMusic = false;  // this is the music object
    int nMaxPlays = 1;      // simultaneous plays of an effect, 1 to 10
    DWORD hSample = 0;      // the effect's sample (0 when its file is missing)
    int nIndex = 0;         // walks the channel lists

private:
    // The music stream of the file: from the archive's bytes, kept in pMusicData for
    // as long as the stream plays them, or else from disk. 0 when it does not load.
    DWORD CreateMusicStream(const std::string& path);
    // Drops the channels that are no longer playing or paused from PlayingChannels.
    void PruneChannels();
};

// The stream of the current music (0 when none).
extern DWORD hMusicStream;
// The music file's bytes when they came from an archive; the stream plays from them,
// so they live until the music changes.
extern std::unique_ptr<std::uint8_t[]> pMusicData;
// Set once the sound device is open; while clear, Play and ChangeMusic do nothing.
extern bool bSoundReady;
// Every loaded sample, and the channels started by effect plays (each at most once).
extern std::vector<DWORD> SampleHandles;
extern std::vector<DWORD> PlayingChannels;

// The music object, made first at start-up.
extern Sound* pMusic;

// Makes the 70 effects below, each playing at most 4 times at once. A missing file
// leaves its effect silent.
void LoadSounds();

extern Sound* sndHero_Throw;
extern Sound* sndHero_Jump;
extern Sound* sndHero_Kick;
extern Sound* sndHero_Death;
extern Sound* sndHero_Appear;
extern Sound* sndHero_Fly;
extern Sound* sndHero_FlyOff;
extern Sound* sndHero_Happy;
extern Sound* sndBigSnowball_Collide_M;
extern Sound* sndBigSnowball_Collide1;
extern Sound* sndBigSnowball_Collide2;
extern Sound* sndBigSnowball_Collide3;
extern Sound* sndBigSnowball_Collide4;
extern Sound* sndBigSnowball_Explode;
extern Sound* sndGetScoreBonus1;
extern Sound* sndGetScoreBonus2;
extern Sound* sndGetScoreBonus3;
extern Sound* sndGetScoreBonus4;
extern Sound* sndGetLifeBonus;
extern Sound* sndGetPowerUpBonus;
extern Sound* sndGetSpeedUpBonus;
extern Sound* sndGetRangeUpBonus;
extern Sound* sndGetHelicopterBonus;
extern Sound* sndBonusBox_Fall;
extern Sound* sndBonusBox_Landing;
extern Sound* sndBonusBox_Explode;
extern Sound* sndBonusBag_Explode;
extern Sound* sndBonusPack_Explode;
extern Sound* sndGreen_Fire;
extern Sound* sndTornado_Fire;
extern Sound* sndTornadoBullet_Explode;
extern Sound* sndBomberBomb_Explode;
extern Sound* sndTusk_Collide;
extern Sound* sndBossLevelStart;
extern Sound* sndBoss_Freeze;
extern Sound* sndBoss_Explode;
extern Sound* sndBossLevelCompleted;
extern Sound* sndBomb_Explode;
extern Sound* sndBoss_Fire;
extern Sound* sndBoss_Hit;
extern Sound* sndBoss_Jump;
extern Sound* sndBoss_Landing;
extern Sound* sndBoss_Bubbleball;
extern Sound* sndBossBag_JumpFire;
extern Sound* sndBossTeapot_LidOpen;
extern Sound* sndBossTeapot_LidClose;
extern Sound* sndBossBalloon_BasketOpen;
extern Sound* sndBossBalloon_BasketClose;
extern Sound* sndBossMask_Collide;
extern Sound* sndClock_Appear;
extern Sound* sndClock_Wait;
extern Sound* sndClock_Boom;
extern Sound* sndHints_Appear;
extern Sound* sndHints_Explode;
extern Sound* sndFireball_Explode;
extern Sound* sndBubbleball_Explode;
extern Sound* sndFrozen_Explode;
extern Sound* sndSnowball_Explode;
extern Sound* sndGreatKick;
extern Sound* sndLevelCompleted;
extern Sound* sndGameOver;
extern Sound* sndEsc;
extern Sound* sndCheat;

extern Sound* sndActivateButton;
extern Sound* sndClickButton;
extern Sound* sndClickArrow;
extern Sound* sndSwitchScreen[3];
extern Sound* sndError;

// The effect files in the order LoadSounds makes them, with the global of each.
struct SoundFile {
    const char* path;
    Sound** global;
};
extern const SoundFile kSoundFiles[70];
