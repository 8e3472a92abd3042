#pragma once
// The texture tables as data: one row per picture, naming its file, its slot and the
// animation records read with it. GameResources loads a group by walking its rows.

#include <span>

#include "engine/Texture.h"

class BitmapFont;

// The worlds a row loads in, one bit per world 0 to 3; most rows load in every world
// (and in a world outside 0 to 3, where the world's own rows load nothing).
using WorldMask = unsigned;
inline constexpr WorldMask kEveryWorld = ~0u;

struct StripRow {
    const char* file;        // under Data\Game
    TextureSet* set;         // the slot: a texture set cut from a tall picture, or
    Texture* texture;        // one whole picture, or
    BitmapFont* font;        // a bitmap font: its sheet, then its description
    const char* description; // a font's description (.fpt), under Data\Game
    const char* section;     // the records' section and key prefix in the table's settings file
    const char* prefix;
    AnimParams* records;     // where the records go; null when the picture has none
    int recordCount;         // 1, or 2 for a pair read from the same keys
    WorldMask worlds;
    int setFrame;            // a frame the game itself sets the records to, or 0
    int stopFrame;           // a frame where the game stops a record on its way, or 0

    bool LoadsIn(int world) const {
        if (worlds == kEveryWorld) return true;
        return world >= 0 && world <= 3 && (worlds & (1u << world)) != 0;
    }
};

// The rows of one texture table and the settings file its records come from.
struct TableRows {
    const char* settings;
    std::span<const StripRow> rows;
};

// The groups, each a list of tables in loading order.
std::span<const TableRows> CommonTableRows();
std::span<const TableRows> ProjectileTableRows();
std::span<const TableRows> BonusTableRows();
// Kind k's tables; empty for a k outside 0 to 11.
std::span<const TableRows> MonsterKindTableRows(int k);
