// The resource archives: the input is both Data\data.arf and Data\customdata.arf, and
// the lookups ask for the names of the seed archives. An entry comes back no longer
// than the file that holds it.

#include <cstddef>
#include <cstdint>

#include "FuzzSupport.h"
#include "engine/AssetLoader.h"

namespace {

// The entries the seed archives hold (scripts/fuzz packs them from the run folder),
// and one no archive has.
constexpr const char* kNames[] = {
    "Data\\Config\\Hero.ini",
    "Data\\Game\\Bonuses\\FlyScore.fpt",
    "Data\\Game\\Effects\\Snowflake.tga",
    "Data\\Game\\Interface\\HintFont.fpt",
    "data\\game\\effects\\smallsnowflake.TGA",
    "Data\\Nowhere",
};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::StartInScratchFolder();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::WriteGameFile("Data\\data.arf", data, size);
    fuzz::WriteGameFile("Data\\customdata.arf", data, size);
    CloseArchives();
    AssetLoader loader;
    for (const char* name : kNames) {
        DWORD length = 0;
        if (auto bytes = loader.LoadFromArchive(name, &length)) {
            FUZZ_EXPECT(length <= size, "an entry longer than its archive");
            volatile std::uint8_t sum = 0;
            for (DWORD i = 0; i < length; ++i) sum = sum + bytes[i];  // every byte is there to read
        }
    }
    return 0;
}
