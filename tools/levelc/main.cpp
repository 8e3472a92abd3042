// levelc: compiles a level source into a level pack.
//
//   levelc [--difficulty easy|normal|hard] SOURCE OUTPUT
//
// A source whose levels leave monster slots open is compiled once per difficulty.

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

#include "LevelSource.h"
#include "OutputFile.h"

namespace {

int Compile(int argc, char** argv) {
    levelc::Difficulty difficulty = levelc::Difficulty::Any;
    int next = 1;
    if (argc == 5 && std::string(argv[1]) == "--difficulty") {
        const auto d = levelc::DifficultyByName(argv[2]);
        if (!d) throw toolkit::ToolError(argv[2], "not a difficulty (easy, normal or hard)");
        difficulty = *d;
        next = 3;
    } else if (argc != 3) {
        std::fprintf(stderr, "usage: levelc [--difficulty easy|normal|hard] SOURCE OUTPUT\n");
        return 2;
    }
    const std::string source = argv[next];
    const std::string output = argv[next + 1];

    std::ifstream in(source, std::ios::binary);
    if (!in) throw toolkit::ToolError(source, "cannot read the file");
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());

    const auto levels = levelc::CompileLevelSource(text, source, difficulty);
    toolkit::WriteFileAtomically(output, levelc::EncodeLevelPack(levels));
    return 0;
}

}  // namespace

int main(int argc, char** argv) { return toolkit::RunTool("levelc", Compile, argc, argv); }
