// fontgen RECIPE FACES_DIR RUN_DIR
// Renders the bitmap font a recipe describes and writes its glyph sheet and description
// into the run folder, each file whole or not at all.

#include <cstdio>
#include <filesystem>
#include <string>

#include "FontDescription.h"
#include "FontRenderer.h"
#include "OutputFile.h"
#include "Recipe.h"

namespace {

int Run(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: fontgen RECIPE FACES_DIR RUN_DIR\n");
        return 2;
    }
    const fontgen::Recipe recipe = fontgen::ReadRecipe(argv[1]);
    const std::filesystem::path faces(argv[2]), run(argv[3]);
    const fontgen::RenderedFont font = fontgen::RenderFont(recipe, (faces / recipe.face).string());
    toolkit::WriteImage((run / recipe.sheet).string(), font.sheet);
    toolkit::WriteFileAtomically((run / recipe.description).string(),
                                 fontgen::EncodeFontDescription(font.description));
    std::printf("%s: %zu glyphs in %dx%d cells, sheet %dx%d\n", recipe.description.c_str(),
                font.description.glyphs.size(), recipe.cellWidth, recipe.cellHeight, font.sheet.width,
                font.sheet.height);
    return 0;
}

}  // namespace

int main(int argc, char** argv) { return toolkit::RunTool("fontgen", Run, argc, argv); }
