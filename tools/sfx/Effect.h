#pragma once
// A sound effect recipe: a few lines of settings, then the tones layered into it.
//
//   length <seconds>        how long the effect is
//   level <peak>            the loudest sample, 0.05 to 1 (0.8 unless told)
//   loop [<seconds>]        the effect is played looping: tones running past its end
//                           continue at its start, the first <seconds> crossfaded
//   seed <number>           starts the noise (0 unless told)
//   tone ...                a layer (see ToneSyntax.h)

#include <cstdint>
#include <vector>

#include "Source.h"
#include "Synth.h"

namespace sfx {

struct Effect {
    double length = 0.0;
    double level = 0.8;
    bool loop = false;
    double crossfade = 0.0;
    std::uint32_t seed = 0;
    std::vector<Tone> tones;
};

Effect ParseEffect(const Source& source);

// Mono samples at kSampleRate, exactly the effect's length.
std::vector<float> RenderEffect(const Effect& effect);

// Loop tails: what runs past `length` samples goes back to the start, so the sound
// joins itself; the first `crossfade` samples fade into the part just past the end.
void FoldLoop(std::vector<float>& samples, std::size_t length, std::size_t crossfade);

// Scales the samples so that their peak is `level` (silence stays silence).
void Normalise(std::vector<float>& samples, double level);

}  // namespace sfx
