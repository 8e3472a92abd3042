#pragma once
// The lines that describe a tone, shared by effect recipes and music scores:
//
//   tone <wave> [<hz> [-> <hz>]]         starts a tone: sine triangle square saw pulse noise
//   at <seconds>                          when it starts (effects)
//   for <seconds>                         how long it lasts, release included (effects, drums)
//   env <attack> <decay> <sustain> <release>
//   sweep linear|exponential              how the pitch moves (exponential unless told)
//   vibrato <hz> <semitones> [<delay>]
//   tremolo <hz> <depth>
//   arpeggio <seconds per step> <semitones>...
//   duty <width>                          pulse width, 0.05 to 0.95
//   fm <ratio> <index> [-> <index>]       a sine modulating the phase (bells, metal)
//   lowpass|highpass|bandpass <hz> [-> <hz>] [q <q>]
//   volume <gain> [-> <gain>]
//   pan <-1 to 1>
//   drive <amount>                        soft saturation
//   repeat <count> <seconds> <gain>       echoes of the tone (effects)
//   transpose <semitones>, detune <cents>, bend <semitones> <seconds>, gate <share>,
//   echo <send>                           for the instruments of a tune
//
// Every property applies to the tone started last.

#include "Source.h"
#include "Synth.h"

namespace sfx {

// A "tone" line. `pitched` tones need their frequency on the line (effects and drums);
// the tones of an instrument take theirs from the notes.
Tone ParseToneStart(const Source& source, const SourceLine& line, bool pitched);

// A tone property line; false when the line's directive is not a tone property.
bool ParseToneProperty(const Source& source, const SourceLine& line, Tone& tone);

}  // namespace sfx
