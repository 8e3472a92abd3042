/*
 * Renders one tone description into mono samples, with small helpers to mix buffers, find a peak
 * and convert note numbers. For each sample, RenderTone works out the pitch, reads an oscillator
 * or a held noise value, then sends it through the filters, drive, tremolo and envelope in that
 * order. Phase, noise and filter memory live inside one call, so the same arguments give the same
 * samples. Oscillator expects a phase from 0 up to but not including 1, which RenderTone keeps by
 * wrapping after each step.
 */
#include "Synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace sfx {
namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;

// The noise generator: a 32-bit linear congruential sequence, top bits used.
class Noise {
public:
    // Multiplying by a large odd constant spreads neighbouring seeds far apart; seed 0 still
    // starts at 12345.
    explicit Noise(std::uint32_t seed) : state(seed * 2654435761u + 12345u) {}
    double Next() {
        state = state * 1664525u + 1013904223u;
        // The upper 24 bits divided by 2^23 give 0 up to just below 2, so the result lies in [-1,
        // 1).
        return static_cast<double>(state >> 8) / static_cast<double>(1u << 23) - 1.0;
    }

private:
    std::uint32_t state;
};

// Takes the edge off a step in a band-limited way (the polyBLEP correction), so that
// square, pulse and saw waves do not whistle with aliases on high notes.
double PolyBlep(double t, double dt) {
    // Both `t` and `dt` are in cycles. The correction runs from -1 at the wrap to 0 one sample
    // later; the branch below mirrors it, climbing from 0 to 1 just before the wrap.
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0;
    }
    if (t > 1.0 - dt) {
        t = (t - 1.0) / dt;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

// A state-variable filter (trapezoidal form): stable while its cutoff moves.
class FilterState {
public:
    explicit FilterState(const Filter& f) : filter(f) {}
    double Process(double input, double x) {
        // The upper limit, 19845 Hz, stays below half the sample rate, where the tangent on the
        // next line would blow up.
        const double cutoff = std::clamp(filter.cutoff.At(x, Curve::Exponential), 10.0, 0.45 * kSampleRate);
        const double g = std::tan(std::numbers::pi * cutoff / kSampleRate);
        const double k = 1.0 / std::max(0.05, filter.q);
        const double a1 = 1.0 / (1.0 + g * (g + k));
        const double a2 = g * a1;
        const double a3 = g * a2;
        const double v3 = input - ic2;
        const double v1 = a1 * ic1 + a2 * v3;
        const double v2 = ic2 + a2 * ic1 + a3 * v3;
        // The two integrator memories carry over to the next sample, so they change only after v1
        // and v2 have been computed from the old values.
        ic1 = 2.0 * v1 - ic1;
        ic2 = 2.0 * v2 - ic2;
        switch (filter.kind) {
            case FilterKind::LowPass: return v2;
            case FilterKind::HighPass: return input - k * v1 - v2;
            case FilterKind::BandPass: return v1;
        }
        return v2;
    }

private:
    Filter filter;
    double ic1 = 0.0;
    double ic2 = 0.0;
};

// The envelope's level `t` seconds in, for a gate of `gate` seconds.
double Envelope(const Tone& tone, double t, double gate) {
    // With an attack or decay of 0 the matching comparison fails for u >= 0, so neither division
    // sees a zero. The decay is squared: sustain 0.5 gives 0.625 halfway through.
    auto held = [&tone](double u) {
        if (u < tone.attack) return u / tone.attack;
        const double d = u - tone.attack;
        if (d < tone.decay) {
            const double rest = 1.0 - d / tone.decay;
            return tone.sustain + (1.0 - tone.sustain) * rest * rest;
        }
        return tone.sustain;
    };
    if (t < gate) return held(t);
    if (tone.release <= 0.0) return 0.0;
    const double rest = std::max(0.0, 1.0 - (t - gate) / tone.release);
    // Release starts from the level reached at the gate, not from the sustain level. A gate of
    // 0.05 s in a 0.1 s attack fades from 0.5, without a jump.
    return held(gate) * rest * rest;
}

double Oscillator(Wave wave, double phase, double dt, double duty) {
    switch (wave) {
        case Wave::Sine: return std::sin(kTwoPi * phase);
        case Wave::Triangle: return 4.0 * std::abs(phase - 0.5) - 1.0;
        case Wave::Saw: return 2.0 * phase - 1.0 - PolyBlep(phase, dt);
        case Wave::Square: duty = 0.5; [[fallthrough]];
        case Wave::Pulse: {
            double v = phase < duty ? 1.0 : -1.0;
            v += PolyBlep(phase, dt);
            // The shifted phase is 0 where the pulse falls, at phase == duty, so this edge gets
            // the same correction with the opposite sign.
            v -= PolyBlep(std::fmod(phase + 1.0 - duty, 1.0), dt);
            return v - (2.0 * duty - 1.0);  // no offset, whatever the width
        }
        case Wave::Noise: return 0.0;
    }
    return 0.0;
}

}  // namespace

