// The level compiler: a source compiles for each difficulty or is refused with its
// error, and the pack it makes reads back as exactly the levels compiled.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "LevelSource.h"
#include "OutputFile.h"
#include "gamedata/PackManager.h"

namespace {

constexpr const char* kPack = "Packs\\Fuzz.lvk";

void CheckReadBack(const std::vector<levelc::Level>& levels) {
    const std::vector<std::uint8_t> pack = levelc::EncodeLevelPack(levels);
    fuzz::WriteGameFile(kPack, pack.data(), pack.size());
    const std::vector<LevelRecord> read = ReadLevelPack(kPack);
    FUZZ_EXPECT(read.size() == levels.size(), "the pack holds another number of levels");
    for (std::size_t i = 0; i < levels.size(); ++i) {
        const levelc::Level& level = levels[i];
        FUZZ_EXPECT(read[i].World() == level.world, "a level reads back in another world");
        for (int r = 0; r < levelc::kRows; ++r)
            for (int c = 0; c < levelc::kColumns; ++c) {
                const auto cell = static_cast<std::size_t>(r * levelc::kColumns + c);
                FUZZ_EXPECT(read[i].Tile(r, c) == level.tiles[cell] && read[i].Object(r, c) == level.objects[cell] &&
                                read[i].Marker(r, c) == level.markers[cell],
                            "a cell reads back otherwise");
            }
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::StartInScratchFolder();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    for (levelc::Difficulty difficulty :
         {levelc::Difficulty::Any, levelc::Difficulty::Easy, levelc::Difficulty::Normal, levelc::Difficulty::Hard}) {
        try {
            CheckReadBack(levelc::CompileLevelSource(text, "fuzz.lvl", difficulty));
        } catch (const toolkit::ToolError&) {
            // A source with a fault is refused with its place: what the tool reports.
        }
    }
    return 0;
}
