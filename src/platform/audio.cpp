#include "platform/audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <climits>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <future>
#include <map>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/dialog.h"
#include "platform/files.h"
#include "platform/paths.h"

namespace platform {
namespace {

constexpr int kFrequency = 44100;
constexpr int kOutputChannels = 2;
constexpr int kBufferFrames = 1024;
// More than the game ever has sounding at once; past that the oldest play is cut.
constexpr int kMixerChannels = 64;
// Far more than any sound effect's file.
constexpr std::size_t kMaxSampleFileBytes = 64 << 20;

// One of the plays a sample may have at once. Its handle stays the same from play to
// play; `play` numbers its latest play among every play ever started.
struct PlaySlot {
    ChannelHandle handle = 0;
    int channel = -1;
    std::uint64_t play = 0;
};

// A sample's decoding: its job's number at the decoder, and the chunk to come.
struct Decoding {
    std::uint64_t job = 0;
    std::future<Mix_Chunk*> chunk;
};

struct Sample {
    Mix_Chunk* chunk = nullptr;
    Decoding decoding;  // while the decoder has it
    std::vector<PlaySlot> slots;
};

struct Device {
    bool open = false;
    bool failed = false;  // it would not open: tried again only after CloseAudio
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

SDL_RWops* ReadOnlyMemory(const void* data, std::size_t size) {
    if (data == nullptr || size == 0 || size > static_cast<std::size_t>(INT_MAX)) return nullptr;
    return SDL_RWFromConstMem(data, static_cast<int>(size));
}

// Samples are decoded on threads of their own, so that start-up's seventy effects do
// not hold up its first picture. The mixer's decoders are safe to run beside the
// program's thread once the device is open: they only read its settings.
class Decoder {
public:
    Decoder() = default;
    Decoder(const Decoder&) = delete;
    Decoder& operator=(const Decoder&) = delete;
    // The decoders finish the jobs left, then end.
    ~Decoder() {
        {
            const std::lock_guard lock(mutex);
            stopping = true;
        }
        wake.notify_all();
        for (SDL_Thread* worker : workers) SDL_WaitThread(worker, nullptr);
    }

    Decoding Decode(std::vector<std::uint8_t> bytes) {
        std::packaged_task<Mix_Chunk*()> job([bytes = std::move(bytes)] {
            SDL_RWops* source = ReadOnlyMemory(bytes.data(), bytes.size());
            return source != nullptr ? Mix_LoadWAV_RW(source, 1) : nullptr;
        });
        Decoding decoding{0, job.get_future()};
        {
            const std::lock_guard lock(mutex);
            decoding.job = ++lastJob;
            jobs.push_back({lastJob, std::move(job)});
            // SDL's threads, not the library's: SDL frees what a thread kept of its
            // errors only when the thread is its own. Without a decoder the job waits
            // for its first use, which runs it.
            if (workers.size() < kWorkers)
                if (SDL_Thread* worker = SDL_CreateThread(&Decoder::Work, "sample decoder", this)) workers.push_back(worker);
        }
        wake.notify_one();
        return decoding;
    }

    // A job that no decoder has taken yet runs on the caller's thread: the program's
    // thread does not wait for threads that run behind it.
    void RunHereIfWaiting(std::uint64_t number) {
        std::packaged_task<Mix_Chunk*()> job;
        {
            const std::lock_guard lock(mutex);
            const auto it = std::find_if(jobs.begin(), jobs.end(), [number](const Job& j) { return j.number == number; });
            if (it == jobs.end()) return;
            job = std::move(it->task);
            jobs.erase(it);
        }
        job();
    }

private:
    struct Job {
        std::uint64_t number = 0;
        std::packaged_task<Mix_Chunk*()> task;
    };

    static int Work(void* decoder) {
        // Behind the program's thread: the pictures of start-up come first.
        SDL_SetThreadPriority(SDL_THREAD_PRIORITY_LOW);
        static_cast<Decoder*>(decoder)->Work();
        return 0;
    }

    void Work() {
        for (;;) {
            std::packaged_task<Mix_Chunk*()> job;
            {
                std::unique_lock lock(mutex);
                wake.wait(lock, [this] { return stopping || !jobs.empty(); });
                if (jobs.empty()) return;
                job = std::move(jobs.front().task);
                jobs.pop_front();
            }
            job();
        }
    }

