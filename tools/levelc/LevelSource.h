#pragma once
// Level sources: readable text, one character per cell, compiled into the game's level
// pack files (.lvk). The format is described in data/levels/README.md.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace levelc {

inline constexpr int kColumns = 20;
inline constexpr int kRows = 14;
using Layer = std::array<std::uint16_t, kColumns * kRows>;  // row after row, top row first

enum class Difficulty { Any, Easy, Normal, Hard };
std::optional<Difficulty> DifficultyByName(std::string_view name);

// One character of a layer and the code the game reads for it.
struct CellSymbol {
    char symbol;
    std::uint16_t code;
    const char* meaning;
};

// The symbols of each layer, one row per symbol.
const std::vector<CellSymbol>& TileSymbols();
const std::vector<CellSymbol>& ObjectSymbols();
const std::vector<CellSymbol>& MarkerSymbols();

struct Level {
    std::string title;
    int line = 0;  // where the level starts in its source
    std::uint16_t world = 0;
    Layer tiles{};
    Layer objects{};
    Layer markers{};
};

// The levels of a source, in order, with the monster slots filled for `difficulty`.
// Throws toolkit::ToolError naming "source:line" for the first fault found.
std::vector<Level> CompileLevelSource(const std::string& text, const std::string& sourceName, Difficulty difficulty);

// The bytes of a pack file holding the levels in order.
std::vector<std::uint8_t> EncodeLevelPack(const std::vector<Level>& levels);

}  // namespace levelc