double Ramp::At(double x, Curve curve) const {
    if (from == to) return from;
    // A geometric sweep needs both ends above 0; otherwise the linear form below is used. From 400
    // to 100, halfway is 200 here and 250 there.
    if (curve == Curve::Exponential && from > 0.0 && to > 0.0) return from * std::pow(to / from, x);
    return from + (to - from) * x;
}

std::vector<float> RenderTone(const Tone& tone, double gate, double pitch, std::uint32_t seed) {
    const double total = std::max(0.0, gate) + std::max(0.0, tone.release);
    const std::size_t count = static_cast<std::size_t>(total * kSampleRate);
    std::vector<float> out(count);
    if (count == 0) return out;

    Ramp pitchRamp = tone.pitch;
    if (pitch > 0.0) {
        // A sweep from 400 to 200 Hz played at 440 Hz runs from 440 to 220. A start of 0 has no
        // ratio and keeps the note steady.
        const double ratio = tone.pitch.from > 0.0 ? tone.pitch.to / tone.pitch.from : 1.0;
        const double note = pitch * std::pow(2.0, (tone.transpose + tone.detune / 100.0) / 12.0);
        pitchRamp = Ramp{note, note * ratio};
    }

    Noise noise(seed);
    std::vector<FilterState> filters;
    for (const Filter& f : tone.filters) filters.emplace_back(f);

    double phase = 0.0;
    double modPhase = 0.0;
    double held = noise.Next();  // the noise value being held
    for (std::size_t i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        const double x = t / total;

        double semitones = 0.0;
        if (tone.vibratoDepth > 0.0 && t >= tone.vibratoDelay)
            semitones += tone.vibratoDepth * std::sin(kTwoPi * tone.vibratoRate * (t - tone.vibratoDelay));
        if (!tone.arpeggio.empty() && tone.arpeggioStep > 0.0) {
            const auto step = static_cast<std::size_t>(t / tone.arpeggioStep);
            semitones += tone.arpeggio[step % tone.arpeggio.size()];
        }
        if (tone.bend != 0.0 && t < tone.bendTime) semitones += tone.bend * (1.0 - t / tone.bendTime);
        const double frequency = pitchRamp.At(x, tone.sweep) * std::pow(2.0, semitones / 12.0);
        // The cap at half a cycle keeps PolyBlep's two correction zones from overlapping.
        const double dt = std::min(0.5, frequency / kSampleRate);

        double v = 0.0;
        if (tone.wave == Wave::Noise) {
            // A frequency of 0 adds a whole cycle, so each sample draws a new value; 4410 Hz holds
            // each for about ten samples.
            phase += frequency <= 0.0 ? 1.0 : frequency / kSampleRate;
            if (phase >= 1.0) {
                phase -= std::floor(phase);
                held = noise.Next();
            }
            v = held;
        } else {
            double readPhase = phase;
            if (tone.fmRatio > 0.0) {
                const double index = tone.fmIndex.At(x, Curve::Linear);
                // The index is in radians, hence the division into cycles. Only the reading
                // position moves; `phase` itself advances steadily, so modulation does not detune
                // the carrier.
                readPhase += index * std::sin(kTwoPi * modPhase) / kTwoPi;
                readPhase -= std::floor(readPhase);
                modPhase += frequency * tone.fmRatio / kSampleRate;
                modPhase -= std::floor(modPhase);
            }
            v = Oscillator(tone.wave, readPhase, dt, tone.duty);
            phase += frequency / kSampleRate;
            phase -= std::floor(phase);
        }

        for (FilterState& f : filters) v = f.Process(v, x);
        // Dividing by the curve's value at 1 keeps a full-scale input at full scale, while quieter
        // values are lifted: with drive 1, 0.5 becomes about 0.79.
        if (tone.drive > 0.0) v = std::tanh(v * (1.0 + tone.drive)) / std::tanh(1.0 + tone.drive);
        if (tone.tremoloDepth > 0.0)
            v *= 1.0 - tone.tremoloDepth * (0.5 - 0.5 * std::cos(kTwoPi * tone.tremoloRate * t));
        v *= Envelope(tone, t, gate) * tone.volume.At(x, Curve::Linear);
        out[i] = static_cast<float>(v);
    }
    return out;
}

void MixInto(std::vector<float>& target, const std::vector<float>& source, std::size_t offset, double gain) {
    // New samples from the resize are zero, so a gap before `offset` is silent.
    if (target.size() < offset + source.size()) target.resize(offset + source.size());
    for (std::size_t i = 0; i < source.size(); ++i) target[offset + i] += static_cast<float>(source[i] * gain);
}

float Peak(const std::vector<float>& samples) {
    float peak = 0.0f;
    for (float s : samples) peak = std::max(peak, std::abs(s));
    return peak;
}

double NoteFrequency(double midiNote) { return 440.0 * std::pow(2.0, (midiNote - 69.0) / 12.0); }

}  // namespace sfx
