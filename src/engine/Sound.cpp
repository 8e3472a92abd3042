/*
 * Plays the game's effects and its one music stream through the platform audio layer. The
 * constructor opens the device and then takes one of two paths: the music object fills the shared
 * stream and its byte buffer, while an effect loads its own sample and records the handle. Effect
 * plays note their channels in a shared list, which pausing and resuming walk; stopping goes by
 * the sample handles instead. The effect pointers stay null until LoadSounds fills them from the
 * table, so it has to run before any of them is played.
 */
#include "engine/Sound.h"

#include <algorithm>

#include "engine/GameState.h"
#include "platform/audio.h"

DWORD hMusicStream = 0;
std::unique_ptr<std::uint8_t[]> pMusicData;
bool bSoundReady = false;
std::vector<DWORD> SampleHandles;
std::vector<DWORD> PlayingChannels;
Sound* pMusic = nullptr;

namespace {

// The constructor forces an effect's play count into this range, so 0 becomes 1 and 25 becomes 10.
constexpr int kMinPlays = 1;
constexpr int kMaxPlays = 10;
// Unsigned to match SetMusicVolume's argument; SetSoundVolume casts it back to int, because there
// a negative value must compare as negative.
constexpr unsigned kMaxVolume = 100;

}  // namespace

// Without a device the constructor leaves early: hSample keeps 0, nMaxPlays keeps 1, and nothing
// is added to SampleHandles.
Sound::Sound(std::string path, int maxPlays, bool isMusic) : bIsMusic(isMusic) {
    // The device opens with the first Sound made. Whether the music file was there
    // does not matter: the effects load and play whenever the device is open.
    if (!platform::OpenAudio()) return;  // no device: this Sound stays silent
    // Set before any file is loaded, so a missing file does not turn sound off; Play and
    // ChangeMusic test this flag, not the handles.
    bSoundReady = true;

    if (bIsMusic) {
        // The stream and its bytes are globals, so a second music object would take over the first
        // one's stream. The old stream is freed before the buffer it may be reading from.
        platform::FreeStream(hMusicStream);
        hMusicStream = 0;
        pMusicData.reset();
        hMusicStream = CreateMusicStream(path);
        return;
    }

    nMaxPlays = std::clamp(maxPlays, kMinPlays, kMaxPlays);
    // Filled in by LoadFromArchive, and used only when that call returned bytes.
    DWORD size = 0;
    // The sound library decodes the sample while start-up goes on; the first play waits
    // for it if it must.
    if (const auto bytes = LoadFromArchive(path, &size))
        hSample = platform::LoadSampleInBackground({bytes.get(), bytes.get() + size}, nMaxPlays);
    else
        hSample = platform::LoadSampleFileInBackground(path, nMaxPlays);
    // The handle is listed whether or not the load succeeded, so StopAllSamples may also pass on a
    // 0.
    SampleHandles.push_back(hSample);
}

// Expects the old stream to be freed already, since assigning pMusicData releases the previous
// bytes. Both callers, the constructor and ChangeMusic, do that first.
DWORD Sound::CreateMusicStream(const std::string& path) {
    DWORD size = 0;
    pMusicData = LoadFromArchive(path, &size);
    // Disk is tried only when the archives have no such file. Archive bytes that do not make a
    // stream give 0, with no second attempt from disk.
    if (!pMusicData) return platform::CreateStreamFromFile(path);
    const DWORD stream = platform::CreateStreamFromMemory(pMusicData.get(), size);
    // With no stream to read them the bytes are dropped, so pMusicData holds data only while a
    // memory stream depends on it.
    if (stream == 0) pMusicData.reset();
    return stream;
}

Sound::~Sound() {
    if (bIsMusic) {
        // The device closes before the buffer is released, because a memory stream plays straight
        // from pMusicData.
        platform::CloseAudio();
        hMusicStream = 0;
        pMusicData.reset();
    } else {
        platform::FreeSample(hSample);
    }
}

