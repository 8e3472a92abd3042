#pragma once
// Whole files read with a cap, and files replaced whole. Any file in the run folder may
// have been replaced by the player (or by a link to a device), so a reader says how
// much it is ready to take, and a writer never opens a name that is already there.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace platform {

// The bytes of the regular file that a game path names, when it holds at most maxBytes.
// Nothing for a missing or unreadable file, a folder, a device or a pipe, or a file
// larger than that.
std::optional<std::vector<std::uint8_t>> ReadWholeFile(std::string_view gamePath, std::size_t maxBytes);

// Puts `bytes` at the game path: written into a new file of a fresh name beside it,
// flushed to the disk, then renamed over the old one, and the folder flushed too. At
// any moment, a power cut included, the path holds the old file or the new one whole.
// False, the old file untouched and nothing left behind, when any step fails.
bool ReplaceFile(std::string_view gamePath, std::span<const std::uint8_t> bytes);

}  // namespace platform
