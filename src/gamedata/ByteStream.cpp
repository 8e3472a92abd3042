/*
 * Decodes and encodes the fields of the game's files over a byte vector. A number is read only
 * after a check that all its bytes remain, so a failed read of one leaves the position where it
 * was.
 */
#include "gamedata/ByteStream.h"

#include <algorithm>

#include "platform/bytes.h"

std::optional<std::uint8_t> ByteReader::Byte() {
    if (Remaining() < 1) return std::nullopt;
    return data[at++];
}

std::optional<int> ByteReader::SignedByte() {
    const auto value = Byte();
    if (!value) return std::nullopt;
    // Going through int8_t makes the upper half of the range negative: 0x7F stays 127, 0x80
    // becomes -128 and 0xFF becomes -1.
    return static_cast<std::int8_t>(*value);
}

std::optional<std::uint16_t> ByteReader::Uint16() {
    if (Remaining() < 2) return std::nullopt;
    const std::uint16_t value = platform::ReadU16(data.data() + at);
    at += 2;
    return value;
}

std::optional<std::uint32_t> ByteReader::Uint32() {
    if (Remaining() < 4) return std::nullopt;
    const std::uint32_t value = platform::ReadU32(data.data() + at);
    at += 4;
    return value;
}

std::optional<std::int32_t> ByteReader::Int32() {
    const auto value = Uint32();
    if (!value) return std::nullopt;
    return static_cast<std::int32_t>(*value);
}

std::optional<std::string> ByteReader::Name(std::size_t maxLength) {
    const auto length = Byte();
    if (!length || Remaining() < *length) return std::nullopt;
    const std::size_t kept = std::min<std::size_t>(*length, maxLength);
    const auto first = data.begin() + static_cast<std::ptrdiff_t>(at);
    std::string name(first, first + static_cast<std::ptrdiff_t>(kept));
    // The position moves by the stored length, not the kept one, or the next field would start
    // inside this name: with length 12 and maxLength 8, eight bytes are kept and twelve passed.
    at += *length;
    return name;
}

void ByteWriter::Int32(std::int32_t value) {
    const auto v = static_cast<std::uint32_t>(value);
    // The low byte goes first, which is the order Uint32 reads: -2 is written as FE FF FF FF.
    for (int shift = 0; shift < 32; shift += 8) bytes.push_back(static_cast<std::uint8_t>(v >> shift));
}

void ByteWriter::Name(const std::string& name, std::size_t maxLength) {
    // The length goes out as one byte, so maxLength must not be above 255, or the byte would no
    // longer match the bytes that follow it.
    const std::size_t length = std::min(name.size(), maxLength);
    Byte(static_cast<int>(length));
    bytes.insert(bytes.end(), name.begin(), name.begin() + static_cast<std::ptrdiff_t>(length));
}
