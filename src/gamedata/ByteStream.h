#pragma once
// The game's own binary files (the level packs and the player data file) field by
// field: little-endian, no gaps. The reader never reads past its data: a field that
// would run past the end is not read at all, so a damaged file yields the fields that
// are whole.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class ByteReader {
public:
    explicit ByteReader(const std::vector<std::uint8_t>& data) : data(data) {}

    std::optional<std::uint8_t> Byte();
    // A byte taken as signed, as the player data file's counts are.
    std::optional<int> SignedByte();
    std::optional<std::uint16_t> Uint16();
    std::optional<std::uint32_t> Uint32();
    std::optional<std::int32_t> Int32();
    // A length byte and that many bytes, of which at most maxLength are kept (the rest
    // is skipped); nothing when the bytes run past the end.
    std::optional<std::string> Name(std::size_t maxLength);

    // Bytes not read yet.
    std::size_t Remaining() const { return data.size() - at; }

private:
    const std::vector<std::uint8_t>& data;
    std::size_t at = 0;
};

class ByteWriter {
public:
    void Byte(int value) { bytes.push_back(static_cast<std::uint8_t>(value)); }
    void Int32(std::int32_t value);
    // A length byte and the name's bytes, cut to maxLength.
    void Name(const std::string& name, std::size_t maxLength);

    std::vector<std::uint8_t> bytes;
};
