#pragma once
// The sound device: samples that play several times at once on mixer channels, and one
// music stream. Everything is addressed by handles (0 is "none"), and every call on a
// closed device or an unknown handle does nothing, so a game without sound runs silent.
// Volumes are percentages, 0 to 100.
//
// Call only from the program's thread: the mixer and the decoders run on threads of
// their own and this module never calls back into the game from them.

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/types.h"

namespace platform {

using SampleHandle = DWORD;
using ChannelHandle = DWORD;
using StreamHandle = DWORD;

// Opens the device at 44100 Hz, stereo. True when it is open (already, or now). A
// device that would not open is not looked for again (one line says why) until
// CloseAudio.
bool OpenAudio();
bool IsAudioOpen();
// Stops everything, frees every sample and stream, and closes the device. Handles
// given out before stay unknown for good.
void CloseAudio();

// --- Samples -----------------------------------------------------------------------

// A sample decoded whole into memory (OGG, WAV; told apart by content), playing at most
// `maxPlays` times at once. From memory, the bytes may be freed as soon as this returns.
// 0 when the device is closed or the data does not decode.
SampleHandle LoadSample(const void* data, std::size_t size, int maxPlays);
SampleHandle LoadSampleFile(std::string_view gamePath, int maxPlays);
// The same, decoded on a thread of the sound library while the program goes on: the
// handle comes at once, and whatever uses it first waits for the decoding to end. Data
// that does not decode gives a sample that plays nothing and is 0 frames long. 0 when
// the device is closed, or there are no bytes or no such file.
SampleHandle LoadSampleInBackground(std::vector<std::uint8_t> bytes, int maxPlays);
SampleHandle LoadSampleFileInBackground(std::string_view gamePath, int maxPlays);
void FreeSample(SampleHandle sample);

// Length of the decoded sample in frames at the device's 44100 Hz.
DWORD SampleFrames(SampleHandle sample);

// Starts a play of the sample at `volume` (kept by that play whatever the next plays
// get). When the sample already plays its most, the play that has run longest is cut
// and its channel reused. The channel handle names one of the sample's play slots, so
// a later play can return the same handle once the earlier one has ended.
ChannelHandle PlaySample(SampleHandle sample, int volume, bool loop);
// Stops every play of the sample.
void StopSample(SampleHandle sample);

enum class ChannelState { Stopped, Playing, Paused };

// A play that has ended, was stopped or was cut by a later play is Stopped.
ChannelState GetChannelState(ChannelHandle channel);
// The sample a channel handle plays, whether or not it still sounds (0 for none).
SampleHandle SampleOfChannel(ChannelHandle channel);
void PauseChannel(ChannelHandle channel);
void ResumeChannel(ChannelHandle channel);

// --- Music -------------------------------------------------------------------------

// A music stream decoded while it plays. From memory, the bytes must stay alive until
// the stream is freed. 0 when the device is closed or the data does not decode.
StreamHandle CreateStreamFromMemory(const void* data, std::size_t size);
StreamHandle CreateStreamFromFile(std::string_view gamePath);
void FreeStream(StreamHandle stream);

// Starts the stream from its beginning, looping or once. A paused stream resumes where
// it was instead, and a playing one goes on; either keeps the loop it had, and takes one
// on when `loop` asks for it. One stream plays at a time: starting another stops the one
// before.
void PlayStream(StreamHandle stream, bool loop);
// Stops the stream; the next play starts from the beginning.
void StopStream(StreamHandle stream);
void PauseStream(StreamHandle stream);
// Playing only while it is making sound: paused, stopped and finished streams are not.
ChannelState GetStreamState(StreamHandle stream);
// The volume of the music (one stream plays at a time, so it is the music's volume).
void SetStreamVolume(StreamHandle stream, int volume);

// Length and play position, in seconds (0 when unknown).
double StreamLength(StreamHandle stream);
double StreamPosition(StreamHandle stream);

// --- Volumes -----------------------------------------------------------------------

// The mixer's volume for a percentage: 0 to 128, clamped.
int MixerVolume(int percent);
// The mixer volume a play or the music has now (-1 for a stopped play).
int ChannelMixerVolume(ChannelHandle channel);
int MusicMixerVolume();

}  // namespace platform
