#pragma once
// Settings files in the Windows profile ("ini") format, read and written the way the
// game's Windows build saw them: sections and keys matched without regard to case,
// the first match wins, values trimmed of blanks with one pair of quotes removed, and
// writes that change one line in place and keep every other line of the file.

#include <cstddef>
#include <string>
#include <string_view>

namespace platform {

// The key's value, or `defaultValue` when the file, the section or the key is missing.
// At most bufferSize - 1 characters come back, as from a buffer of that size.
std::string ProfileGetString(std::string_view section, std::string_view key,
                             std::string_view defaultValue, std::string_view path,
                             std::size_t bufferSize = 256);

// The key's value read as an optional sign and decimal digits, stopping at the first
// other character ("55zz" is 55, "abc" is 0); `defaultValue` when the key is missing
// or empty.
int ProfileGetInt(std::string_view section, std::string_view key, int defaultValue,
                  std::string_view path);

// Sets the key: replaces the value of the first matching key, or adds the key at the
// end of its section, or adds the section at the end of the file, creating the file
// when it is missing. The file is replaced whole only once the new text is written.
bool ProfileWriteString(std::string_view section, std::string_view key, std::string_view value,
                        std::string_view path);

}  // namespace platform