// For music, loop goes to the shared stream and no channel is recorded; for an effect, each call
// starts a play of the sample and its channel is remembered for pausing.
void Sound::Play(bool loop) {
    if (!bSoundReady) return;
    if (bIsMusic) {
        // Passing the stored volumes through their setters corrects out-of-range values and
        // applies the music level to the stream, which may have been created since the volume was
        // last set.
        SetMusicVolume(static_cast<unsigned>(nMusicVolume));
        SetSoundVolume(nSoundVolume);
        // A paused stream resumes where it was, keeping its loop: getting the focus
        // back in the menu must not turn the menu music's loop off.
        platform::PlayStream(hMusicStream, loop);
        return;
    }
    // Channel 0 means there is nothing to record. A handle already in the list is not added again,
    // so pausing and resuming touch each channel once.
    const DWORD channel = platform::PlaySample(hSample, nSoundVolume, loop);
    if (channel != 0 && std::find(PlayingChannels.begin(), PlayingChannels.end(), channel) == PlayingChannels.end())
        PlayingChannels.push_back(channel);
}

// An effect is stopped by its sample, not by a single channel. The entries in PlayingChannels stay
// until the next prune.
void Sound::Stop() {
    if (bIsMusic) platform::StopStream(hMusicStream);
    else platform::StopSample(hSample);
}

// Asks about the shared stream, so the answer is the same through an effect as through the music
// object.
bool Sound::IsMusicPlaying() { return platform::GetStreamState(hMusicStream) == platform::ChannelState::Playing; }

bool Sound::IsMusicPaused() { return platform::GetStreamState(hMusicStream) == platform::ChannelState::Paused; }

// Called on an effect this does nothing; effects are paused together by PauseAllSamples.
void Sound::PauseMusic() {
    if (bIsMusic) platform::PauseStream(hMusicStream);
}

void Sound::PruneChannels() {
    // Runs backwards because erase moves later entries down. With three channels and the middle
    // one stopped, erasing index 1 brings the last one to index 1, which has already been checked;
    // a forward walk would skip it.
    for (nIndex = static_cast<int>(PlayingChannels.size()) - 1; nIndex >= 0; --nIndex) {
        if (platform::GetChannelState(PlayingChannels[nIndex]) == platform::ChannelState::Stopped)
            PlayingChannels.erase(PlayingChannels.begin() + nIndex);
    }
}

// Walks the samples rather than the channels, so a play that was not recorded is reached as well.
// The music stream is in neither list and carries on.
void Sound::StopAllSamples() {
    PruneChannels();
    for (nIndex = 0; nIndex < static_cast<int>(SampleHandles.size()); ++nIndex)
        platform::StopSample(SampleHandles[nIndex]);
}

// Pruning first keeps ended channels from being paused. Paused channels survive the prune, so
// calling this twice does not lose them.
void Sound::PauseAllSamples() {
    PruneChannels();
    for (nIndex = 0; nIndex < static_cast<int>(PlayingChannels.size()); ++nIndex)
        platform::PauseChannel(PlayingChannels[nIndex]);
}

// Goes through the list as PauseAllSamples left it, plus channels started since then, without
// pruning.
void Sound::ResumeAllSamples() {
    for (nIndex = 0; nIndex < static_cast<int>(PlayingChannels.size()); ++nIndex)
        platform::ResumeChannel(PlayingChannels[nIndex]);
}

// Replaces the current music and starts the new file. The old music is gone before the new one is
// tried, so a file that fails to load leaves silence. Through an effect, or with no device,
// nothing changes.
void Sound::ChangeMusic(std::string path, bool loop) {
    if (!bIsMusic || !bSoundReady) return;
    // The stream goes before the bytes it plays from.
    platform::FreeStream(hMusicStream);
    // Cleared before loading, so the freed handle cannot be used again if creating the new stream
    // fails.
    hMusicStream = 0;
    pMusicData.reset();
    hMusicStream = CreateMusicStream(path);
    if (hMusicStream == 0) return;
    SetMusicVolume(static_cast<unsigned>(nMusicVolume));
    Play(loop);
}

// Stores the level even when no stream exists; Play applies it again later.
void Sound::SetMusicVolume(unsigned volume) {
    // Unsigned, so a negative volume is above 100 too.
    if (volume > kMaxVolume) volume = kMaxVolume;
    nMusicVolume = static_cast<int>(volume);
    platform::SetStreamVolume(hMusicStream, nMusicVolume);
}

