#pragma once
// Reading the game's own data tree, as built into the run folder, the way the game
// reads it.

#include <filesystem>
#include <optional>
#include <string>

namespace test {

// Makes the run folder (the built data tree) the working directory while it lives.
class RunFolder {
public:
    RunFolder();
    ~RunFolder();
    RunFolder(const RunFolder&) = delete;
    RunFolder& operator=(const RunFolder&) = delete;

private:
    std::filesystem::path previous;
};

// The text of a key exactly as written, or nothing when the key is missing.
std::optional<std::string> ReadKey(const std::string& settingsPath, const std::string& section,
                                   const std::string& key);

// Whole texts only: an optional minus and digits; digits with an optional point and
// fraction. Anything else (a stray letter, "O.3", an empty value) is a typo in the data.
bool IsWholeNumber(const std::string& text);
bool IsDecimalNumber(const std::string& text);

// The six keys of an animation record, each present and well formed.
struct ShippedAnimation {
    int NumFrames = -1;
    int FramesInLine = -1;
    double Frame = -1.0;
    int FrameWidth = -1;
    int FrameHeight = -1;
    double AnimSpeed = -1.0;
};
std::optional<ShippedAnimation> ReadAnimation(const std::string& settingsPath, const std::string& section,
                                              const std::string& prefix, std::string* problem);

// "Data\Config\" followed by the file name.
std::string ConfigPath(const std::string& fileName);

}  // namespace test
