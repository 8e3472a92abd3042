#pragma once
// Resource archives (.arf), as the game reads them. All integers little-endian:
//   header     magic 0x00005241 ("AR\0\0"), entry count N, name key, directory offset
//   names      N records: a length byte L, then L bytes; the first L / 4 four-byte
//              groups are little-endian words XORed with the name key, the rest plain
//   directory  N records of 16 bytes: unused, data offset, data size, data key, 3 unused
//   data       each entry's bytes, the first 20 XORed with its data key

#include <cstdint>
#include <string>
#include <vector>

namespace arfpack {

struct Entry {
    std::string name;  // the game's path, with backslashes ("Data\Menu\progress.dds")
    std::vector<std::uint8_t> data;
    std::uint8_t dataKey = 0;
};

// The whole archive. Throws toolkit::ToolError for a name longer than 255 bytes.
std::vector<std::uint8_t> BuildArchive(const std::vector<Entry>& entries, std::uint32_t nameKey);

// The game path of a file below `root`: its relative path with backslashes.
std::string GamePathOf(const std::string& root, const std::string& file);

}  // namespace arfpack
