/*
 * Compiles a text level source into Level records and turns such records into the bytes of a pack.
 * CompileLevelSource gives the text to a Compiler, which sorts each line by its first word and
 * gathers one open level at a time. The monster slots of a level are filled only when the next
 * "world" or "level" line, or the end of the text, closes it, because difficulty lines may stand
 * before or after the rows. The first fault throws and ends the run. EncodeLevelPack works apart
 * from this, on finished levels.
 */
#include "LevelSource.h"

#include <cstddef>
#include <map>
#include <set>
#include <sstream>

#include "OutputFile.h"

namespace levelc {
namespace {

// Find takes the first match, so a symbol may appear only once in a table. A ';' or a blank cannot
// be a symbol, since lines are cut and split there, and in the object table the digits 1 to 9 are
// taken by slots.
const std::vector<CellSymbol> kTileSymbols = {
    {'.', 0, "empty"},
    {'#', 1, "block"},
    {'7', 2, "diagonal block filling the upper right half (passable from below)"},
    {'\\', 3, "slope falling to the right (lower left half filled)"},
    {'F', 4, "diagonal block filling the upper left half (passable from below)"},
    {'/', 5, "slope rising to the right (lower right half filled)"},
};

// Monsters: a capital letter faces right when placed, a small one faces left. A
// monster turns round where it first lands.
const std::vector<CellSymbol> kObjectSymbols = {
    {'.', 0, "empty"},
    {'@', 5, "the hero's start"},
    {'R', 6, "Red"},
    {'r', 7, "Red"},
    {'S', 8, "Red rolling on slopes"},
    {'s', 9, "Red rolling on slopes"},
    {'T', 28, "Red rolling on slopes and on the hero's row"},
    {'t', 29, "Red rolling on slopes and on the hero's row"},
    {'G', 10, "Green"},
    {'g', 11, "Green"},
    {'A', 12, "Green spitting downwards"},
    {'a', 13, "Green spitting downwards"},
    {'D', 14, "Dog"},
    {'d', 15, "Dog"},
    {'H', 16, "Dog hunting the hero"},
    {'h', 17, "Dog hunting the hero"},
    {'W', 38, "Dog hunting and wandering"},
    {'w', 39, "Dog hunting and wandering"},
    {'B', 18, "Bird"},
    {'b', 19, "Bird"},
    {'K', 20, "Tusk"},
    {'k', 21, "Tusk"},
    {'O', 22, "Tornado"},
    {'o', 23, "Tornado"},
    {'M', 24, "Bomber"},
    {'m', 25, "Bomber"},
    {'N', 26, "Bomber hunting the hero"},
    {'n', 27, "Bomber hunting the hero"},
    {'J', 42, "Bomber hunting and hopping walls"},
    {'j', 43, "Bomber hunting and hopping walls"},
    {'V', 40, "Bomber hunting and wandering"},
    {'v', 41, "Bomber hunting and wandering"},
    {'$', 31, "the Bag boss"},
    {'&', 33, "the Teapot boss"},
    {'%', 35, "the Balloon boss"},
    {'*', 37, "the Mask boss"},
};

const std::vector<CellSymbol> kMarkerSymbols = {
    {'.', 0, "nothing"},
    {'+', 1, "a level-end bonus point"},
};

// In the order of the words in a row, which is also the layer number passed to Cell.
constexpr std::array<const char*, 3> kLayerNames = {"tile", "object", "marker"};
// In the order of Difficulty after Any, so index i stands for the value i + 1. The two must change
// together.
constexpr std::array<const char*, 3> kDifficultyNames = {"easy", "normal", "hard"};

// The pointer leads into one of the constant tables and stays valid; nullptr means an unknown
// character.
const CellSymbol* Find(const std::vector<CellSymbol>& symbols, char c) {
    for (const auto& s : symbols)
        if (s.symbol == c) return &s;
    return nullptr;
}

bool IsSlot(char c) { return c >= '1' && c <= '9'; }

// A monster, or '.' for none: what a slot may become.
bool IsSlotFilling(char c) {
    const CellSymbol* s = Find(kObjectSymbols, c);
    // Code 0 leaves the cell empty, the hero's start (5) falls below the range, and the four
    // bosses are shut out by code. Any other new code from 6 up is accepted as it is, so a new
    // boss has to be added here.
    return s != nullptr && (s->code == 0 || (s->code >= 6 && s->code != 31 && s->code != 33 && s->code != 35 && s->code != 37));
}

std::string Quote(char c) {
    // Blanks, control characters and bytes above 126 are shown as hex. Going through unsigned char
    // keeps a negative char to two digits, such as 0xe9.
    if (c >= 33 && c <= 126) return std::string("'") + c + "'";
    std::ostringstream out;
    out << "byte 0x" << std::hex << (static_cast<unsigned>(static_cast<unsigned char>(c)));
    return out.str();
}

std::vector<std::string> Words(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> words;
    for (std::string w; in >> w;) words.push_back(w);
    return words;
}

// Good for one source: the line number, world and finished levels carry on from line to line and
// are not reset by Run.
class Compiler {
public:
    Compiler(const std::string& sourceName, Difficulty difficulty) : source(sourceName), difficulty(difficulty) {}

