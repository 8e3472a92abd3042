/*
 * Reads a recipe file into numbered lines of words and gives the parsers checked access to their
 * values. The constructor drops comments and blank lines; ExpectValues, Number and Integer then
 * check one line at a time. Every problem ends in Fail, which throws with the path and, where
 * known, the line.
 */
#include "Source.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>

#include "OutputFile.h"

namespace sfx {
namespace {

// A comment starts with a "#" at the start of a word, so that sharps (f#4) are no
// comments.
std::size_t CommentStart(const std::string& text) {
    for (std::size_t i = 0; i < text.size(); ++i)
        if (text[i] == '#' && (i == 0 || text[i - 1] == ' ' || text[i - 1] == '\t')) return i;
    return text.size();
}

}  // namespace

Source::Source(std::string sourcePath) : path(std::move(sourcePath)) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw toolkit::ToolError(path, "cannot read the file");
    std::string text;
    int number = 0;
    while (std::getline(in, text)) {
        // Blank and comment lines are counted too, so that messages give the line as an editor
        // shows it.
        ++number;
        text.erase(CommentStart(text));
        SourceLine line{number, {}};
        std::istringstream words(text);
        for (std::string word; words >> word;) line.words.push_back(word);
        // A stored line has at least one word, so parsers may read words[0] unchecked and
        // ExpectValues can subtract 1.
        if (!line.words.empty()) lines.push_back(std::move(line));
    }
}

// Does not return, and callers rely on that: Number uses the word right after its check.
void Source::Fail(const SourceLine& line, const std::string& what) const {
    throw toolkit::ToolError(path + ":" + std::to_string(line.number), what);
}

void Source::Fail(const std::string& what) const { throw toolkit::ToolError(path, what); }

void Source::ExpectValues(const SourceLine& line, std::size_t count) const { ExpectValues(line, count, count); }

void Source::ExpectValues(const SourceLine& line, std::size_t least, std::size_t most) const {
    const std::size_t given = line.words.size() - 1;
    if (given >= least && given <= most) return;
    const std::string expected =
        least == most ? std::to_string(least) : std::to_string(least) + " to " + std::to_string(most);
    Fail(line, "\"" + line.words[0] + "\" takes " + expected + " values, not " + std::to_string(given));
}

double Source::Number(const SourceLine& line, std::size_t index, double low, double high) const {
    if (index >= line.words.size()) Fail(line, "\"" + line.words[0] + "\" is missing a value");
    const std::string& word = line.words[index];
    double value = 0.0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    // The whole word must be used up, so "12x" is refused. The conversion accepts "inf" and "nan",
    // hence the test for a finite value.
    if (error != std::errc() || end != word.data() + word.size() || !std::isfinite(value))
        Fail(line, "\"" + word + "\" is not a number");
    if (value < low || value > high) {
        // A stream prints 0.05 where std::to_string would give 0.050000.
        std::ostringstream range;
        range << low << " to " << high;
        Fail(line, "\"" + word + "\" is outside " + range.str());
    }
    return value;
}

int Source::Integer(const SourceLine& line, std::size_t index, int low, int high) const {
    const double value = Number(line, index, low, high);
    // Works on the value, not the spelling, so "4.0" passes as 4 and "4.5" fails. The range check
    // in Number already keeps the cast within int.
    if (value != std::floor(value)) Fail(line, "\"" + line.words[index] + "\" is not a whole number");
    return static_cast<int>(value);
}

}  // namespace sfx
