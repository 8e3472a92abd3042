/*
 * Turns recipe text into a checked Recipe. ParseRecipe cuts each line into words, looks up the
 * first as a key and hands the rest, wrapped in a LineReader, to that key's handler, which checks
 * them and fills in the Recipe. The first failure ends the parse with a ToolError. Checks that
 * need more than one line wait until the whole text is read, because keys may come in any order.
 * The keyLines list built on the way serves the repeat and missing-key checks, and later
 * Recipe::Where.
 */
#include "Recipe.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>

#include "OutputFile.h"

namespace fontgen {
namespace {

using toolkit::ToolError;

// Splits a line into words. A character literal 'x' is one word even when x is a blank
// or '#'; an unquoted '#' starts a comment.
std::vector<std::string> SplitWords(const std::string& line) {
    std::vector<std::string> words;
    std::string word;
    auto flush = [&] {
        if (!word.empty()) words.push_back(word);
        word.clear();
    };
    for (size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        // The literal joins the word being built, so '0'-'9' comes out as one word. A quote
        // without a partner two characters on is kept as an ordinary character.
        if (c == '\'' && i + 2 < line.size() && line[i + 2] == '\'') {
            word.append(line, i, 3);
            i += 2;
        } else if (c == '#') {
            // This also cuts a word short: 30#x gives the word 30, which the flush after the loop
            // still stores.
            break;
        } else if (std::isspace(static_cast<unsigned char>(c))) {
            // A carriage return counts as a blank, so CRLF line ends do no harm although
            // ReadRecipe opens the file in binary mode.
            flush();
        } else {
            word.push_back(c);
        }
    }
    flush();
    return words;
}

// The values of one recipe line, without the key, and the checks on them. Int and Colour index the
// values without a bounds check, so a handler must call ExpectCount first; GamePath does so
// itself.
class LineReader {
public:
    LineReader(std::string where, std::string key, std::vector<std::string> values)
        : where(std::move(where)), key(std::move(key)), values(std::move(values)) {}

    [[noreturn]] void Fail(const std::string& what) const { throw ToolError(where, key + ": " + what); }

    void ExpectCount(size_t low, size_t high, const char* form) const {
        if (values.size() < low || values.size() > high) Fail(std::string("expected ") + form);
    }

    int Int(size_t i, int low, int high) const {
        const std::string& s = values[i];
        int v = 0;
        const char* end = s.data() + s.size();
        // std::from_chars does not accept a leading plus sign, so it is skipped here. A lone "+"
        // is left in place and fails as a number.
        const char* begin = s.data() + (s.size() > 1 && s[0] == '+' ? 1 : 0);
        auto [p, ec] = std::from_chars(begin, end, v);
        // Stopping before the end rejects input such as 12px. A number too large for an int sets
        // ec and gets the same message.
        if (ec != std::errc() || p != end) Fail("'" + s + "' is not a whole number");
        if (v < low || v > high)
            Fail(s + " is out of range (" + std::to_string(low) + " to " + std::to_string(high) + ")");
        return v;
    }

    std::uint32_t Colour(size_t i) const {
        const std::string& s = values[i];
        // Checking length and digits first means std::stoul cannot throw, and signs or a 0x prefix
        // are refused. Eight hex digits fill exactly 32 bits.
        if (s.size() != 8 || !std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isxdigit(c); }))
            Fail("'" + s + "' is not a colour (eight hex digits AARRGGBB)");
        return static_cast<std::uint32_t>(std::stoul(s, nullptr, 16));
    }

