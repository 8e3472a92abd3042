#pragma once
// The picture tool's pictures drawn in memory, for the tests of the game's own art.

#include <cstdint>
#include <string>

#include "ImageFile.h"

namespace test {

// The registered picture of that name, drawn; an empty picture (and a test failure)
// when no picture has the name.
toolkit::Image DrawPicture(const std::string& name);

inline int Alpha(std::uint32_t pixel) { return static_cast<int>(pixel >> 24); }

}  // namespace test
