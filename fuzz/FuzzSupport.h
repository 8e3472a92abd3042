#pragma once
// What every fuzz target needs around the game's readers: a scratch run folder as the
// working directory, the headless drivers, the input written where the game looks,
// and a way to stop on a broken promise so that libFuzzer keeps the input.

#include <cstddef>
#include <cstdint>
#include <string>

namespace fuzz {

// Once, from LLVMFuzzerInitialize: SDL's offscreen video and dummy audio, and a fresh
// scratch folder (on a memory file system when there is one) made the working
// directory; it goes when the process ends.
void StartInScratchFolder();

// Writes the bytes to the game path ("Data\Config\Hero.ini"), making its folders.
void WriteGameFile(const std::string& gamePath, const std::uint8_t* data, std::size_t size);
void WriteGameFile(const std::string& gamePath, const std::string& text);

// Makes the game path a link to `target` (a path relative to the scratch folder).
void LinkGameFile(const std::string& gamePath, const std::string& target);

// A promise of the reader that does not hold: the message, then an abort.
[[noreturn]] void Fail(const std::string& what);

}  // namespace fuzz

#define FUZZ_EXPECT(condition, what) \
    do {                             \
        if (!(condition)) ::fuzz::Fail(what); \
    } while (false)
