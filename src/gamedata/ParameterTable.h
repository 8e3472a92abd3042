#pragma once
// The table of every parameter key: which settings file, section and key fills which
// field of which parameter block, and how the key is read. One row per key, in the
// order the keys are read at a game start.

#include <span>
#include <string>
#include <variant>

enum class ParameterKind {
    Integer,          // read as an integer, stored as int
    IntegerAsDouble,  // read as an integer, its 32 bits taken as unsigned, stored as double
    Real,             // read as text, converted like atof, stored as double
    HintText,         // read as text, stored as string
};

struct ParameterKey {
    const char* settingsPath;
    const char* section;
    const char* key;
    ParameterKind kind;
    std::variant<int*, double*, std::string*> field;
};

// What a key reads as when its file, section or key is missing.
inline constexpr int kMissingInteger = 3;
inline constexpr const char* kMissingText = "0.1";

// Every key, in reading order.
std::span<const ParameterKey> ParameterKeys();

// Reads one key into its field by the rules of its kind. Nothing is checked: a missing
// key leaves the default, and a real whose text holds no number reads as 0.0.
void ReadParameter(const ParameterKey& key);
