#pragma once
// The text sources of the sound tool: one directive per line, words separated by
// blanks, a word starting with "#" starting a comment. Every error names the source file and the line.

#include <cstddef>
#include <string>
#include <vector>

namespace sfx {

struct SourceLine {
    int number = 0;
    std::vector<std::string> words;
};

class Source {
public:
    // Reads the file; a file that cannot be read is an error.
    explicit Source(std::string path);

    const std::string& Path() const { return path; }
    const std::vector<SourceLine>& Lines() const { return lines; }

    // Errors about one line, or about the whole source.
    [[noreturn]] void Fail(const SourceLine& line, const std::string& what) const;
    [[noreturn]] void Fail(const std::string& what) const;

    // The directive on the line is followed by exactly `count` values (or by
    // `least` to `most`).
    void ExpectValues(const SourceLine& line, std::size_t count) const;
    void ExpectValues(const SourceLine& line, std::size_t least, std::size_t most) const;

    // Word `index` as a number, within [low, high].
    double Number(const SourceLine& line, std::size_t index, double low, double high) const;
    int Integer(const SourceLine& line, std::size_t index, int low, int high) const;

private:
    std::string path;
    std::vector<SourceLine> lines;
};

}  // namespace sfx
