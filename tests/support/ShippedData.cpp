/*
 * Switches into the built data tree, reads settings keys as text, and checks that text strictly
 * before converting it. ReadAnimation ties the parts together: it fetches each key through
 * ReadKey, tests its form, and only then converts it. ConfigPath gives a relative path, so what it
 * names depends on the working directory, which RunFolder sets.
 */
#include "support/ShippedData.h"

#include <cstdlib>

#include "platform/numbers.h"
#include "platform/paths.h"
#include "platform/profile.h"

namespace fs = std::filesystem;

namespace test {

RunFolder::RunFolder() {
    previous = fs::current_path();
    fs::current_path(POMKA_RUN_DIR);
    // Done after each switch of directory, so that listings gathered under the old one are not
    // reused.
    platform::ForgetDirectoryListings();
}

RunFolder::~RunFolder() {
    fs::current_path(previous);
    platform::ForgetDirectoryListings();
}

std::optional<std::string> ReadKey(const std::string& settingsPath, const std::string& section,
                                   const std::string& key) {
    // No value in the game's data holds this character, so seeing it means the key is missing.
    const std::string missing = "\x01";
    std::string value = platform::ProfileGetString(section, key, missing, settingsPath, 1024);
    if (value == missing) return std::nullopt;
    return value;
}

bool IsWholeNumber(const std::string& text) {
    size_t i = (!text.empty() && text[0] == '-') ? 1 : 0;
    // Catches both the empty text (0 of 0) and a lone minus (1 of 1), which the loop below would
    // let through.
    if (i == text.size()) return false;
    for (; i < text.size(); ++i)
        if (text[i] < '0' || text[i] > '9') return false;
    return true;
}

bool IsDecimalNumber(const std::string& text) {
    size_t i = (!text.empty() && text[0] == '-') ? 1 : 0;
    size_t digits = 0;
    bool point = false;
    for (; i < text.size(); ++i) {
        if (text[i] >= '0' && text[i] <= '9') {
            ++digits;
        } else if (text[i] == '.' && !point) {
            point = true;
        } else {
            return false;
        }
    }
    // Counting digits rejects an empty text, "-" and ".", while "-.5" and "5." pass.
    return digits > 0;
}

std::optional<ShippedAnimation> ReadAnimation(const std::string& settingsPath, const std::string& section,
                                              const std::string& prefix, std::string* problem) {
    ShippedAnimation anim;
    struct Key {
        const char* suffix;
        bool whole;
        int* integer;
        double* real;
    };
    // Each row sets just one of the two pointers, and it must agree with the flag, which picks the
    // check.
    const Key keys[] = {
        {"_NumFrames", true, &anim.NumFrames, nullptr},     {"_FramesInLine", true, &anim.FramesInLine, nullptr},
        {"_Frame", false, nullptr, &anim.Frame},            {"_FrameWidth", true, &anim.FrameWidth, nullptr},
        {"_FrameHeight", true, &anim.FrameHeight, nullptr}, {"_AnimSpeed", false, nullptr, &anim.AnimSpeed},
    };
    for (const Key& key : keys) {
        const std::string name = prefix + key.suffix;
        const std::optional<std::string> text = ReadKey(settingsPath, section, name);
        // The first bad key ends the reading, so problem names one key only; it must point to a
        // string, and stays untouched on success.
        if (!text) {
            *problem = name + " is missing";
            return std::nullopt;
        }
        if (key.whole ? !IsWholeNumber(*text) : !IsDecimalNumber(*text)) {
            *problem = name + " is not a number: \"" + *text + "\"";
            return std::nullopt;
        }
        if (key.integer) *key.integer = std::atoi(text->c_str());
        if (key.real) *key.real = platform::AsciiToDouble(text->c_str());
    }
    return anim;
}

std::string ConfigPath(const std::string& fileName) { return "Data\\Config\\" + fileName; }

}  // namespace test
