/*
 * Compiles the text of a tune into stereo samples, in two stages. ParseScore walks the lines once
 * and tracks the open block, so names must be defined before they are used; tracks and songs then
 * refer to instruments, drums and patterns by index. RenderScore passes the song's sections to
 * Mixer, which adds each hit to a left, a right and an echo send buffer, then folds or extends the
 * buffers, adds the echo, interleaves and normalises. Folding must precede the echo, because
 * AddEcho treats a looping tune's buffers as exactly one loop long.
 */
#include "Score.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>
#include <numbers>
#include <tuple>

#include "Effect.h"
#include "ToneSyntax.h"

namespace sfx {
namespace {

// Words that are settings of a score, so they cannot name an instrument or a drum.
constexpr const char* kReserved[] = {"tempo", "steps", "level", "loop", "delay", "instrument",
                                     "drum", "pattern", "song", "tone", "beat"};

// How long a drum's tone lasts when its recipe does not say.
constexpr double kDefaultDrumSeconds = 0.2;

// What the last heading opened. It decides whether a line that starts with no setting word is read
// as a tone property, as a track or as an error.
enum class Block { None, Instrument, Drum, Pattern };

bool IsReserved(const std::string& word) {
    for (const char* r : kReserved)
        if (word == r) return true;
    return false;
}

// Positions can be stored in tracks and songs because the lists only grow while a score is parsed.
template <typename T>
int FindNamed(const std::vector<T>& list, const std::string& name) {
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].name == name) return static_cast<int>(i);
    return -1;
}

// A note name: a letter a to g, then # (sharp) or b (flat), then the octave 0 to 8.
// -1 when the text is no note.
int ParseNote(const std::string& text) {
    // Semitones above c, where an octave starts: c4 gives 12 * (4 + 1) + 0 = 60, and bb3 gives 12
    // * (3 + 1) + 10 = 58. The lowest result is 11, for cb0, so -1 cannot be mistaken for a note.
    static constexpr int kLetters[] = {9, 11, 0, 2, 4, 5, 7};  // a b c d e f g
    if (text.size() < 2 || text[0] < 'a' || text[0] > 'g') return -1;
    int semitone = kLetters[text[0] - 'a'];
    std::size_t i = 1;
    if (text[i] == '#') ++semitone, ++i;
    else if (text[i] == 'b' && i + 1 < text.size()) --semitone, ++i;
    if (i + 1 != text.size() || text[i] < '0' || text[i] > '8') return -1;
    return 12 * (text[i] - '0' + 1) + semitone;
}

// Instruments, drums and patterns share one set of names. Reserved words are refused because
// ParseScore tests the setting words first: an instrument called "level" could never start a track
// line.
void CheckName(const Source& source, const SourceLine& line, const Score& score) {
    source.ExpectValues(line, 1);
    const std::string& name = line.words[1];
    if (IsReserved(name)) source.Fail(line, "\"" + name + "\" is a setting and cannot be a name");
    if (FindNamed(score.instruments, name) >= 0 || FindNamed(score.drums, name) >= 0 ||
        FindNamed(score.patterns, name) >= 0)
        source.Fail(line, "\"" + name + "\" is named twice");
}