// Out-of-range values go to full volume, not to the nearest end: both -5 and 150 become 100. The
// new level reaches an effect at its next Play, since nothing here touches channels already
// playing.
void Sound::SetSoundVolume(int volume) {
    if (volume < 0 || volume > static_cast<int>(kMaxVolume)) volume = kMaxVolume;
    nSoundVolume = volume;
}

// --- The effects -------------------------------------------------------------------

Sound* sndHero_Throw = nullptr;
// These stay null until LoadSounds runs, and each must have its row in kSoundFiles or it remains
// null.
Sound* sndHero_Jump = nullptr;
Sound* sndHero_Kick = nullptr;
Sound* sndHero_Death = nullptr;
Sound* sndHero_Appear = nullptr;
Sound* sndHero_Fly = nullptr;
Sound* sndHero_FlyOff = nullptr;
Sound* sndHero_Happy = nullptr;
Sound* sndBigSnowball_Collide_M = nullptr;
Sound* sndBigSnowball_Collide1 = nullptr;
Sound* sndBigSnowball_Collide2 = nullptr;
Sound* sndBigSnowball_Collide3 = nullptr;
Sound* sndBigSnowball_Collide4 = nullptr;
Sound* sndBigSnowball_Explode = nullptr;
Sound* sndGetScoreBonus1 = nullptr;
Sound* sndGetScoreBonus2 = nullptr;
Sound* sndGetScoreBonus3 = nullptr;
Sound* sndGetScoreBonus4 = nullptr;
Sound* sndGetLifeBonus = nullptr;
Sound* sndGetPowerUpBonus = nullptr;
Sound* sndGetSpeedUpBonus = nullptr;
Sound* sndGetRangeUpBonus = nullptr;
Sound* sndGetHelicopterBonus = nullptr;
Sound* sndBonusBox_Fall = nullptr;
Sound* sndBonusBox_Landing = nullptr;
Sound* sndBonusBox_Explode = nullptr;
Sound* sndBonusBag_Explode = nullptr;
Sound* sndBonusPack_Explode = nullptr;
Sound* sndGreen_Fire = nullptr;
Sound* sndTornado_Fire = nullptr;
Sound* sndTornadoBullet_Explode = nullptr;
Sound* sndBomberBomb_Explode = nullptr;
Sound* sndTusk_Collide = nullptr;
Sound* sndBossLevelStart = nullptr;
Sound* sndBoss_Freeze = nullptr;
Sound* sndBoss_Explode = nullptr;
Sound* sndBossLevelCompleted = nullptr;
Sound* sndBomb_Explode = nullptr;
Sound* sndBoss_Fire = nullptr;
Sound* sndBoss_Hit = nullptr;
Sound* sndBoss_Jump = nullptr;
Sound* sndBoss_Landing = nullptr;
Sound* sndBoss_Bubbleball = nullptr;
Sound* sndBossBag_JumpFire = nullptr;
Sound* sndBossTeapot_LidOpen = nullptr;
Sound* sndBossTeapot_LidClose = nullptr;
Sound* sndBossBalloon_BasketOpen = nullptr;
Sound* sndBossBalloon_BasketClose = nullptr;
Sound* sndBossMask_Collide = nullptr;
Sound* sndClock_Appear = nullptr;
Sound* sndClock_Wait = nullptr;
Sound* sndClock_Boom = nullptr;
Sound* sndHints_Appear = nullptr;
Sound* sndHints_Explode = nullptr;
Sound* sndFireball_Explode = nullptr;
Sound* sndBubbleball_Explode = nullptr;
Sound* sndFrozen_Explode = nullptr;
Sound* sndSnowball_Explode = nullptr;
Sound* sndGreatKick = nullptr;
Sound* sndLevelCompleted = nullptr;
Sound* sndGameOver = nullptr;
Sound* sndEsc = nullptr;
Sound* sndCheat = nullptr;

// The menu's effects are loaded by the same table and follow the game's.
Sound* sndActivateButton = nullptr;
Sound* sndClickButton = nullptr;
Sound* sndClickArrow = nullptr;
// Filled from three separate rows: index 0 takes SwitchScreen1.ogg and index 2 takes
// SwitchScreen3.ogg.
Sound* sndSwitchScreen[3] = {};
Sound* sndError = nullptr;