    // A character code: 'c', decimal or 0x hex; consumes it from the front of `s`.
    int Code(std::string_view& s, const std::string& word) const {
        int v = -1;
        if (s.size() >= 3 && s[0] == '\'' && s[2] == '\'') {
            v = static_cast<unsigned char>(s[1]);
            s.remove_prefix(3);
        } else {
            int base = 10;
            if (s.size() > 2 && s[0] == '0' && (s[1] == 'x' || s[1] == 'X')) {
                base = 16;
                // std::from_chars does not understand the 0x prefix, even in base 16.
                s.remove_prefix(2);
            }
            // Parsing stops at the first character that is not a digit, so 32-126 yields 32 and
            // leaves "-126" in s for Codes to read as a range.
            auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v, base);
            if (ec != std::errc()) Fail("'" + word + "' is not a character code");
            s.remove_prefix(static_cast<size_t>(p - s.data()));
        }
        if (v < 32 || v > 126) Fail("'" + word + "': only printable ASCII (32 to 126) can be rendered");
        return v;
    }

    // Expands the words into character codes, keeping their order: the position in the result
    // becomes the glyph's cell and record number. '0'-'9' gives the ten codes 48 to 57.
    std::vector<unsigned char> Codes() const {
        std::vector<unsigned char> out;
        for (const std::string& word : values) {
            std::string_view s(word);
            const int first = Code(s, word);
            int last = first;
            // A quoted dash does not reach this test as a range sign, because Code has already
            // consumed the whole literal.
            if (!s.empty() && s[0] == '-') {
                s.remove_prefix(1);
                last = Code(s, word);
            }
            if (!s.empty()) Fail("'" + word + "' is not a character code or range");
            if (last < first) Fail("'" + word + "' is a range that runs backwards");
            for (int c = first; c <= last; ++c) {
                // Overlapping ranges fail here too: 57 after '0'-'9' is a repeat.
                if (std::find(out.begin(), out.end(), c) != out.end()) {
                    std::ostringstream msg;
                    msg << "character " << c << " ('" << static_cast<char>(c) << "') is listed twice";
                    Fail(msg.str());
                }
                out.push_back(static_cast<unsigned char>(c));
            }
        }
        if (out.size() > 999) Fail("more than 999 characters (1000 means \"no glyph\" to the game)");
        return out;
    }

    std::string GamePath(const std::vector<std::string>& extensions) const {
        ExpectCount(1, 1, "one path");
        const std::string& s = values[0];
        // Reading front() needs a non-empty string, which holds because SplitWords drops empty
        // words. Two dots are refused anywhere, even within a name such as a..b.dds.
        if (s.front() == '/' || s.find('\\') != std::string::npos || s.find("..") != std::string::npos)
            Fail("'" + s + "' must be a path inside the run folder, with forward slashes");
        std::string lower = s;
        std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
        // The extension is compared in lower case, but the path is returned as written. The name
        // must be longer than the extension, so ".dds" alone is refused.
        for (const std::string& ext : extensions)
            if (lower.size() > ext.size() && lower.compare(lower.size() - ext.size(), ext.size(), ext) == 0) return s;
        std::string list;
        for (const std::string& ext : extensions) list += (list.empty() ? "" : " or ") + ext;
        Fail("'" + s + "' must end in " + list);
    }

    const std::string where;
    const std::string key;
    const std::vector<std::string> values;
};

}  // namespace

std::string Recipe::Where(const std::string& key) const {
    // A key appears here at most once, since ParseRecipe refuses repeats, so the first match is
    // the only one.
    for (const auto& [k, line] : keyLines)
        if (k == key) return path + ":" + std::to_string(line);
    return path;
}

