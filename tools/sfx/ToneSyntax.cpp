/*
 * Translates the words of a source line into the fields of a Tone. ParseToneStart creates the tone
 * from its opening line, and ParseToneProperty then changes that same tone one line at a time.
 * Ranges are checked here as the values are read, so RenderTone receives numbers within the limits
 * given in these calls. Lines with a fixed number of values are checked with ExpectValues, while
 * those holding a ramp track the next unread word and finish with ExpectEnd.
 */
#include "ToneSyntax.h"

#include <string>

namespace sfx {
namespace {

constexpr double kMaxSeconds = 600.0;
constexpr double kMaxHz = 20000.0;

struct WaveName {
    const char* name;
    Wave wave;
};
// Names are matched exactly, including case. A new wave needs an entry here and a case in
// Oscillator.
constexpr WaveName kWaves[] = {
    {"sine", Wave::Sine}, {"triangle", Wave::Triangle}, {"square", Wave::Square},
    {"saw", Wave::Saw},   {"pulse", Wave::Pulse},       {"noise", Wave::Noise},
};

struct FilterName {
    const char* name;
    FilterKind kind;
};
constexpr FilterName kFilters[] = {
    {"lowpass", FilterKind::LowPass}, {"highpass", FilterKind::HighPass}, {"bandpass", FilterKind::BandPass}};

// "<value> [-> <value>]" from word `index` on; `next` is the word after it.
Ramp ParseRamp(const Source& source, const SourceLine& line, std::size_t index, double low, double high,
               std::size_t& next) {
    Ramp ramp;
    // A single value sets both ends, which makes a constant ramp.
    ramp.from = ramp.to = source.Number(line, index, low, high);
    next = index + 1;
    // The arrow has to be a word of its own. For "tone sine 440 -> 220", reading starts at word 2
    // and `next` ends at 5.
    if (next < line.words.size() && line.words[next] == "->") {
        ramp.to = source.Number(line, next + 1, low, high);
        next += 2;
    }
    return ramp;
}

void ExpectEnd(const Source& source, const SourceLine& line, std::size_t next) {
    // Without this check, extra words after a ramp would be ignored silently.
    if (next < line.words.size()) source.Fail(line, "unexpected \"" + line.words[next] + "\"");
}

}  // namespace

Tone ParseToneStart(const Source& source, const SourceLine& line, bool pitched) {
    Tone tone;
    // This comes before any use of word 1; Fail does not return, so the code below can rely on the
    // word being there.
    if (line.words.size() < 2) source.Fail(line, "\"tone\" needs a wave: sine, triangle, square, saw, pulse or noise");
    bool known = false;
    for (const WaveName& w : kWaves) {
        if (line.words[1] == w.name) {
            tone.wave = w.wave;
            known = true;
        }
    }
    if (!known) source.Fail(line, "unknown wave \"" + line.words[1] + "\"");

    if (!pitched) {
        if (line.words.size() > 2) source.Fail(line, "an instrument's tone takes its pitch from the notes");
        return tone;
    }
    if (line.words.size() < 3) {
        if (tone.wave != Wave::Noise) source.Fail(line, "\"tone " + line.words[1] + "\" needs a frequency");
        // Equal zero ends make Ramp::At return 0, which RenderTone's noise branch takes as a draw
        // per sample.
        tone.pitch = Ramp{0.0, 0.0};  // noise: a new value every sample
        return tone;
    }
    std::size_t next = 0;
    tone.pitch = ParseRamp(source, line, 2, 0.0, kMaxHz, next);
    ExpectEnd(source, line, next);
    return tone;
}

bool ParseToneProperty(const Source& source, const SourceLine& line, Tone& tone) {
    // The line must hold at least one word. Matching is by the first word alone, and a later line
    // with the same directive overwrites the earlier value, except for filters.
    const std::string& d = line.words[0];
    std::size_t next = 0;
    if (d == "at") {
        source.ExpectValues(line, 1);
        tone.start = source.Number(line, 1, 0.0, kMaxSeconds);
    } else if (d == "for") {
        source.ExpectValues(line, 1);
        // The minimum of 0.001 keeps a written length apart from the default -1, which stands for
        // lasting to the effect's end.
        tone.length = source.Number(line, 1, 0.001, kMaxSeconds);
    } else if (d == "env") {
        source.ExpectValues(line, 4);
        tone.attack = source.Number(line, 1, 0.0, kMaxSeconds);
        tone.decay = source.Number(line, 2, 0.0, kMaxSeconds);
        tone.sustain = source.Number(line, 3, 0.0, 1.0);
        tone.release = source.Number(line, 4, 0.0, kMaxSeconds);
    } else if (d == "sweep") {
        source.ExpectValues(line, 1);
        if (line.words[1] == "linear") tone.sweep = Curve::Linear;
        else if (line.words[1] == "exponential") tone.sweep = Curve::Exponential;
        else source.Fail(line, "a sweep is linear or exponential, not \"" + line.words[1] + "\"");
    } else if (d == "vibrato") {
        source.ExpectValues(line, 2, 3);
        tone.vibratoRate = source.Number(line, 1, 0.0, 100.0);
        tone.vibratoDepth = source.Number(line, 2, 0.0, 24.0);
        // Without a third value the tone keeps the delay it already has.
        if (line.words.size() > 3) tone.vibratoDelay = source.Number(line, 3, 0.0, kMaxSeconds);
    } else if (d == "tremolo") {
        source.ExpectValues(line, 2);
        tone.tremoloRate = source.Number(line, 1, 0.0, 200.0);
        tone.tremoloDepth = source.Number(line, 2, 0.0, 1.0);
    } else if (d == "arpeggio") {
        // Four words are the directive, the step time and two notes. There is no upper limit on
        // notes.
        if (line.words.size() < 4) source.Fail(line, "\"arpeggio\" takes a step time and at least two notes");
        tone.arpeggioStep = source.Number(line, 1, 0.001, 10.0);
        // A second arpeggio line replaces the first instead of extending it.
        tone.arpeggio.clear();
        for (std::size_t i = 2; i < line.words.size(); ++i) tone.arpeggio.push_back(source.Number(line, i, -48.0, 48.0));
    } else if (d == "duty") {
        source.ExpectValues(line, 1);
        tone.duty = source.Number(line, 1, 0.05, 0.95);
    } else if (d == "fm") {
        // The lower limit is above 0 because RenderTone treats a ratio of 0 as no modulation.
        tone.fmRatio = source.Number(line, 1, 0.01, 32.0);
        tone.fmIndex = ParseRamp(source, line, 2, 0.0, 50.0, next);
        ExpectEnd(source, line, next);
    } else if (d == "lowpass" || d == "highpass" || d == "bandpass") {
        Filter filter;
        for (const FilterName& f : kFilters)
            if (d == f.name) filter.kind = f.kind;
        filter.cutoff = ParseRamp(source, line, 1, 10.0, kMaxHz, next);
        // In "lowpass 2000 -> 400 q 2" the ramp leaves `next` at 4, the "q"; after its value
        // `next` is 6, the end of the line.
        if (next < line.words.size() && line.words[next] == "q") {
            filter.q = source.Number(line, next + 1, 0.1, 30.0);
            next += 2;
        }
        ExpectEnd(source, line, next);
        // Filters accumulate, and RenderTone runs them in the order of their lines, each fed by
        // the one before.
        tone.filters.push_back(filter);
    } else if (d == "volume") {
        tone.volume = ParseRamp(source, line, 1, 0.0, 4.0, next);
        ExpectEnd(source, line, next);
    } else if (d == "pan") {
        source.ExpectValues(line, 1);
        tone.pan = source.Number(line, 1, -1.0, 1.0);
    } else if (d == "drive") {
        source.ExpectValues(line, 1);
        tone.drive = source.Number(line, 1, 0.0, 50.0);
    } else if (d == "repeat") {
        source.ExpectValues(line, 3);
        tone.repeats = source.Integer(line, 1, 0, 32);
        tone.repeatDelay = source.Number(line, 2, 0.001, 10.0);
        tone.repeatGain = source.Number(line, 3, 0.0, 1.0);
    } else if (d == "transpose") {
        source.ExpectValues(line, 1);
        tone.transpose = source.Number(line, 1, -48.0, 48.0);
    } else if (d == "detune") {
        source.ExpectValues(line, 1);
        tone.detune = source.Number(line, 1, -100.0, 100.0);
    } else if (d == "bend") {
        source.ExpectValues(line, 2);
        tone.bend = source.Number(line, 1, -24.0, 24.0);
        // The time cannot be 0, so a bend always has a span to fade over: "bend -2 0.1" starts two
        // semitones low and reaches the pitch after 0.1 s.
        tone.bendTime = source.Number(line, 2, 0.001, 10.0);
    } else if (d == "gate") {
        source.ExpectValues(line, 1);
        tone.gate = source.Number(line, 1, 0.05, 1.0);
    } else if (d == "echo") {
        source.ExpectValues(line, 1);
        tone.echo = source.Number(line, 1, 0.0, 1.0);
    } else {
        // The tone is unchanged here, so the caller can try the line as a directive of its own.
        return false;
    }
    return true;
}

}  // namespace sfx