// The size must match the rows. An extra row does not compile, but a missing one leaves a null
// path and a null global that LoadSounds would write through. Change the size here and in the
// header together.
const SoundFile kSoundFiles[70] = {
    {"Data\\Sounds\\Game\\Hero_Throw.ogg", &sndHero_Throw},
    {"Data\\Sounds\\Game\\Hero_Jump.ogg", &sndHero_Jump},
    {"Data\\Sounds\\Game\\Hero_Kick.ogg", &sndHero_Kick},
    {"Data\\Sounds\\Game\\Hero_Death.ogg", &sndHero_Death},
    {"Data\\Sounds\\Game\\Hero_Appear.ogg", &sndHero_Appear},
    {"Data\\Sounds\\Game\\Hero_Fly.ogg", &sndHero_Fly},
    {"Data\\Sounds\\Game\\Hero_FlyOff.ogg", &sndHero_FlyOff},
    {"Data\\Sounds\\Game\\Hero_Happy.ogg", &sndHero_Happy},
    {"Data\\Sounds\\Game\\BigSnowball_Collide_M.ogg", &sndBigSnowball_Collide_M},
    {"Data\\Sounds\\Game\\BigSnowball_Collide1.ogg", &sndBigSnowball_Collide1},
    {"Data\\Sounds\\Game\\BigSnowball_Collide2.ogg", &sndBigSnowball_Collide2},
    {"Data\\Sounds\\Game\\BigSnowball_Collide3.ogg", &sndBigSnowball_Collide3},
    {"Data\\Sounds\\Game\\BigSnowball_Collide4.ogg", &sndBigSnowball_Collide4},
    {"Data\\Sounds\\Game\\BigSnowball_Explode.ogg", &sndBigSnowball_Explode},
    {"Data\\Sounds\\Game\\GetScoreBonus1.ogg", &sndGetScoreBonus1},
    {"Data\\Sounds\\Game\\GetScoreBonus2.ogg", &sndGetScoreBonus2},
    {"Data\\Sounds\\Game\\GetScoreBonus3.ogg", &sndGetScoreBonus3},
    {"Data\\Sounds\\Game\\GetScoreBonus4.ogg", &sndGetScoreBonus4},
    {"Data\\Sounds\\Game\\GetLifeBonus.ogg", &sndGetLifeBonus},
    {"Data\\Sounds\\Game\\GetPowerUpBonus.ogg", &sndGetPowerUpBonus},
    {"Data\\Sounds\\Game\\GetSpeedUpBonus.ogg", &sndGetSpeedUpBonus},
    {"Data\\Sounds\\Game\\GetRangeUpBonus.ogg", &sndGetRangeUpBonus},
    {"Data\\Sounds\\Game\\GetHelicopterBonus.ogg", &sndGetHelicopterBonus},
    {"Data\\Sounds\\Game\\BonusBox_Fall.ogg", &sndBonusBox_Fall},
    {"Data\\Sounds\\Game\\BonusBox_Landing.ogg", &sndBonusBox_Landing},
    {"Data\\Sounds\\Game\\BonusBox_Explode.ogg", &sndBonusBox_Explode},
    {"Data\\Sounds\\Game\\BonusBag_Explode.ogg", &sndBonusBag_Explode},
    {"Data\\Sounds\\Game\\BonusPack_Explode.ogg", &sndBonusPack_Explode},
    {"Data\\Sounds\\Game\\Green_Fire.ogg", &sndGreen_Fire},
    {"Data\\Sounds\\Game\\Tornado_Fire.ogg", &sndTornado_Fire},
    {"Data\\Sounds\\Game\\TornadoBullet_Explode.ogg", &sndTornadoBullet_Explode},
    {"Data\\Sounds\\Game\\BomberBomb_Explode.ogg", &sndBomberBomb_Explode},
    {"Data\\Sounds\\Game\\Tusk_Collide.ogg", &sndTusk_Collide},
    {"Data\\Sounds\\Game\\BossLevelStart.ogg", &sndBossLevelStart},
    {"Data\\Sounds\\Game\\Boss_Freeze.ogg", &sndBoss_Freeze},
    {"Data\\Sounds\\Game\\Boss_Explode.ogg", &sndBoss_Explode},
    {"Data\\Sounds\\Game\\BossLevelCompleted.ogg", &sndBossLevelCompleted},
    {"Data\\Sounds\\Game\\Bomb_Explode.ogg", &sndBomb_Explode},
    {"Data\\Sounds\\Game\\Boss_Fire.ogg", &sndBoss_Fire},
    {"Data\\Sounds\\Game\\Boss_Hit.ogg", &sndBoss_Hit},
    {"Data\\Sounds\\Game\\Boss_Jump.ogg", &sndBoss_Jump},
    {"Data\\Sounds\\Game\\Boss_Landing.ogg", &sndBoss_Landing},
    {"Data\\Sounds\\Game\\Boss_Bubbleball.ogg", &sndBoss_Bubbleball},
    {"Data\\Sounds\\Game\\BossBag_JumpFire.ogg", &sndBossBag_JumpFire},
    {"Data\\Sounds\\Game\\BossTeapot_LidOpen.ogg", &sndBossTeapot_LidOpen},
    {"Data\\Sounds\\Game\\BossTeapot_LidClose.ogg", &sndBossTeapot_LidClose},
    {"Data\\Sounds\\Game\\BossBalloon_BasketOpen.ogg", &sndBossBalloon_BasketOpen},
    {"Data\\Sounds\\Game\\BossBalloon_BasketClose.ogg", &sndBossBalloon_BasketClose},
    {"Data\\Sounds\\Game\\BossMask_Collide.ogg", &sndBossMask_Collide},
    {"Data\\Sounds\\Game\\Clock_Appear.ogg", &sndClock_Appear},
    {"Data\\Sounds\\Game\\Clock_Wait.ogg", &sndClock_Wait},
    {"Data\\Sounds\\Game\\Clock_Boom.ogg", &sndClock_Boom},
    {"Data\\Sounds\\Game\\Hints_Appear.ogg", &sndHints_Appear},
    {"Data\\Sounds\\Game\\Hints_Explode.ogg", &sndHints_Explode},
    {"Data\\Sounds\\Game\\Fireball_Explode.ogg", &sndFireball_Explode},
    {"Data\\Sounds\\Game\\Bubbleball_Explode.ogg", &sndBubbleball_Explode},
    {"Data\\Sounds\\Game\\Frozen_Explode.ogg", &sndFrozen_Explode},
    {"Data\\Sounds\\Game\\Snowball_Explode.ogg", &sndSnowball_Explode},
    {"Data\\Sounds\\Game\\GreatKick.ogg", &sndGreatKick},
    {"Data\\Sounds\\Game\\LevelCompleted.ogg", &sndLevelCompleted},
    {"Data\\Sounds\\Game\\GameOver.ogg", &sndGameOver},
    {"Data\\Sounds\\Game\\Esc.ogg", &sndEsc},
    {"Data\\Sounds\\Game\\Cheat.ogg", &sndCheat},
    {"Data\\Sounds\\Menu\\ActivateButton.ogg", &sndActivateButton},
    {"Data\\Sounds\\Menu\\ClickButton.ogg", &sndClickButton},
    {"Data\\Sounds\\Menu\\ClickArrow.ogg", &sndClickArrow},
    {"Data\\Sounds\\Menu\\SwitchScreen1.ogg", &sndSwitchScreen[0]},
    {"Data\\Sounds\\Menu\\SwitchScreen2.ogg", &sndSwitchScreen[1]},
    {"Data\\Sounds\\Menu\\SwitchScreen3.ogg", &sndSwitchScreen[2]},
    {"Data\\Sounds\\Menu\\Error.ogg", &sndError},
};

// Each object is stored through the row's global pointer, even if its file is missing, so callers
// need no null check after this has run.
void LoadSounds() {
    // Also sizes the channel list below: 70 files times 4 plays reserves room for 280 channels.
    constexpr int kEffectMaxPlays = 4;
    for (const SoundFile& file : kSoundFiles) *file.global = new Sound(file.path, kEffectMaxPlays, false);
    // Every play the effects can have at once, so that playing one never grows the list.
    PlayingChannels.reserve(std::size(kSoundFiles) * kEffectMaxPlays);
}
