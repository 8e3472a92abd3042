// The sound tool: turns a source into an OGG file.
//
//   pomka_sfx <source.txt> <out.ogg>
//
// A source with a "tempo" line is a tune (Score.h), rendered in stereo; any other is an
// effect recipe (Effect.h), rendered in mono. A malformed source is reported with its
// file and line, and nothing is written.

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>

#include "Effect.h"
#include "OggEncoder.h"
#include "OutputFile.h"
#include "Score.h"

namespace {

constexpr float kEffectQuality = 0.5f;
constexpr float kTuneQuality = 0.4f;

bool IsTune(const sfx::Source& source) {
    return std::any_of(source.Lines().begin(), source.Lines().end(),
                       [](const sfx::SourceLine& line) { return line.words[0] == "tempo"; });
}

int Run(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: pomka_sfx <source.txt> <out.ogg>\n");
        return 2;
    }
    const sfx::Source source(argv[1]);
    const std::string output = argv[2];
    const std::string title = std::filesystem::path(output).stem().string();
    if (IsTune(source)) {
        const std::vector<float> samples = sfx::RenderScore(sfx::ParseScore(source));
        toolkit::WriteFileAtomically(output, sfx::EncodeOgg(samples, 2, sfx::kSampleRate, kTuneQuality, title));
    } else {
        const std::vector<float> samples = sfx::RenderEffect(sfx::ParseEffect(source));
        toolkit::WriteFileAtomically(output, sfx::EncodeOgg(samples, 1, sfx::kSampleRate, kEffectQuality, title));
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) { return toolkit::RunTool("pomka_sfx", Run, argc, argv); }
