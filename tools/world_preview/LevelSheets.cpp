/*
 * Draws the levels of one source as thumbnails on PNG sheets. WriteLevelSheets reads the text
 * once, compiles it for three difficulties and decides whether one sheet or three are needed.
 * WriteSheet lays the levels out in a grid, and LevelScreen paints each at full size by asking
 * Screen for the scenery and blocks, then adding stars, hero and monsters on top. Shrinking
 * happens last, when the finished screen is painted onto the sheet, so the drawing code works in
 * full-size screen pixels.
 */
#include "LevelSheets.h"

#include <cairo.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string_view>
#include <vector>

#include "LevelSource.h"
#include "OutputFile.h"
#include "Scenery.h"
#include "kit/Palette.h"
#include "kit/Pomka.h"
#include "kit/Text.h"

namespace preview {
namespace {

constexpr int kCell = 40;
constexpr double kScale = 0.5;
constexpr int kThumbWidth = 400, kThumbHeight = 300;  // the 800 x 600 screen at kScale
// This kColumns counts thumbnails across a sheet; levelc::kColumns, used for the cells of a level,
// is a different number and needs its qualifier.
constexpr int kCaption = 26, kGap = 10, kColumns = 4;
constexpr int kHeroStartCode = 5;

// The scenery of each level world, 0 to 3.
struct WorldScenery {
    const char* key;
    int number;
};
// Indexed by the level's world, so the order matters. The numbers run one higher than the index,
// since Screen's bubble rules count worlds from 1.
constexpr WorldScenery kWorldScenery[] = {{"meadow", 1}, {"caverns", 2}, {"aurora", 3}, {"peaks", 4}};

// A colour for each monster kind, by the first word of what its symbol means.
struct KindColour {
    std::string_view kind;
    art::Colour colour;
};
const KindColour kKindColours[] = {
    {"Red", art::palette::kBerry},    {"Green", art::palette::kLeaf},   {"Dog", art::palette::kWood},
    {"Bird", art::palette::kSky},     {"Tusk", art::Colour::FromArgb(0xFF9AA3AE)},
    {"Tornado", art::palette::kPlum}, {"Bomber", art::palette::kNight}, {"the", art::palette::kGold},
};

const levelc::CellSymbol* ObjectSymbol(std::uint16_t code) {
    // Code 0 never matches, even if the table has an entry with it, so such a cell yields null and
    // nothing is drawn.
    for (const levelc::CellSymbol& symbol : levelc::ObjectSymbols())
        if (symbol.code == code && symbol.code != 0) return &symbol;
    return nullptr;
}

art::Colour ColourOf(const levelc::CellSymbol& symbol) {
    const std::string_view meaning = symbol.meaning;
    // A meaning without a blank is compared whole, because substr accepts npos as a length.
    // Meanings that match no entry get the snow colour.
    for (const KindColour& entry : kKindColours)
        if (meaning.substr(0, meaning.find(' ')) == entry.kind) return entry.colour;
    return art::palette::kSnow;
}

void DrawMonster(cairo_t* cr, const levelc::CellSymbol& symbol, double x, double y) {
    const art::Colour c = ColourOf(symbol);
    // The direction is taken from the code's parity: even faces right, odd faces left.
    const bool facesRight = symbol.code % 2 == 0;
    cairo_arc(cr, x, y, 15, 0, 6.2832);
    cairo_set_source_rgba(cr, c.r, c.g, c.b, 0.92);
    // Preserving the path lets the stroke below outline the same circle.
    cairo_fill_preserve(cr);
    cairo_set_source_rgb(cr, art::palette::kOutline.r, art::palette::kOutline.g, art::palette::kOutline.b);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    // The notch on the side it faces.
    const double side = facesRight ? 1 : -1;
    // The base sits at 14, just inside the disc's radius of 15, so the notch joins it without a
    // gap; the tip reaches 22. It is filled with the outline colour still set from the stroke.
    cairo_move_to(cr, x + side * 14, y - 7);
    cairo_line_to(cr, x + side * 22, y);
    cairo_line_to(cr, x + side * 14, y + 7);
    cairo_close_path(cr);
    cairo_fill(cr);
    art::DrawText(cr, std::string(1, symbol.symbol), x, y + 8, {.size = 22, .outline = 3});
}

void DrawStar(cairo_t* cr, double x, double y) {
    // Ten corners 36 degrees apart alternate between the outer and inner radius, giving five
    // points. The start angle of -90 degrees points up, as y grows downwards.
    for (int i = 0; i < 10; ++i) {
        const double radius = i % 2 ? 4.5 : 11;
        const double angle = -1.5708 + i * 0.62832;
        if (i == 0) cairo_move_to(cr, x + radius * std::cos(angle), y + radius * std::sin(angle));
        else cairo_line_to(cr, x + radius * std::cos(angle), y + radius * std::sin(angle));
    }
    cairo_close_path(cr);
    cairo_set_source_rgb(cr, art::palette::kGold.r, art::palette::kGold.g, art::palette::kGold.b);
    cairo_fill_preserve(cr);
    cairo_set_source_rgb(cr, art::palette::kOutline.r, art::palette::kOutline.g, art::palette::kOutline.b);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
}

Surface LevelScreen(const levelc::Level& level) {
    // A world number of 4 or more falls back to the first entry rather than reading past the
    // table.
    const WorldScenery& world = kWorldScenery[level.world < 4 ? level.world : 0];
    Blocks blocks{};
    for (int r = 0; r < levelc::kRows; ++r)
        for (int c = 0; c < levelc::kColumns; ++c)
            blocks[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] = level.tiles[static_cast<std::size_t>(r * levelc::kColumns + c)];
    Surface screen = Screen(world.key, world.number, blocks, 300);
    const Context context(cairo_create(screen.get()));
    cairo_t* cr = context.get();
    for (int r = 0; r < levelc::kRows; ++r) {
        for (int c = 0; c < levelc::kColumns; ++c) {
            const auto at = static_cast<std::size_t>(r * levelc::kColumns + c);
            // x is the middle of the cell and foot its lower edge: column 2, row 0 gives x = 100
            // and foot = 40.
            const double x = c * kCell + 20.0, foot = (r + 1) * kCell;
            // Stars go first, so a figure in the same cell covers its star.
            if (level.markers[at] == 1) DrawStar(cr, x, foot - 12);
            // The hero's code is tested before the symbol lookup, so he is not drawn as a monster
            // disc.
            if (level.objects[at] == kHeroStartCode) {
                art::DrawPomka(cr, x, foot, {.height = 52, .look = 0.5});
            } else if (const levelc::CellSymbol* symbol = ObjectSymbol(level.objects[at])) {
                DrawMonster(cr, *symbol, x, foot - 18);
            }
        }
    }
    return screen;
}

void WriteSheet(const std::vector<levelc::Level>& levels, const std::string& path) {
    // Rounds up: 9 levels need 3 rows, 8 need 2.
    const int rows = (static_cast<int>(levels.size()) + kColumns - 1) / kColumns;
    const int cellWidth = kThumbWidth + kGap, cellHeight = kThumbHeight + kCaption + kGap;
    // Each cell includes the gap to its right and below; the extra kGap supplies the left and top
    // margins. The width is 10 + 4 * 410 = 1650.
    const Surface sheet = NewSurface(kGap + kColumns * cellWidth, kGap + rows * cellHeight);
    const Context context(cairo_create(sheet.get()));
    cairo_t* cr = context.get();
    cairo_set_source_rgb(cr, 0.16, 0.18, 0.24);
    cairo_paint(cr);
    for (std::size_t i = 0; i < levels.size(); ++i) {
        // Level 5 lands in column 1 of row 1, at x = 420, y = 346.
        const double x = kGap + static_cast<double>(i % kColumns) * cellWidth;
        const double y = kGap + static_cast<double>(i / kColumns) * cellHeight;
        const Surface screen = LevelScreen(levels[i]);
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_scale(cr, kScale, kScale);
        Paint(cr, screen.get(), CAIRO_FILTER_GOOD);
        // Restoring before the caption keeps its text and position in unscaled sheet pixels.
        cairo_restore(cr);
        const std::string caption = std::to_string(i) + "  " + levels[i].title;
        art::DrawText(cr, caption, x + 4, y + kThumbHeight + 20, {.face = art::Face::Condensed, .size = 18, .outline = 0},
                      art::Align::Left);
    }
    WritePng(sheet.get(), path);
}

bool SameObjects(const std::vector<levelc::Level>& a, const std::vector<levelc::Level>& b) {
    // Indexes both lists by the first one's length, so `b` must hold at least as many levels as
    // `a`.
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i].objects != b[i].objects) return false;
    return true;
}

}  // namespace