// Turns one track line into hits and reports its length through `steps`. After the instrument's
// name, "c4:0.6 - . | e4" gives a hit at step 0 held for 2 steps, silence at step 2 and a hit at
// step 3, so 4 steps in all. An `instrument` of -1 makes the words drum names.
Track ParseTrack(const Source& source, const SourceLine& line, const Score& score, int instrument, int& steps) {
    Track track;
    track.instrument = instrument;
    int step = 0;
    bool holding = false;
    for (std::size_t w = 1; w < line.words.size(); ++w) {
        const std::string& word = line.words[w];
        if (word == "|") continue;
        if (word == ".") {
            holding = false;
            ++step;
            continue;
        }
        if (word == "-") {
            if (instrument < 0) source.Fail(line, "step " + std::to_string(step + 1) + ": a drum cannot be held");
            // Only a hit sets `holding`, so there is a last hit to lengthen once this check has
            // passed.
            if (!holding) source.Fail(line, "step " + std::to_string(step + 1) + ": \"-\" holds no note");
            ++track.hits.back().steps;
            ++step;
            continue;
        }

        Hit hit;
        hit.step = step;
        std::string sounds = word;
        if (const auto colon = word.find(':'); colon != std::string::npos) {
            sounds = word.substr(0, colon);
            const std::string text = word.substr(colon + 1);
            const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), hit.velocity);
            if (error != std::errc() || end != text.data() + text.size() || hit.velocity < 0.0 || hit.velocity > 2.0)
                source.Fail(line, "\"" + word + "\": the velocity after \":\" is a number from 0 to 2");
        }
        // Running on while `start` equals the size gives "c4+" an empty last part, which is then
        // refused as a sound. When no "+" is left, `start` ends one past the size.
        for (std::size_t start = 0; start <= sounds.size();) {
            std::size_t plus = sounds.find('+', start);
            if (plus == std::string::npos) plus = sounds.size();
            const std::string part = sounds.substr(start, plus - start);
            const int sound = instrument >= 0 ? ParseNote(part) : FindNamed(score.drums, part);
            if (sound < 0)
                source.Fail(line, "step " + std::to_string(step + 1) + ": \"" + part + "\" is no " +
                                      (instrument >= 0 ? "note (c4, f#5, eb3)" : "drum defined above"));
            hit.sounds.push_back(sound);
            start = plus + 1;
        }
        track.hits.push_back(hit);
        holding = true;
        ++step;
    }
    // ParseScore relies on this: a pattern with 0 steps is one whose length is not set yet.
    if (step == 0) source.Fail(line, "the track has no steps");
    steps = step;
    return track;
}

void ParseSong(const Source& source, const SourceLine& line, Score& score) {
    if (line.words.size() < 2) source.Fail(line, "\"song\" needs at least one pattern");
    // A later "song" line replaces an earlier one.
    score.song.clear();
    for (std::size_t w = 1; w < line.words.size(); ++w) {
        std::string names = line.words[w];
        int times = 1;
        if (const auto star = names.find('*'); star != std::string::npos) {
            const std::string count = names.substr(star + 1);
            const auto [end, error] = std::from_chars(count.data(), count.data() + count.size(), times);
            if (error != std::errc() || end != count.data() + count.size() || times < 1 || times > 64)
                source.Fail(line, "\"" + line.words[w] + "\": the count after \"*\" is 1 to 64");
            names.erase(star);
        }
        std::vector<int> section;
        for (std::size_t start = 0; start <= names.size();) {
            std::size_t plus = names.find('+', start);
            if (plus == std::string::npos) plus = names.size();
            const std::string name = names.substr(start, plus - start);
            const int pattern = FindNamed(score.patterns, name);
            if (pattern < 0) source.Fail(line, "unknown pattern \"" + name + "\" (patterns come before the song)");
            // SongSteps and RenderScore take a section's length from its first pattern, so the
            // others must match it. The lengths cannot change afterwards, because the song line
            // closes the open pattern and a name cannot be defined again.
            if (!section.empty() && score.patterns[pattern].steps != score.patterns[section[0]].steps)
                source.Fail(line, "\"" + line.words[w] + "\": patterns played together need the same number of steps");
            section.push_back(pattern);
            start = plus + 1;
        }
        // The count applies to the whole word: "a+b*3" plays a and b together three times.
        for (int t = 0; t < times; ++t) score.song.push_back(section);
    }
}

// Left and right gains for a place from -1 (left) to 1 (right); 1 and 1 in the middle.
std::pair<double, double> PanGains(double pan) {
    // The angle runs from 0 to a quarter turn, so -1 gives gains of about 1.41 and 0. The squares
    // of the two gains add up to 2 at every place, which keeps the power of a tone the same
    // wherever it sits.
    const double angle = (pan + 1.0) * std::numbers::pi / 4.0;
    return {std::cos(angle) * std::numbers::sqrt2, std::sin(angle) * std::numbers::sqrt2};
}

