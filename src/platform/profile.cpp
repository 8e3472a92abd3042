/*
 * Looks up and changes settings in ini text. Each call reads the file again, splits it into lines
 * and sorts each line into section, key or other, so no state is kept between calls. Both readers
 * share FindValue, while the writer makes its own pass to find where the key or section sits,
 * rebuilds the text and hands it to ReplaceFile. The lines and parsed names are views into the
 * text that was read, so that string must outlive them.
 */
#include "platform/profile.h"

#include <optional>
#include <vector>

#include "platform/files.h"
#include "platform/text.h"

namespace platform {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f'; }

std::string_view Trim(std::string_view s) {
    while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
    return s;
}

// The shipped settings files are a few kilobytes each; every lookup reads its file
// anew, so a file far beyond that is not taken as settings at all.
constexpr std::size_t kMaxSettingsBytes = 1 << 20;

std::optional<std::string> ReadSettingsFile(std::string_view path) {
    const auto bytes = ReadWholeFile(path, kMaxSettingsBytes);
    if (!bytes) return std::nullopt;
    return std::string(bytes->begin(), bytes->end());
}

// One line of a settings file as the lookups see it.
struct ParsedLine {
    // Other covers blank lines, comments and lines without "=", which the lookups pass over and
    // the writer copies unchanged.
    enum class Kind { Other, Section, Key } kind = Kind::Other;
    std::string_view name;   // section or key name, trimmed
    std::string_view value;  // key value, trimmed
};

ParsedLine ParseLine(std::string_view raw) {
    ParsedLine line;
    std::string_view text = Trim(raw);
    // A semicolon starts a comment only at the front of a line: "a=1 ; x" has the value "1 ; x".
    if (text.empty() || text.front() == ';') return line;
    if (text.front() == '[') {
        size_t close = text.find(']');
        line.kind = ParsedLine::Kind::Section;
        // The name starts at index 1, so its length is close - 1: in "[Video]" the bracket is at 6
        // and 5 characters are taken. Without a closing bracket the rest of the line is the name.
        line.name = Trim(text.substr(1, close == std::string_view::npos ? std::string_view::npos : close - 1));
        return line;
    }
    // The first "=" divides the line, so "a=b=c" is key "a" with value "b=c".
    size_t eq = text.find('=');
    if (eq == std::string_view::npos) return line;
    line.kind = ParsedLine::Kind::Key;
    line.name = Trim(text.substr(0, eq));
    line.value = Trim(text.substr(eq + 1));
    return line;
}

// The file split into lines without their line ends.
std::vector<std::string_view> SplitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    size_t start = 0;
    // A line end at the very end of the text adds no empty last line, so rewriting a file doesn't
    // make it grow by one line each time.
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        lines.push_back(line);
        start = end + 1;
    }
    return lines;
}

// A key that is present without a value gives an empty string, which callers can tell from nothing
// found.
std::optional<std::string> FindValue(std::string_view section, std::string_view key, std::string_view path) {
    const std::optional<std::string> text = ReadSettingsFile(path);
    if (!text) return std::nullopt;
    bool inSection = false;
    bool seenSection = false;
    for (std::string_view raw : SplitLines(*text)) {
        const ParsedLine line = ParseLine(raw);
        if (line.kind == ParsedLine::Kind::Section) {
            // Only the first section of that name counts.
            if (inSection) return std::nullopt;
            inSection = !seenSection && EqualsNoCase(line.name, section);
            seenSection = seenSection || inSection;
        } else if (inSection && line.kind == ParsedLine::Kind::Key && EqualsNoCase(line.name, key)) {
            std::string_view value = line.value;
            // The length test keeps a lone quote from being taken as both ends of a pair. Blanks
            // inside the quotes survive, as trimming came before.
            if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
                value = value.substr(1, value.size() - 2);
            return std::string(value);
        }
    }
    return std::nullopt;
}

}  // namespace

std::string ProfileGetString(std::string_view section, std::string_view key, std::string_view defaultValue,
                             std::string_view path, std::size_t bufferSize) {
    std::string value = FindValue(section, key, path).value_or(std::string(defaultValue));
    // One place is kept for the terminator of a C buffer, and a size of 0 is handled apart so the
    // subtraction can't wrap. The default value is cut to the same limit.
    const size_t limit = bufferSize == 0 ? 0 : bufferSize - 1;
    if (value.size() > limit) value.resize(limit);
    return value;
}

int ProfileGetInt(std::string_view section, std::string_view key, int defaultValue, std::string_view path) {
    const std::optional<std::string> value = FindValue(section, key, path);
    if (!value || value->empty()) return defaultValue;
    std::string_view s = *value;
    // Blanks can still lead here when the value was quoted, so they are skipped again.
    size_t i = 0;
    while (i < s.size() && IsBlank(s[i])) ++i;
    bool negative = false;
    if (i < s.size() && (s[i] == '-' || s[i] == '+')) negative = s[i++] == '-';
    std::uint32_t magnitude = 0;  // wraps like a 32-bit register on absurdly long numbers
    for (; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i) magnitude = magnitude * 10u + static_cast<std::uint32_t>(s[i] - '0');
    // Negating as unsigned avoids signed overflow; "4294967295" comes out as -1.
    return static_cast<int>(negative ? 0u - magnitude : magnitude);
}

bool ProfileWriteString(std::string_view section, std::string_view key, std::string_view value, std::string_view path) {
    const std::string text = ReadSettingsFile(path).value_or(std::string());
    // One CRLF anywhere makes every line end that way on writing; a new file gets plain LF.
    const std::string eol = text.find("\r\n") != std::string::npos ? "\r\n" : "\n";
    const std::vector<std::string_view> lines = SplitLines(text);
    const std::string keyLine = std::string(key) + "=" + std::string(value);

    // Locate the first matching section, its first matching key, and its last non-blank line.
    std::optional<size_t> sectionLine, keyIndex, lastInSection;
    for (size_t i = 0; i < lines.size(); ++i) {
        const ParsedLine line = ParseLine(lines[i]);
        if (line.kind == ParsedLine::Kind::Section) {
            if (sectionLine) break;
            // The header itself counts as the last filled line, so a key added to an empty section
            // lands right below it, and lastInSection is set whenever sectionLine is.
            if (EqualsNoCase(line.name, section)) sectionLine = lastInSection = i;
        } else if (sectionLine) {
            // Blank lines before the next section stay below an added key: with "[A]", "x=1", "",
            // "[B]" the last filled line is 1 and the key goes in at index 2.
            if (!Trim(lines[i]).empty()) lastInSection = i;
            if (!keyIndex && line.kind == ParsedLine::Kind::Key && EqualsNoCase(line.name, key)) keyIndex = i;
        }
    }

    std::vector<std::string> out(lines.begin(), lines.end());
    if (keyIndex) {
        // Keep the key as the file spells it.
        out[*keyIndex] = std::string(ParseLine(lines[*keyIndex]).name) + "=" + std::string(value);
    } else if (sectionLine) {
        out.insert(out.begin() + static_cast<std::ptrdiff_t>(*lastInSection + 1), keyLine);
    } else {
        out.push_back("[" + std::string(section) + "]");
        out.push_back(keyLine);
    }

    std::string newText;
    for (const auto& line : out) newText += line + eol;

    return ReplaceFile(path, std::span(reinterpret_cast<const std::uint8_t*>(newText.data()), newText.size()));
}

}  // namespace platform