    std::vector<Level> Run(const std::string& text) {
        std::istringstream in(text);
        std::string raw;
        while (std::getline(in, raw)) {
            ++lineNumber;
            if (!raw.empty() && raw.back() == '\r') raw.pop_back();
            // Cuts off a ';' comment. Without one, find gives npos and substr keeps the whole
            // line.
            const std::string line = raw.substr(0, raw.find(';'));
            const auto words = Words(line);
            if (words.empty()) continue;
            const std::string& first = words[0];
            // Whatever is not a keyword counts as a row, so a misspelt keyword is reported as a
            // faulty row.
            if (first == "world") World(words);
            else if (first == "level") StartLevel(line);
            else if (DifficultyByName(first)) DifficultyLine(words);
            else Row(words);
        }
        // No further line follows the last level to close it.
        CloseLevel();
        if (levels.empty()) Fail(lineNumber, "the source holds no level");
        return levels;
    }

private:
    [[noreturn]] void Fail(int line, const std::string& what) const {
        throw toolkit::ToolError(source + ":" + std::to_string(line), what);
    }

    void World(const std::vector<std::string>& words) {
        // Closes the level before it, so rows after a "world" line need a new "level" line first.
        // The number then holds for all levels up to the next "world".
        CloseLevel();
        if (words.size() != 2 || words[1].size() != 1 || words[1][0] < '0' || words[1][0] > '3')
            Fail(lineNumber, "\"world\" takes one number from 0 to 3");
        world = words[1][0] - '0';
    }

    void StartLevel(const std::string& line) {
        CloseLevel();
        if (world < 0) Fail(lineNumber, "no \"world\" given before the first level");
        open = true;
        current = Level{};
        current.world = static_cast<std::uint16_t>(world);
        current.line = lineNumber;
        // The title is cut from the line, not joined from its words, so inner spacing survives:
        // "level  The  Pit " gives "The  Pit". A bare "level" leaves it empty.
        const std::size_t start = line.find_first_not_of(" \t", line.find("level") + 5);
        if (start != std::string::npos) current.title = line.substr(start, line.find_last_not_of(" \t") + 1 - start);
        // Clears what belonged to the level before. `slotCells` is not listed because CloseLevel
        // has emptied it by now.
        rows = 0;
        slots.clear();
        slotLines.clear();
        fillings.clear();
    }