void WriteLevelSheets(const std::string& folder, const std::string& sourcePath) {
    std::ifstream in(sourcePath, std::ios::binary);
    if (!in) throw toolkit::ToolError(sourcePath, "cannot read the file");
    // The parentheses around the first iterator keep this from being parsed as a function
    // declaration.
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::string stem = std::filesystem::path(sourcePath).stem().string();
    const std::pair<const char*, levelc::Difficulty> difficulties[] = {
        {"easy", levelc::Difficulty::Easy}, {"normal", levelc::Difficulty::Normal}, {"hard", levelc::Difficulty::Hard}};
    std::vector<std::vector<levelc::Level>> compiled;
    // The results keep the order of `difficulties`, which the file names below rely on. All three
    // compile before any sheet is written, so an exception from any of them leaves no partial set.
    for (const auto& [name, difficulty] : difficulties)
        compiled.push_back(levelc::CompileLevelSource(text, sourcePath, difficulty));
    // Comparing the first with each of the others is enough to know that all three agree.
    if (SameObjects(compiled[0], compiled[1]) && SameObjects(compiled[0], compiled[2])) {
        WriteSheet(compiled[0], folder + "/" + stem + ".png");
        return;
    }
    for (std::size_t d = 0; d < compiled.size(); ++d)
        WriteSheet(compiled[d], folder + "/" + stem + "-" + difficulties[d].first + ".png");
}

}  // namespace preview
