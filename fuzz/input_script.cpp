// The played-back session reader: any text gives steps and errors, never a crash, and
// its repeats never unfold past their cap.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "platform/script.h"
#include "platform/video.h"

// The key names need SDL's keymap, which comes up with the video.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    static const auto video = platform::VideoShare::Take();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::vector<std::string> errors;
    const auto steps = platform::ParseInputScript(text, errors);
    if (steps.size() > (std::size_t{1} << 18)) __builtin_trap();
    return 0;
}
