#pragma once
// Names compared the way the game's Windows build compared paths, settings keys and
// archive entries: ASCII letters without regard to case, every other byte as it is,
// whatever the user's locale says.

#include <cstddef>
#include <string_view>

namespace platform {

constexpr char LowerAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

constexpr bool EqualsNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (LowerAscii(a[i]) != LowerAscii(b[i])) return false;
    return true;
}

}  // namespace platform
