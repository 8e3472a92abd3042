#pragma once
// A tune: instruments and drums made of tones, short patterns written as steps, and
// the song that strings the patterns together.
//
//   tempo <beats per minute>
//   steps <steps per beat>          4 unless told (a step is then a sixteenth)
//   level <peak>                    the loudest sample (0.8 unless told)
//   loop                            the tune is played looping: its end runs on into its start
//   echo <seconds> <feedback> <wet> a ping-pong echo that the tones send to
//   instrument <name>               its tones follow; they take their pitch from the notes
//   drum <name>                     its tones follow; a drum is one fixed sound
//   pattern <name>                  its tracks follow, one per line:
//       <instrument> <steps>...     c5, f#4, eb3 start a note, c4+e4+g4 a chord,
//                                   "-" holds it a step longer, "." is silence
//       beat <steps>...             drum names, k+h for two at once, "." is silence
//                                   a step may end in :<velocity>, as in c5:0.6 or h:0.4;
//                                   "|" marks bars and is skipped
//   song <section>...               a section is a pattern, or patterns played together
//                                   (melody+chords+drums), with *<times> to repeat it
//
// Every track of a pattern, and every pattern of a section, has the same number of
// steps.

#include <cstdint>
#include <string>
#include <vector>

#include "Source.h"
#include "Synth.h"

namespace sfx {

struct Instrument {
    std::string name;
    std::vector<Tone> tones;
};

// One note or drum hit of a track.
struct Hit {
    int step = 0;
    int steps = 1;               // how long it is held
    std::vector<int> sounds;     // MIDI notes, or drum numbers
    double velocity = 1.0;
};

struct Track {
    int instrument = -1;  // -1: a beat of drums
    std::vector<Hit> hits;
};

struct Pattern {
    std::string name;
    int steps = 0;
    std::vector<Track> tracks;
};

struct Score {
    double tempo = 120.0;
    int stepsPerBeat = 4;
    double level = 0.8;
    bool loop = false;
    double echoDelay = 0.0;
    double echoFeedback = 0.0;
    double echoWet = 0.0;
    std::vector<Instrument> instruments;
    std::vector<Instrument> drums;
    std::vector<Pattern> patterns;
    // The sections in play order, each the numbers of the patterns played together.
    std::vector<std::vector<int>> song;

    double StepSeconds() const { return 60.0 / tempo / stepsPerBeat; }
    int SongSteps() const;
};

Score ParseScore(const Source& source);

// Interleaved stereo samples at kSampleRate: the song's length exactly when it loops,
// else the song and the time its last notes and echoes take to fade.
std::vector<float> RenderScore(const Score& score);

}  // namespace sfx
