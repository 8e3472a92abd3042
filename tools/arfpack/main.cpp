// arfpack [--name-key K] [--data-key K] <archive.arf> <root> [file ...]
//
// Packs files below <root> into one resource archive, each named by its path relative
// to <root> with backslashes ("Data\Menu\progress.dds" for <root>/Data/Menu/progress.dds).
// Files are given relative to <root>; without any, every file below <root> goes in, in
// name order. Keys are numbers (0x for hexadecimal); every entry gets the data key
// given.

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "ArchiveWriter.h"
#include "OutputFile.h"

namespace {

std::uint32_t ParseKey(const std::string& text, std::uint32_t limit) {
    std::size_t used = 0;
    unsigned long value = 0;
    try {
        value = std::stoul(text, &used, 0);
    } catch (const std::exception&) {
        used = 0;
    }
    if (used != text.size() || value > limit) throw toolkit::ToolError(text, "not a key");
    return static_cast<std::uint32_t>(value);
}

std::vector<std::uint8_t> ReadWhole(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw toolkit::ToolError(path, "cannot open the file");
    return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

int Pack(int argc, char** argv) {
    std::uint32_t nameKey = 0x5A3C9E71, dataKey = 0xA7;
    std::vector<std::string> positional;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if ((arg == "--name-key" || arg == "--data-key") && i + 1 < argc) {
            if (arg == "--name-key") nameKey = ParseKey(argv[++i], 0xFFFFFFFFu);
            else dataKey = ParseKey(argv[++i], 0xFFu);
        } else {
            positional.push_back(arg);
        }
    }
    if (positional.size() < 2) {
        std::fprintf(stderr, "usage: arfpack [--name-key K] [--data-key K] <archive.arf> <root> [file ...]\n");
        return 2;
    }
    const std::string archive = positional[0], root = positional[1];
    std::vector<std::string> files(positional.begin() + 2, positional.end());
    if (files.empty()) {
        for (const auto& item : std::filesystem::recursive_directory_iterator(root))
            if (item.is_regular_file()) files.push_back(item.path().lexically_relative(root).string());
        std::sort(files.begin(), files.end());
    }

    std::vector<arfpack::Entry> entries;
    for (const std::string& file : files) {
        const std::string path = (std::filesystem::path(root) / file).string();
        entries.push_back(arfpack::Entry{arfpack::GamePathOf(root, path), ReadWhole(path),
                                         static_cast<std::uint8_t>(dataKey)});
    }
    toolkit::WriteFileAtomically(archive, arfpack::BuildArchive(entries, nameKey));
    return 0;
}

}  // namespace

int main(int argc, char** argv) { return toolkit::RunTool("arfpack", Pack, argc, argv); }