    void Row(const std::vector<std::string>& words) {
        if (!open) Fail(lineNumber, "a row outside a level (a level starts with \"level\")");
        // Tested before any cell is stored, as a row too many would index past the end of the
        // layers.
        if (rows == kRows) Fail(lineNumber, "more than " + std::to_string(kRows) + " rows in this level");
        if (words.size() != 3)
            Fail(lineNumber, "a row has three layers (tiles, objects, markers), this one has " + std::to_string(words.size()));
        for (int layer = 0; layer < 3; ++layer) {
            const std::string& cells = words[layer];
            if (cells.size() != kColumns)
                Fail(lineNumber, std::string(kLayerNames[layer]) + " row has " + std::to_string(cells.size()) +
                                     " cells, expected " + std::to_string(kColumns));
            for (int c = 0; c < kColumns; ++c) Cell(layer, c, cells[c]);
        }
        ++rows;
    }

    void Cell(int layer, int column, char symbol) {
        // `rows` still counts the finished rows while one is being read, so row 2, column 3 gives
        // 2 * 20 + 3 = 43.
        const std::size_t at = static_cast<std::size_t>(rows) * kColumns + column;
        // Slots are looked for before the symbol table. The cell holds 0 and its place is noted
        // until CloseLevel knows the filling; one digit may stand in several cells, which then all
        // get the same monster.
        if (layer == 1 && IsSlot(symbol)) {
            slots.insert(symbol);
            slotCells.push_back({at, symbol});
            current.objects[at] = 0;
            return;
        }
        const auto& table = layer == 0 ? kTileSymbols : layer == 1 ? kObjectSymbols : kMarkerSymbols;
        const CellSymbol* s = Find(table, symbol);
        if (s == nullptr)
            Fail(lineNumber, "unknown " + std::string(kLayerNames[layer]) + " character " + Quote(symbol) + " in column " +
                                 std::to_string(column + 1));
        Layer& target = layer == 0 ? current.tiles : layer == 1 ? current.objects : current.markers;
        target[at] = s->code;
    }

    void DifficultyLine(const std::vector<std::string>& words) {
        if (!open) Fail(lineNumber, "\"" + words[0] + "\" outside a level");
        const Difficulty d = *DifficultyByName(words[0]);
        if (fillings.count(d)) Fail(lineNumber, "a second \"" + words[0] + "\" line in this level");
        // Creates the entry even when no filling follows, so a bare "easy" counts as given.
        auto& filling = fillings[d];
        slotLines[d] = lineNumber;
        for (std::size_t i = 1; i < words.size(); ++i) {
            const std::string& w = words[i];
            if (w.size() != 3 || !IsSlot(w[0]) || w[1] != '=')
                Fail(lineNumber, "\"" + w + "\" is not a slot filling such as 1=r");
            if (!IsSlotFilling(w[2])) Fail(lineNumber, "a slot takes a monster or '.', not " + Quote(w[2]));
            if (filling.count(w[0])) Fail(lineNumber, std::string("slot ") + w[0] + " is filled twice");
            // IsSlotFilling has shown that the symbol exists, so Find cannot return null here.
            // "1=r" stores 7 for slot 1, "2=." stores 0.
            filling[w[0]] = Find(kObjectSymbols, w[2])->code;
        }
    }