// A ping-pong echo of `send` into left and right. A looping tune runs it round twice,
// so that the echoes of the end are heard at the start.
void AddEcho(const Score& score, const std::vector<float>& send, std::vector<float>& left,
             std::vector<float>& right, std::size_t length) {
    const auto delay = static_cast<std::size_t>(score.echoDelay * kSampleRate);
    // A score that sets no echo has a delay of 0, and the ring index below needs at least one
    // slot.
    if (delay == 0 || score.echoWet <= 0.0 || length == 0) return;
    std::vector<double> toLeft(delay), toRight(delay);
    const std::size_t rounds = score.loop ? 2 * length : left.size();
    const std::size_t skip = score.loop ? length : 0;
    std::size_t at = 0;
    for (std::size_t i = 0; i < rounds; ++i) {
        const std::size_t source = score.loop ? i % length : i;
        // `send` may be shorter than the output, which can be extended for the tail; past its end
        // the echo is fed silence.
        const double in = source < send.size() ? send[source] : 0.0;
        // Each slot is read before it is overwritten, so it holds what went in `delay` samples
        // ago. A single click comes back on the left after one delay, on the right after two,
        // scaled by the feedback, and on the left after three, scaled by the feedback squared. The
        // wet gain is applied only on the way out and does not build up.
        const double outLeft = toLeft[at];
        const double outRight = toRight[at];
        toLeft[at] = in + outRight * score.echoFeedback;
        toRight[at] = outLeft * score.echoFeedback;
        at = (at + 1) % delay;
        // The first round of a loop only fills the delay lines; its output is dropped.
        if (i < skip) continue;
        left[i - skip] += static_cast<float>(outLeft * score.echoWet);
        right[i - skip] += static_cast<float>(outRight * score.echoWet);
    }
}

}  // namespace

int Score::SongSteps() const {
    int steps = 0;
    for (const auto& section : song) steps += patterns[section[0]].steps;
    return steps;
}

