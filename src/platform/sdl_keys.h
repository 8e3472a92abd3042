#pragma once
// For the platform's own modules: the window message's key code of an SDL key code.

#include <cstdint>

namespace platform {

// 0 for keys the game never sees.
unsigned VirtualKeyOfSdlKey(std::int32_t key);

}  // namespace platform
