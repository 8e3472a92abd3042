#include "platform/audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/dialog.h"
#include "platform/paths.h"

namespace platform {
namespace {

constexpr int kFrequency = 44100;
constexpr int kOutputChannels = 2;
constexpr int kBufferFrames = 1024;
// More than the game ever has sounding at once; past that the oldest play is cut.
constexpr int kMixerChannels = 64;

// One of the plays a sample may have at once. Its handle stays the same from play to
// play; `play` numbers its latest play among every play ever started.
struct PlaySlot {
    ChannelHandle handle = 0;
    int channel = -1;
    std::uint64_t play = 0;
};

struct Sample {
    Mix_Chunk* chunk = nullptr;
    std::vector<PlaySlot> slots;
};

struct Device {
    bool open = false;
    std::uint64_t lastPlay = 0;
    std::map<SampleHandle, Sample> samples;
    std::unordered_map<ChannelHandle, SampleHandle> slotSamples;
    // The play each mixer channel was last given: a slot whose play is no longer its
    // channel's has been cut by a later play.
    std::vector<std::uint64_t> channelPlays;
    std::map<StreamHandle, Mix_Music*> streams;
    StreamHandle current = 0;  // the stream last started in the mixer
    bool paused = false;       // the mixer's music is paused (it still counts as playing there)
    bool looping = false;      // the mixer plays the current stream over and over
};

Device& TheDevice() {
    static Device device;
    return device;
}

// Handles are never reused, not even after the device was closed and opened again.
DWORD NewHandle() {
    static DWORD last = 0;
    return ++last;
}

bool IsActive(const PlaySlot& slot) {
    const Device& d = TheDevice();
    return slot.channel >= 0 && d.channelPlays[slot.channel] == slot.play && Mix_Playing(slot.channel) != 0;
}

PlaySlot* FindSlot(ChannelHandle channel) {
    Device& d = TheDevice();
    const auto owner = d.slotSamples.find(channel);
    if (owner == d.slotSamples.end()) return nullptr;
    for (PlaySlot& slot : d.samples.at(owner->second).slots)
        if (slot.handle == channel) return &slot;
    return nullptr;
}

// A mixer channel for a new play: a silent one, else the one whose play is oldest.
int ChannelForNewPlay() {
    Device& d = TheDevice();
    for (int i = 0; i < kMixerChannels; ++i)
        if (Mix_Playing(i) == 0) return i;
    const auto oldest = std::min_element(d.channelPlays.begin(), d.channelPlays.end());
    const int channel = static_cast<int>(oldest - d.channelPlays.begin());
    Mix_HaltChannel(channel);
    return channel;
}

SampleHandle AddSample(Mix_Chunk* chunk, int maxPlays) {
    if (chunk == nullptr) return 0;
    Device& d = TheDevice();
    const SampleHandle handle = NewHandle();
    Sample& sample = d.samples[handle];
    sample.chunk = chunk;
    sample.slots.resize(static_cast<size_t>(std::max(1, maxPlays)));
    for (PlaySlot& slot : sample.slots) {
        slot.handle = NewHandle();
        d.slotSamples[slot.handle] = handle;
    }
    return handle;
}

StreamHandle AddStream(Mix_Music* music) {
    if (music == nullptr) return 0;
    const StreamHandle handle = NewHandle();
    TheDevice().streams[handle] = music;
    return handle;
}

Mix_Music* FindStream(StreamHandle stream) {
    Device& d = TheDevice();
    const auto it = d.streams.find(stream);
    return it == d.streams.end() ? nullptr : it->second;
}

SDL_RWops* ReadOnlyMemory(const void* data, std::size_t size) {
    if (data == nullptr || size == 0 || size > static_cast<std::size_t>(INT_MAX)) return nullptr;
    return SDL_RWFromConstMem(data, static_cast<int>(size));
}

}  // namespace

bool OpenAudio() {
    Device& d = TheDevice();
    if (d.open) return true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        DebugOutput(std::string("audio: no sound device: ") + SDL_GetError());
        return false;
    }
    Mix_Init(MIX_INIT_OGG);
    // No changes allowed: the mixer converts for the device, so samples are always
    // 44100 Hz stereo here.
    if (Mix_OpenAudioDevice(kFrequency, MIX_DEFAULT_FORMAT, kOutputChannels, kBufferFrames, nullptr, 0) != 0) {
        DebugOutput(std::string("audio: the sound device does not open: ") + Mix_GetError());
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Mix_AllocateChannels(kMixerChannels);
    d.channelPlays.assign(kMixerChannels, 0);
    d.open = true;
    return true;
}

bool IsAudioOpen() { return TheDevice().open; }

void CloseAudio() {
    Device& d = TheDevice();
    if (!d.open) return;
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    for (auto& [handle, sample] : d.samples) Mix_FreeChunk(sample.chunk);
    for (auto& [handle, music] : d.streams) Mix_FreeMusic(music);
    d = Device{};
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

SampleHandle LoadSample(const void* data, std::size_t size, int maxPlays) {
    if (!IsAudioOpen()) return 0;
    SDL_RWops* bytes = ReadOnlyMemory(data, size);
    if (bytes == nullptr) return 0;
    return AddSample(Mix_LoadWAV_RW(bytes, 1), maxPlays);
}

SampleHandle LoadSampleFile(std::string_view gamePath, int maxPlays) {
    // Only a regular file: a pipe in its place would keep the open waiting.
    if (!IsAudioOpen() || !FileExists(gamePath)) return 0;
    SDL_RWops* file = SDL_RWFromFile(ResolvePath(gamePath).c_str(), "rb");
    if (file == nullptr) return 0;
    return AddSample(Mix_LoadWAV_RW(file, 1), maxPlays);
}

void FreeSample(SampleHandle sample) {
    Device& d = TheDevice();
    const auto it = d.samples.find(sample);
    if (it == d.samples.end()) return;
    StopSample(sample);
    Mix_FreeChunk(it->second.chunk);
    for (const PlaySlot& slot : it->second.slots) d.slotSamples.erase(slot.handle);
    d.samples.erase(it);
}

DWORD SampleFrames(SampleHandle sample) {
    Device& d = TheDevice();
    const auto it = d.samples.find(sample);
    if (it == d.samples.end()) return 0;
    int frequency = 0;
    Uint16 format = 0;
    int channels = 0;
    if (Mix_QuerySpec(&frequency, &format, &channels) == 0 || channels <= 0) return 0;
    const DWORD frameBytes = static_cast<DWORD>(SDL_AUDIO_BITSIZE(format) / 8 * channels);
    return it->second.chunk->alen / frameBytes;
}

ChannelHandle PlaySample(SampleHandle sample, int volume, bool loop) {
    Device& d = TheDevice();
    const auto it = d.samples.find(sample);
    if (!d.open || it == d.samples.end()) return 0;
    Sample& s = it->second;

    PlaySlot* slot = nullptr;
    for (PlaySlot& candidate : s.slots) {
        if (!IsActive(candidate)) {
            slot = &candidate;
            break;
        }
    }
    int channel = -1;
    if (slot == nullptr) {
        // Every play is busy: the one started first has run longest and is cut.
        slot = &*std::min_element(s.slots.begin(), s.slots.end(),
                                  [](const PlaySlot& a, const PlaySlot& b) { return a.play < b.play; });
        channel = slot->channel;
        Mix_HaltChannel(channel);
    } else {
        channel = ChannelForNewPlay();
    }

    // The volume goes on the channel before the play starts, so no buffer is mixed
    // at the volume of the channel's previous play.
    Mix_Volume(channel, MixerVolume(volume));
    if (Mix_PlayChannel(channel, s.chunk, loop ? -1 : 0) < 0) return 0;
    slot->channel = channel;
    slot->play = ++d.lastPlay;
    d.channelPlays[channel] = slot->play;
    return slot->handle;
}

void StopSample(SampleHandle sample) {
    Device& d = TheDevice();
    const auto it = d.samples.find(sample);
    if (it == d.samples.end()) return;
    for (PlaySlot& slot : it->second.slots) {
        if (IsActive(slot)) Mix_HaltChannel(slot.channel);
        slot.channel = -1;
    }
}

ChannelState GetChannelState(ChannelHandle channel) {
    const PlaySlot* slot = FindSlot(channel);
    if (slot == nullptr || !IsActive(*slot)) return ChannelState::Stopped;
    return Mix_Paused(slot->channel) != 0 ? ChannelState::Paused : ChannelState::Playing;
}

void PauseChannel(ChannelHandle channel) {
    const PlaySlot* slot = FindSlot(channel);
    if (slot != nullptr && IsActive(*slot)) Mix_Pause(slot->channel);
}

void ResumeChannel(ChannelHandle channel) {
    const PlaySlot* slot = FindSlot(channel);
    if (slot != nullptr && IsActive(*slot)) Mix_Resume(slot->channel);
}

StreamHandle CreateStreamFromMemory(const void* data, std::size_t size) {
    if (!IsAudioOpen()) return 0;
    SDL_RWops* bytes = ReadOnlyMemory(data, size);
    if (bytes == nullptr) return 0;
    return AddStream(Mix_LoadMUS_RW(bytes, 1));
}

StreamHandle CreateStreamFromFile(std::string_view gamePath) {
    if (!IsAudioOpen() || !FileExists(gamePath)) return 0;
    // Opened as bytes, so the decoder is chosen by content rather than by the name.
    SDL_RWops* file = SDL_RWFromFile(ResolvePath(gamePath).c_str(), "rb");
    if (file == nullptr) return 0;
    return AddStream(Mix_LoadMUS_RW(file, 1));
}

void FreeStream(StreamHandle stream) {
    Device& d = TheDevice();
    const auto it = d.streams.find(stream);
    if (it == d.streams.end()) return;
    if (stream == d.current) {
        Mix_HaltMusic();
        d.current = 0;
        d.paused = false;
    }
    Mix_FreeMusic(it->second);
    d.streams.erase(it);
}

void PlayStream(StreamHandle stream, bool loop) {
    Device& d = TheDevice();
    Mix_Music* music = FindStream(stream);
    if (music == nullptr) return;
    if (stream == d.current && Mix_PlayingMusic() != 0) {
        if (d.paused) Mix_ResumeMusic();
        d.paused = false;
        // A stream that plays once goes on looping from where it is when a play asks for
        // the loop; the mixer cannot change the loop of playing music, so it starts again
        // at that place.
        if (loop && !d.looping) {
            const double position = Mix_GetMusicPosition(music);
            if (Mix_PlayMusic(music, -1) != 0) return;
            d.looping = true;
            if (position > 0.0) Mix_SetMusicPosition(position);
        }
        return;
    }
    if (Mix_PlayMusic(music, loop ? -1 : 0) != 0) return;
    d.current = stream;
    d.paused = false;
    d.looping = loop;
}

void StopStream(StreamHandle stream) {
    Device& d = TheDevice();
    if (stream == 0 || stream != d.current) return;
    Mix_HaltMusic();
    d.paused = false;
}

void PauseStream(StreamHandle stream) {
    Device& d = TheDevice();
    if (stream == 0 || stream != d.current || d.paused || Mix_PlayingMusic() == 0) return;
    Mix_PauseMusic();
    d.paused = true;
}

ChannelState GetStreamState(StreamHandle stream) {
    const Device& d = TheDevice();
    if (stream == 0 || stream != d.current || Mix_PlayingMusic() == 0) return ChannelState::Stopped;
    return d.paused ? ChannelState::Paused : ChannelState::Playing;
}

void SetStreamVolume(StreamHandle stream, int volume) {
    if (FindStream(stream) != nullptr) Mix_VolumeMusic(MixerVolume(volume));
}

double StreamLength(StreamHandle stream) {
    Mix_Music* music = FindStream(stream);
    return music == nullptr ? 0.0 : std::max(0.0, Mix_MusicDuration(music));
}

double StreamPosition(StreamHandle stream) {
    Mix_Music* music = FindStream(stream);
    return music == nullptr ? 0.0 : std::max(0.0, Mix_GetMusicPosition(music));
}

int MixerVolume(int percent) { return std::clamp(percent, 0, 100) * MIX_MAX_VOLUME / 100; }

int ChannelMixerVolume(ChannelHandle channel) {
    const PlaySlot* slot = FindSlot(channel);
    if (slot == nullptr || !IsActive(*slot)) return -1;
    return Mix_Volume(slot->channel, -1);
}

int MusicMixerVolume() { return IsAudioOpen() ? Mix_VolumeMusic(-1) : 0; }

}  // namespace platform