Recipe ParseRecipe(const std::string& path, const std::string& text) {
    Recipe r;
    r.path = path;

    using Handler = std::function<void(const LineReader&)>;
    // The handlers fill r by reference and are used only within this call.
    const std::map<std::string, Handler> handlers = {
        {"face",
         [&](const LineReader& l) {
             l.ExpectCount(1, 1, "one font file name");
             if (l.values[0].find("..") != std::string::npos) l.Fail("the face must be a file in the faces folder");
             r.face = l.values[0];
         }},
        {"size",
         [&](const LineReader& l) {
             l.ExpectCount(1, 1, "the pixel size of the em");
             r.size = l.Int(0, 4, 256);
         }},
        {"cell",
         [&](const LineReader& l) {
             l.ExpectCount(2, 2, "cell width and height");
             r.cellWidth = l.Int(0, 2, 1024);
             r.cellHeight = l.Int(1, 2, 1024);
         }},
        {"per_row",
         [&](const LineReader& l) {
             l.ExpectCount(1, 1, "the number of cells per row");
             // The lower limit of 1 matters because the renderer divides by this value.
             r.perRow = l.Int(0, 1, 999);
         }},
        {"chars",
         [&](const LineReader& l) {
             // This counts words, not characters: 32-126 is one word but 95 characters.
             l.ExpectCount(1, 999, "character codes or ranges");
             r.chars = l.Codes();
         }},
        {"fill",
         [&](const LineReader& l) {
             l.ExpectCount(1, 3, "one to three colours, top to bottom");
             // Appending is enough, because the repeat check lets this handler run only once and
             // fill starts empty.
             for (size_t i = 0; i < l.values.size(); ++i) r.fill.push_back(l.Colour(i));
         }},
        {"outline",
         [&](const LineReader& l) {
             l.ExpectCount(2, 2, "outline width and colour");
             r.outlineWidth = l.Int(0, 0, 16);
             // The colour is required even at width 0, because the renderer also gives it to fully
             // clear pixels.
             r.outlineColour = l.Colour(1);
         }},
        {"shadow",
         [&](const LineReader& l) {
             // This must come before the count check, which wants four values. It leaves r.shadow
             // empty, just as omitting the key does.
             if (l.values.size() == 1 && l.values[0] == "none") return;
             l.ExpectCount(4, 4, "offset x, offset y, blur and colour, or none");
             r.shadow = Shadow{l.Int(0, -16, 16), l.Int(1, -16, 16), l.Int(2, 0, 4), l.Colour(3)};
         }},
        {"tracking",
         [&](const LineReader& l) {
             l.ExpectCount(1, 1, "extra pixels between glyphs");
             r.tracking = l.Int(0, -64, 64);
         }},
        {"margin",
         [&](const LineReader& l) {
             l.ExpectCount(1, 1, "the transparent border of each cell in pixels");
             r.margin = l.Int(0, 0, 16);
         }},
        {"baseline",
         [&](const LineReader& l) {
             l.ExpectCount(1, 1, "the baseline row in the cell");
             // 1023 is the last row of the tallest cell allowed. The recipe's own cell height is
             // compared after the loop, as its line may come later.
             r.baseline = l.Int(0, 1, 1023);
         }},
        {"sheet", [&](const LineReader& l) { r.sheet = l.GamePath({".dds", ".tga"}); }},
        {"description", [&](const LineReader& l) { r.description = l.GamePath({".fpt"}); }},
    };

    std::istringstream in(text);
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        // Counted before blank and comment lines are skipped, so messages give the line number in
        // the file.
        ++number;
        std::vector<std::string> words = SplitWords(line);
        if (words.empty()) continue;
        const std::string where = path + ":" + std::to_string(number);
        // A copy, because the word is erased from the list below.
        const std::string key = words.front();
        auto handler = handlers.find(key);
        if (handler == handlers.end()) throw ToolError(where, "unknown key '" + key + "'");
        for (const auto& [k, at] : r.keyLines)
            if (k == key) throw ToolError(where, key + ": given twice (first on line " + std::to_string(at) + ")");
        r.keyLines.emplace_back(key, number);
        // Without the key, index 0 in a handler is the first value.
        words.erase(words.begin());
        handler->second(LineReader(where, key, std::move(words)));
    }

    // The other keys may be left out, and the defaults in Recipe then stand.
    for (const char* key : {"face", "size", "cell", "per_row", "chars", "fill", "sheet", "description"}) {
        if (std::none_of(r.keyLines.begin(), r.keyLines.end(), [&](const auto& kl) { return kl.first == key; }))
            throw ToolError(path, std::string("missing key '") + key + "'");
    }
    // Rows count from 0, so a cell 40 high accepts a baseline up to 39. The loop above has made
    // sure that a cell was given.
    if (r.baseline && *r.baseline >= r.cellHeight)
        throw ToolError(r.Where("baseline"), "baseline: row " + std::to_string(*r.baseline) +
                                                 " is outside the cell (height " + std::to_string(r.cellHeight) + ")");
    return r;
}

Recipe ReadRecipe(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw ToolError(path, "cannot open the recipe");
    std::ostringstream text;
    // An empty file leaves the text empty, and ParseRecipe then reports the missing 'face' key.
    text << in.rdbuf();
    return ParseRecipe(path, text.str());
}

}  // namespace fontgen