    void CloseLevel() {
        // Lets "world", "level" and the end of the text all call this without asking whether a
        // level is open.
        if (!open) return;
        open = false;
        if (rows != kRows)
            Fail(current.line, "the level has " + std::to_string(rows) + " rows, expected " + std::to_string(kRows));
        // Every difficulty fills every slot of the layout, and only those.
        for (std::size_t i = 0; i < kDifficultyNames.size(); ++i) {
            const Difficulty d = static_cast<Difficulty>(i + 1);
            const auto found = fillings.find(d);
            if (found == fillings.end()) {
                // A layout without slots needs no difficulty lines, but one that is present is
                // still checked below.
                if (!slots.empty())
                    Fail(current.line, std::string("the level has monster slots but no \"") + kDifficultyNames[i] + "\" line");
                continue;
            }
            // All three difficulties are checked whichever is being compiled, so a slot forgotten
            // for "hard" also stops a compile for "easy".
            for (char slot : slots)
                if (!found->second.count(slot))
                    Fail(slotLines[d], std::string("slot ") + slot + " of the layout is not filled");
            for (const auto& [slot, code] : found->second)
                if (!slots.count(slot)) Fail(slotLines[d], std::string("slot ") + slot + " is not in the layout");
        }
        if (!slots.empty()) {
            if (difficulty == Difficulty::Any)
                Fail(current.line, "the level has monster slots: compile it for a difficulty (--difficulty)");
            // The checks above have proved that each entry exists. For Easy with "1=r", every cell
            // marked 1 becomes 7.
            for (const auto& [at, slot] : slotCells) current.objects[at] = fillings[difficulty][slot];
        }
        slotCells.clear();
        levels.push_back(current);
    }

    std::string source;
    Difficulty difficulty;
    int lineNumber = 0;
    // -1 until the first "world" line, which lets StartLevel refuse a level that has none.
    int world = -1;
    bool open = false;
    Level current;
    int rows = 0;
    std::set<char> slots;
    // Index into the object layer and the slot digit found there.
    std::vector<std::pair<std::size_t, char>> slotCells;
    std::map<Difficulty, std::map<char, std::uint16_t>> fillings;
    std::map<Difficulty, int> slotLines;
    std::vector<Level> levels;
};

// Low byte first, whatever the byte order of the machine: 0x1234 is written as 34 12.
void Put16(std::vector<std::uint8_t>& out, std::uint16_t v) {
    out.push_back(static_cast<std::uint8_t>(v & 0xFF));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
}

void Put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    Put16(out, static_cast<std::uint16_t>(v & 0xFFFF));
    Put16(out, static_cast<std::uint16_t>(v >> 16));
}

}  // namespace

// The match is exact and case-sensitive. Any has no name here, so it is never returned.
std::optional<Difficulty> DifficultyByName(std::string_view name) {
    for (std::size_t i = 0; i < kDifficultyNames.size(); ++i)
        if (name == kDifficultyNames[i]) return static_cast<Difficulty>(i + 1);
    return std::nullopt;
}

const std::vector<CellSymbol>& TileSymbols() { return kTileSymbols; }
const std::vector<CellSymbol>& ObjectSymbols() { return kObjectSymbols; }
const std::vector<CellSymbol>& MarkerSymbols() { return kMarkerSymbols; }

std::vector<Level> CompileLevelSource(const std::string& text, const std::string& sourceName, Difficulty difficulty) {
    return Compiler(sourceName, difficulty).Run(text);
}

std::vector<std::uint8_t> EncodeLevelPack(const std::vector<Level>& levels) {
    constexpr std::uint32_t kMagic = 0x4B4C;  // the bytes "LK" and two zero bytes
    // Three 16-bit fields (6 bytes), three layers of 280 cells at 2 bytes (1680) and five closing
    // zeros (10) make 1696. It only sizes the reservation, so a change to the fields written below
    // has to be carried over by hand.
    constexpr std::size_t kRecordSize = 1696;
    std::vector<std::uint8_t> out;
    out.reserve(12 + levels.size() * kRecordSize);
    Put32(out, kMagic);
    Put32(out, 0);
    Put32(out, static_cast<std::uint32_t>(levels.size()));
    for (const Level& level : levels) {
        Put16(out, level.world);
        Put16(out, 0);
        Put16(out, 0);
        // Tiles, objects, markers, each row by row from the top. The title and source line of a
        // level are not written.
        for (const Layer* layer : {&level.tiles, &level.objects, &level.markers})
            for (std::uint16_t v : *layer) Put16(out, v);
        for (int i = 0; i < 5; ++i) Put16(out, 0);
    }
    return out;
}

}  // namespace levelc
