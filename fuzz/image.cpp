// Every picture format through the decoder: DDS, TGA, and BMP, PNG and JPEG through
// SDL and SDL_image. A picture comes back whole and within the bounds, or not at all.

#include <cstddef>
#include <cstdint>

#include "FuzzSupport.h"
#include "platform/image.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    platform::Image image;
    if (!platform::DecodeImage(data, size, image)) {
        FUZZ_EXPECT(image.width == 0 && image.height == 0 && image.pixels.empty(), "a refused picture left pixels");
        return 0;
    }
    FUZZ_EXPECT(image.width > 0 && image.height > 0, "a picture without a size");
    FUZZ_EXPECT(image.width <= platform::kMaxImageSide && image.height <= platform::kMaxImageSide,
                "a side past the bound");
    const auto count = static_cast<std::uint64_t>(image.width) * static_cast<std::uint64_t>(image.height);
    FUZZ_EXPECT(count <= platform::kMaxImagePixels, "more pixels than the bound");
    FUZZ_EXPECT(image.pixels.size() == count, "pixels that do not fill the picture");
    return 0;
}
