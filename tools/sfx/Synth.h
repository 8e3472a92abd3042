#pragma once
// The synthesis kit: one `Tone` is an oscillator or noise with its pitch sweep,
// envelope, modulations and filters; effects layer tones, music plays them as notes.
// Everything is deterministic: noise comes from a seeded generator.

#include <cstdint>
#include <vector>

namespace sfx {

constexpr int kSampleRate = 44100;

enum class Wave { Sine, Triangle, Square, Saw, Pulse, Noise };
enum class Curve { Linear, Exponential };
enum class FilterKind { LowPass, HighPass, BandPass };

// A value that moves from `from` to `to` over a tone's length.
struct Ramp {
    double from = 0.0;
    double to = 0.0;
    double At(double x, Curve curve) const;
};

struct Filter {
    FilterKind kind = FilterKind::LowPass;
    Ramp cutoff{1000.0, 1000.0};  // Hz, swept exponentially
    double q = 0.707;
};

struct Tone {
    Wave wave = Wave::Sine;
    // Pitch in Hz (for noise: how often a new random value is drawn; 0 every sample).
    // Notes of a tune replace it with their own pitch.
    Ramp pitch{440.0, 440.0};
    Curve sweep = Curve::Exponential;
    double start = 0.0;      // seconds into the effect
    double length = -1.0;    // seconds including the release; -1 lasts to the effect's end
    // Envelope: rise, fall to the sustain level, and the release after the gate.
    double attack = 0.002;
    double decay = 0.0;
    double sustain = 1.0;
    double release = 0.01;
    double vibratoRate = 0.0;   // Hz
    double vibratoDepth = 0.0;  // semitones
    double vibratoDelay = 0.0;  // seconds before the vibrato sets in
    double tremoloRate = 0.0;   // Hz
    double tremoloDepth = 0.0;  // 0 to 1
    double arpeggioStep = 0.0;  // seconds per step
    std::vector<double> arpeggio;  // semitones, cycled
    double duty = 0.5;          // pulse width
    double fmRatio = 0.0;       // modulator pitch over carrier pitch; 0 is no modulation
    Ramp fmIndex{0.0, 0.0};
    std::vector<Filter> filters;
    Ramp volume{1.0, 1.0};
    double pan = 0.0;           // -1 left to 1 right
    double drive = 0.0;         // soft saturation
    double transpose = 0.0;     // semitones, for notes
    double detune = 0.0;        // cents, for notes
    double bend = 0.0;          // semitones a note starts off its pitch
    double bendTime = 0.0;      // seconds it takes to reach it
    double gate = 1.0;          // share of a note's length it is held
    double echo = 0.0;          // share sent to the tune's echo
    int repeats = 0;            // echoes of the tone in an effect
    double repeatDelay = 0.0;
    double repeatGain = 0.5;
};

// Renders a tone held for `gate` seconds and then released: (gate + release) seconds
// of mono samples. `pitch` above 0 plays the tone at that pitch (a note), keeping its
// sweep's ratio; `seed` starts its noise.
std::vector<float> RenderTone(const Tone& tone, double gate, double pitch, std::uint32_t seed);

// Adds `source` times `gain` into `target` from sample `offset` on, growing it.
void MixInto(std::vector<float>& target, const std::vector<float>& source, std::size_t offset, double gain);

// The largest absolute sample value.
float Peak(const std::vector<float>& samples);

// The frequency of a note given as a MIDI number (69 is A at 440 Hz).
double NoteFrequency(double midiNote);

}  // namespace sfx
