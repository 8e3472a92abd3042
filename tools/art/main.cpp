// pomka_draw: draws one of the game's pictures by name and writes it as DDS or TGA
// (or BMP, for the window icon).
//
//     pomka_draw <picture-name> <output.dds|output.tga|output.bmp>
//     pomka_draw --list
//
// The build runs it once per line of the list files under data/pictures/.

#include <cstdio>
#include <string>

#include "OutputFile.h"
#include "kit/Bitmap.h"
#include "kit/Registry.h"

namespace {

constexpr const char* kUsage = "usage: pomka_draw <picture-name> <output.dds|.tga|.bmp> | pomka_draw --list";

int Draw(int argc, char** argv) {
    const auto duplicates = art::DuplicatePictureNames();
    if (!duplicates.empty()) throw toolkit::ToolError(duplicates.front(), "two pictures are registered under this name");
    if (argc == 2 && std::string(argv[1]) == "--list") {
        for (const auto& name : art::PictureNames()) std::printf("%s\n", name.c_str());
        return 0;
    }
    if (argc != 3) throw toolkit::ToolError("arguments", kUsage);
    const std::string name = argv[1], output = argv[2];
    const art::DrawFunction* draw = art::FindPicture(name);
    if (!draw) throw toolkit::ToolError(name, "no picture of this name (pomka_draw --list shows them)");
    toolkit::Image image;
    try {
        image = (*draw)();
    } catch (const std::exception& e) {
        throw toolkit::ToolError(name, e.what());
    }
    art::WritePicture(output, image);
    return 0;
}

}  // namespace

int main(int argc, char** argv) { return toolkit::RunTool("pomka_draw", Draw, argc, argv); }
