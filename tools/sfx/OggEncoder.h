#pragma once
// Ogg Vorbis encoding of float samples, deterministic: the same samples always give
// the same bytes.

#include <cstdint>
#include <string>
#include <vector>

namespace sfx {

// `samples` interleaved, `channels` 1 or 2, at `rate` Hz, Vorbis quality -0.1 to 1.
// `title` goes into the stream's comments.
std::vector<std::uint8_t> EncodeOgg(const std::vector<float>& samples, int channels, int rate, float quality,
                                    const std::string& title);

}  // namespace sfx
