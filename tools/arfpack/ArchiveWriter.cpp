/*
 * Lays out an archive in memory and turns file paths into the names stored in it. The name records
 * are built before anything else, because their total length fixes where the directory starts, and
 * the directory's length fixes where the data starts. Header, names, directory and data are then
 * appended in that order, and the offsets hold only while each section keeps its computed size.
 */
#include "ArchiveWriter.h"

#include <filesystem>

#include "OutputFile.h"

namespace arfpack {
namespace {

constexpr std::uint32_t kMagic = 0x00005241;
constexpr std::size_t kHeaderSize = 16;
constexpr std::size_t kDirectoryRecordSize = 16;
constexpr std::size_t kKeyedDataBytes = 20;

void Put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

}  // namespace

std::vector<std::uint8_t> BuildArchive(const std::vector<Entry>& entries, std::uint32_t nameKey) {
    std::vector<std::uint8_t> names;
    for (const Entry& e : entries) {
        if (e.name.size() > 255) throw toolkit::ToolError(e.name, "a name in an archive holds at most 255 bytes");
        const std::size_t length = e.name.size();
        names.push_back(static_cast<std::uint8_t>(length));
        for (std::size_t i = 0; i < length; ++i) {
            auto byte = static_cast<std::uint8_t>(e.name[i]);
            // Division comes first: for a length of 10, 10 / 4 * 4 is 8, so bytes 0 to 7 are XORed
            // and the last two stay plain.
            if (i < length / 4 * 4) byte ^= static_cast<std::uint8_t>(nameKey >> (8 * (i % 4)));
            names.push_back(byte);
        }
    }

    const std::size_t directoryOffset = kHeaderSize + names.size();
    std::size_t dataOffset = directoryOffset + kDirectoryRecordSize * entries.size();
    std::vector<std::uint8_t> out;
    Put32(out, kMagic);
    Put32(out, static_cast<std::uint32_t>(entries.size()));
    Put32(out, nameKey);
    Put32(out, static_cast<std::uint32_t>(directoryOffset));
    out.insert(out.end(), names.begin(), names.end());
    for (std::size_t i = 0; i < entries.size(); ++i) {
        Put32(out, static_cast<std::uint32_t>(i));
        Put32(out, static_cast<std::uint32_t>(dataOffset));
        Put32(out, static_cast<std::uint32_t>(entries[i].data.size()));
        out.push_back(entries[i].dataKey);
        out.insert(out.end(), 3, 0);
        // Entries lie back to back without padding: a 30-byte entry at 100 puts the next one at
        // 130.
        dataOffset += entries[i].data.size();
    }
    for (const Entry& e : entries) {
        for (std::size_t i = 0; i < e.data.size(); ++i)
            out.push_back(i < kKeyedDataBytes ? static_cast<std::uint8_t>(e.data[i] ^ e.dataKey) : e.data[i]);
    }
    return out;
}

std::string GamePathOf(const std::string& root, const std::string& file) {
    std::string relative = std::filesystem::path(file).lexically_relative(root).generic_string();
    for (char& c : relative)
        if (c == '/') c = '\\';
    return relative;
}

}  // namespace arfpack