    const std::size_t kWorkers = static_cast<std::size_t>(std::clamp(SDL_GetCPUCount(), 2, 5) - 1);
    std::mutex mutex;
    std::condition_variable wake;
    std::deque<Job> jobs;
    std::uint64_t lastJob = 0;
    bool stopping = false;
    std::vector<SDL_Thread*> workers;
};

Decoder& TheDecoder() {
    static Decoder decoder;
    return decoder;
}

// The sample once its decoding is done (its chunk null when the data did not decode).
Sample& Decoded(Sample& sample) {
    if (!sample.decoding.chunk.valid()) return sample;
    TheDecoder().RunHereIfWaiting(sample.decoding.job);
    sample.chunk = sample.decoding.chunk.get();
    return sample;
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

SampleHandle AddSample(Decoding decoding, int maxPlays) {
    Device& d = TheDevice();
    const SampleHandle handle = NewHandle();
    Sample& sample = d.samples[handle];
    sample.decoding = std::move(decoding);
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

}  // namespace

bool OpenAudio() {
    Device& d = TheDevice();
    if (d.open) return true;
    // Looking for a device that is not there takes long: a machine without one is
    // silent from the first try on.
    if (d.failed) return false;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        DebugOutput(std::string("audio: no sound device: ") + SDL_GetError());
        d.failed = true;
        return false;
    }
    Mix_Init(MIX_INIT_OGG);
    // No changes allowed: the mixer converts for the device, so samples are always
    // 44100 Hz stereo here.
    if (Mix_OpenAudioDevice(kFrequency, MIX_DEFAULT_FORMAT, kOutputChannels, kBufferFrames, nullptr, 0) != 0) {
        DebugOutput(std::string("audio: the sound device does not open: ") + Mix_GetError());
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        d.failed = true;
        return false;
    }
    Mix_AllocateChannels(kMixerChannels);
    // SDL picks its sample converters on its first conversion, unguarded: it must pick
    // them here, before two decoders can convert at once and one finds none picked yet.
    SDL_AudioCVT warmUp;
    SDL_BuildAudioCVT(&warmUp, AUDIO_S16SYS, 1, 22050, AUDIO_F32SYS, kOutputChannels, kFrequency);
    d.channelPlays.assign(kMixerChannels, 0);
    d.open = true;
    return true;
}

bool IsAudioOpen() { return TheDevice().open; }

void CloseAudio() {
    Device& d = TheDevice();
    d.failed = false;
    if (!d.open) return;
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    for (auto& [handle, sample] : d.samples) Mix_FreeChunk(Decoded(sample).chunk);
    for (auto& [handle, music] : d.streams) Mix_FreeMusic(music);
    d = Device{};
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

SampleHandle LoadSampleInBackground(std::vector<std::uint8_t> bytes, int maxPlays) {
    if (!IsAudioOpen() || bytes.empty()) return 0;
    return AddSample(TheDecoder().Decode(std::move(bytes)), maxPlays);
}

SampleHandle LoadSampleFileInBackground(std::string_view gamePath, int maxPlays) {
    // Only a regular file: a pipe in its place would keep the read waiting.
    if (!IsAudioOpen()) return 0;
    std::optional<std::vector<std::uint8_t>> bytes = ReadWholeFile(gamePath, kMaxSampleFileBytes);
    return bytes ? LoadSampleInBackground(std::move(*bytes), maxPlays) : 0;
}

// A sample loaded in the background, waited for: 0 when it does not decode.
SampleHandle Loaded(SampleHandle sample) {
    Device& d = TheDevice();
    const auto it = d.samples.find(sample);
    if (it == d.samples.end() || Decoded(it->second).chunk != nullptr) return sample;
    FreeSample(sample);
    return 0;
}

SampleHandle LoadSample(const void* data, std::size_t size, int maxPlays) {
    if (data == nullptr) return 0;
    const auto* bytes = static_cast<const std::uint8_t*>(data);
    return Loaded(LoadSampleInBackground(std::vector<std::uint8_t>(bytes, bytes + size), maxPlays));
}

SampleHandle LoadSampleFile(std::string_view gamePath, int maxPlays) {
    return Loaded(LoadSampleFileInBackground(gamePath, maxPlays));
}

void FreeSample(SampleHandle sample) {
    Device& d = TheDevice();
    const auto it = d.samples.find(sample);
    if (it == d.samples.end()) return;
    StopSample(sample);
    Mix_FreeChunk(Decoded(it->second).chunk);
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
    const Mix_Chunk* chunk = Decoded(it->second).chunk;
    if (chunk == nullptr) return 0;
    const DWORD frameBytes = static_cast<DWORD>(SDL_AUDIO_BITSIZE(format) / 8 * channels);
    return chunk->alen / frameBytes;
}

ChannelHandle PlaySample(SampleHandle sample, int volume, bool loop) {
    Device& d = TheDevice();
    const auto it = d.samples.find(sample);
    if (!d.open || it == d.samples.end()) return 0;
    Sample& s = Decoded(it->second);
    if (s.chunk == nullptr) return 0;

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

SampleHandle SampleOfChannel(ChannelHandle channel) {
    const Device& d = TheDevice();
    const auto owner = d.slotSamples.find(channel);
    return owner == d.slotSamples.end() ? 0 : owner->second;
}

void PauseChannel(ChannelHandle channel) {
    const PlaySlot* slot = FindSlot(channel);
    if (slot == nullptr || !IsActive(*slot)) return;
    // SDL_mixer marks a pause with the tick count, so a pause in SDL's first
    // millisecond would read as none.
    while (SDL_GetTicks64() == 0) SDL_Delay(1);
    Mix_Pause(slot->channel);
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
