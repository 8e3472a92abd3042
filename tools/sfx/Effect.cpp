/*
 * Turns the lines of an effect recipe into finished mono samples. ParseEffect fills an Effect and
 * checks it as a whole; RenderEffect renders each tone once, mixes in its repeats, closes the end
 * with FoldLoop or a short fade, and scales the result. Scaling has to come last, because folding
 * and fading both change the peak. The score renderer uses FoldLoop and Normalise on its own
 * buffers too.
 */
#include "Effect.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "ToneSyntax.h"

namespace sfx {

Effect ParseEffect(const Source& source) {
    Effect effect;
    bool haveLength = false;
    for (const SourceLine& line : source.Lines()) {
        const std::string& d = line.words[0];
        if (d == "length") {
            source.ExpectValues(line, 1);
            effect.length = source.Number(line, 1, 0.01, 60.0);
            haveLength = true;
        } else if (d == "level") {
            source.ExpectValues(line, 1);
            effect.level = source.Number(line, 1, 0.05, 1.0);
        } else if (d == "loop") {
            source.ExpectValues(line, 0, 1);
            effect.loop = true;
            if (line.words.size() > 1) effect.crossfade = source.Number(line, 1, 0.0, 10.0);
        } else if (d == "seed") {
            source.ExpectValues(line, 1);
            effect.seed = static_cast<std::uint32_t>(source.Integer(line, 1, 0, 1 << 30));
        } else if (d == "tone") {
            // Property lines that follow go to this tone until the next "tone" line. The setting
            // words are tested first, so "level" below a tone still sets the effect's level.
            effect.tones.push_back(ParseToneStart(source, line, true));
        } else if (effect.tones.empty()) {
            source.Fail(line, "unknown setting \"" + d + "\" (tone properties follow a \"tone\" line)");
        } else if (!ParseToneProperty(source, line, effect.tones.back())) {
            source.Fail(line, "unknown tone property \"" + d + "\"");
        }
    }
    // These checks wait for the last line because the settings may come in any order. A length of
    // 1 second allows a crossfade of up to 0.5 seconds.
    if (!haveLength) source.Fail("no \"length\" line");
    if (effect.tones.empty()) source.Fail("no \"tone\" line: the effect would be silent");
    if (effect.crossfade > effect.length / 2) source.Fail("the loop's crossfade is longer than half the effect");
    for (const Tone& tone : effect.tones)
        if (tone.start >= effect.length) source.Fail("a tone starts at or after the end of the effect");
    return effect;
}

void FoldLoop(std::vector<float>& samples, std::size_t length, std::size_t crossfade) {
    if (length == 0) return;
    // Makes samples[length + i] readable for the whole crossfade, even when nothing rang past the
    // end.
    samples.resize(std::max(samples.size(), length + crossfade));
    // Equal-power crossfade between the start and what follows the end.
    for (std::size_t i = 0; i < crossfade; ++i) {
        const double x = (static_cast<double>(i) + 0.5) / static_cast<double>(crossfade);
        const double in = std::sin(x * std::numbers::pi / 2);
        const double out = std::cos(x * std::numbers::pi / 2);
        samples[i] = static_cast<float>(samples[i] * in + samples[length + i] * out);
    }
    // With length 100 and crossfade 10, sample 110 is added to sample 10 and sample 215 to sample
    // 15. Samples 100 to 109 are left out because the crossfade has already used them.
    for (std::size_t i = length + crossfade; i < samples.size(); ++i) samples[i % length] += samples[i];
    samples.resize(length);
}

void Normalise(std::vector<float>& samples, double level) {
    const float peak = Peak(samples);
    // Silence has no peak to divide by.
    if (peak <= 0.0f) return;
    const double gain = level / peak;
    for (float& s : samples) s = static_cast<float>(s * gain);
}

std::vector<float> RenderEffect(const Effect& effect) {
    const auto length = static_cast<std::size_t>(std::lround(effect.length * kSampleRate));
    const auto crossfade = static_cast<std::size_t>(std::lround(effect.crossfade * kSampleRate));
    std::vector<float> mix(length);
    for (std::size_t i = 0; i < effect.tones.size(); ++i) {
        const Tone& tone = effect.tones[i];
        // Without a length of its own a tone lasts to the end (or through the
        // crossfade of a loop).
        const double toneLength =
            tone.length > 0.0 ? tone.length : effect.length + effect.crossfade - tone.start;
        // A tone of 0.5 seconds with a release of 0.1 gets a gate of 0.4. A release longer than
        // the tone gives 0, not a negative gate.
        const double gate = std::max(0.0, toneLength - tone.release);
        const std::vector<float> samples = RenderTone(tone, gate, 0.0, effect.seed + 7919u * static_cast<std::uint32_t>(i));
        // Round 0 is the tone itself, so 2 repeats sound three times; with a repeat gain of 0.5
        // they are mixed at 1, 0.5 and 0.25.
        for (int r = 0; r <= tone.repeats; ++r) {
            const double at = tone.start + r * tone.repeatDelay;
            MixInto(mix, samples, static_cast<std::size_t>(at * kSampleRate), std::pow(tone.repeatGain, r));
        }
    }

    if (effect.loop) {
        FoldLoop(mix, length, crossfade);
    } else {
        mix.resize(length);
        // A few milliseconds of fade, so a sound cut by the end does not click.
        const std::size_t fade = std::min<std::size_t>(length, kSampleRate / 200);
        for (std::size_t i = 0; i < fade; ++i) mix[length - 1 - i] *= static_cast<float>(i) / fade;
    }
    Normalise(mix, effect.level);
    return mix;
}

}  // namespace sfx