Score ParseScore(const Source& source) {
    Score score;
    Block block = Block::None;
    bool haveTempo = false;
    for (const SourceLine& line : source.Lines()) {
        const std::string& d = line.words[0];
        if (d == "tempo") {
            source.ExpectValues(line, 1);
            score.tempo = source.Number(line, 1, 20.0, 400.0);
            haveTempo = true;
        } else if (d == "steps") {
            source.ExpectValues(line, 1);
            score.stepsPerBeat = source.Integer(line, 1, 1, 16);
        } else if (d == "level") {
            source.ExpectValues(line, 1);
            score.level = source.Number(line, 1, 0.05, 1.0);
        } else if (d == "loop") {
            source.ExpectValues(line, 0);
            score.loop = true;
        } else if (d == "delay") {
            source.ExpectValues(line, 3);
            score.echoDelay = source.Number(line, 1, 0.01, 2.0);
            score.echoFeedback = source.Number(line, 2, 0.0, 0.9);
            score.echoWet = source.Number(line, 3, 0.0, 1.0);
        } else if (d == "instrument" || d == "drum") {
            CheckName(source, line, score);
            const bool drum = d == "drum";
            (drum ? score.drums : score.instruments).push_back(Instrument{line.words[1], {}});
            block = drum ? Block::Drum : Block::Instrument;
        } else if (d == "pattern") {
            CheckName(source, line, score);
            score.patterns.push_back(Pattern{line.words[1], 0, {}});
            block = Block::Pattern;
        } else if (d == "song") {
            ParseSong(source, line, score);
            // A track or tone property after the song is then an error, not a late change to the
            // last pattern or instrument.
            block = Block::None;
        } else if (d == "tone") {
            if (block != Block::Instrument && block != Block::Drum)
                source.Fail(line, "a tone belongs to an instrument or a drum");
            Instrument& owner = block == Block::Drum ? score.drums.back() : score.instruments.back();
            owner.tones.push_back(ParseToneStart(source, line, block == Block::Drum));
        } else if (block == Block::Instrument || block == Block::Drum) {
            Instrument& owner = block == Block::Drum ? score.drums.back() : score.instruments.back();
            if (owner.tones.empty()) source.Fail(line, "tone properties follow a \"tone\" line");
            if (!ParseToneProperty(source, line, owner.tones.back()))
                source.Fail(line, "unknown tone property \"" + d + "\"");
        } else if (block == Block::Pattern) {
            const int instrument = d == "beat" ? -1 : FindNamed(score.instruments, d);
            if (d != "beat" && instrument < 0)
                source.Fail(line, "\"" + d + "\" is no instrument defined above, nor \"beat\"");
            Pattern& pattern = score.patterns.back();
            int steps = 0;
            pattern.tracks.push_back(ParseTrack(source, line, score, instrument, steps));
            if (pattern.steps == 0) pattern.steps = steps;
            else if (steps != pattern.steps)
                source.Fail(line, "the track has " + std::to_string(steps) + " steps; the pattern's first has " +
                                      std::to_string(pattern.steps));
        } else {
            source.Fail(line, "unknown setting \"" + d + "\"");
        }
    }

    // These checks need the whole source: the tempo may come after the song, and a heading may
    // have been left without lines of its own.
    if (!haveTempo) source.Fail("no \"tempo\" line");
    if (score.song.empty()) source.Fail("no \"song\" line");
    for (const Instrument& i : score.instruments)
        if (i.tones.empty()) source.Fail("instrument \"" + i.name + "\" has no tone");
    for (const Instrument& i : score.drums)
        if (i.tones.empty()) source.Fail("drum \"" + i.name + "\" has no tone");
    for (const Pattern& p : score.patterns)
        if (p.tracks.empty()) source.Fail("pattern \"" + p.name + "\" has no track");
    // At tempo 120 with 4 steps to a beat a step takes 0.125 seconds, so 64 steps last 8 seconds.
    // The lower limit also keeps RenderScore from working with a length of 0.
    const double seconds = score.SongSteps() * score.StepSeconds();
    if (seconds < 0.1 || seconds > 600.0) source.Fail("the song lasts " + std::to_string(seconds) + " s, not 0.1 to 600");
    return score;
}

namespace {

// The three buses a tune is mixed on, and the notes and drums already rendered (tunes
// repeat themselves, so each is rendered once).
class Mixer {
public:
    Mixer(const Score& s, std::size_t length) : score(s), left(length), right(length), send(length) {}

    void AddPattern(const Pattern& pattern, int songStep) {
        const double stepSeconds = score.StepSeconds();
        for (const Track& track : pattern.tracks) {
            for (const Hit& hit : track.hits) {
                // The time comes from the step's number in the whole song, not from a running sum,
                // so rounding errors do not build up over a long tune.
                const double at = (songStep + hit.step) * stepSeconds;
                for (int sound : hit.sounds) {
                    if (track.instrument >= 0) AddNote(track.instrument, sound, hit.steps * stepSeconds, at, hit.velocity);
                    else AddDrum(sound, at, hit.velocity);
                }
            }
        }
    }

    // The score is not copied and has to outlive the mixer.
    const Score& score;
    std::vector<float> left, right, send;

private:
    // The held time is scaled by each tone's gate: 0.25 seconds with a gate of 0.8 asks RenderTone
    // for 0.2.
    void AddNote(int instrument, int note, double seconds, double at, double velocity) {
        const std::vector<Tone>& tones = score.instruments[instrument].tones;
        for (std::size_t t = 0; t < tones.size(); ++t) {
            // The lookup creates an empty entry for a new key, which is the sign to render it.
            // Velocity, pan and echo are left out of the key because Mix applies them, so loud and
            // soft hits share one rendering. Notes held for equally many steps get exactly the
            // same `seconds`, as it is the same product.
            auto& samples = notes[{instrument, t, note, seconds}];
            if (samples.empty())
                samples = RenderTone(tones[t], seconds * tones[t].gate, NoteFrequency(note),
                                     static_cast<std::uint32_t>(note * 131 + t));
            Mix(tones[t], samples, at, velocity);
        }
    }

    // A drum has no pitch and ignores how long a hit is held, so the drum and the tone number are
    // the whole key. Each tone sounds its own start time after the hit.
    void AddDrum(int drum, double at, double velocity) {
        const std::vector<Tone>& tones = score.drums[drum].tones;
        for (std::size_t t = 0; t < tones.size(); ++t) {
            auto& samples = drums[{drum, t}];
            if (samples.empty()) {
                const double toneLength = tones[t].length > 0.0 ? tones[t].length : kDefaultDrumSeconds;
                samples = RenderTone(tones[t], std::max(0.0, toneLength - tones[t].release), 0.0,
                                     static_cast<std::uint32_t>(drum * 977 + t));
            }
            Mix(tones[t], samples, at + tones[t].start, velocity);
        }
    }

    void Mix(const Tone& tone, const std::vector<float>& samples, double at, double gain) {
        const auto offset = static_cast<std::size_t>(std::lround(at * kSampleRate));
        const auto [gainLeft, gainRight] = PanGains(tone.pan);
        MixInto(left, samples, offset, gain * gainLeft);
        MixInto(right, samples, offset, gain * gainRight);
        // The send is taken before panning, so a tone's place does not move its echo.
        if (tone.echo > 0.0) MixInto(send, samples, offset, gain * tone.echo);
    }

    std::map<std::tuple<int, std::size_t, int, double>, std::vector<float>> notes;
    std::map<std::pair<int, std::size_t>, std::vector<float>> drums;
};

}  // namespace

std::vector<float> RenderScore(const Score& score) {
    const auto length = static_cast<std::size_t>(std::lround(score.SongSteps() * score.StepSeconds() * kSampleRate));
    Mixer mixer(score, length);
    int songStep = 0;
    for (const auto& section : score.song) {
        for (int p : section) mixer.AddPattern(score.patterns[p], songStep);
        // The next section starts after the written steps, even if notes of this one still ring;
        // their tails overlap it.
        songStep += score.patterns[section[0]].steps;
    }
    std::vector<float>& left = mixer.left;
    std::vector<float>& right = mixer.right;
    std::vector<float>& send = mixer.send;

    // What rings past the end goes back to the start. The send is folded as well, so that those
    // tails are echoed there too.
    if (score.loop) {
        FoldLoop(left, length, 0);
        FoldLoop(right, length, 0);
        FoldLoop(send, length, 0);
    } else {
        // Room for the echoes to die away after the last notes.
        double tail = 0.0;
        // Counts the echoes until they have fallen to a thousandth and multiplies by the delay: a
        // feedback of 0.5 takes about 10 echoes, so a delay of 0.3 seconds gives a tail of about
        // 3. A feedback of 0 is kept out because its logarithm is not finite.
        if (score.echoFeedback > 0.0) tail = std::min(6.0, score.echoDelay * std::log(0.001) / std::log(score.echoFeedback));
        const std::size_t total = std::max(left.size(), length + static_cast<std::size_t>(tail * kSampleRate));
        left.resize(total);
        right.resize(total);
    }
    AddEcho(score, send, left, right, length);

    std::vector<float> stereo(left.size() * 2);
    for (std::size_t i = 0; i < left.size(); ++i) {
        stereo[2 * i] = left[i];
        stereo[2 * i + 1] = right[i];
    }
    if (!score.loop) {
        // Fades the last twentieth of a second. `i` counts frames back from the end, so frame 0
        // becomes silent, and both sides of a frame get the same gain.
        const std::size_t fade = std::min<std::size_t>(left.size(), kSampleRate / 20);
        for (std::size_t i = 0; i < fade; ++i) {
            const auto gain = static_cast<float>(i) / fade;
            stereo[stereo.size() - 1 - 2 * i] *= gain;
            stereo[stereo.size() - 2 - 2 * i] *= gain;
        }
    }
    // Both sides are scaled by one gain, taken from the louder peak, so the balance between them
    // stays.
    Normalise(stereo, score.level);
    return stereo;
}

}  // namespace sfx
