/*
 * Writes a world's pictures and bubble records, and builds level records, in colours that tell
 * which column, tile or diagonal a pixel came from. WriteWorldScenery paints with the same colour
 * functions that callers can use, so an expected pixel can be computed rather than stored. Its
 * paths are relative, so the working directory decides where the files land.
 */
#include "support/WorldFixtures.h"

#include "platform/image.h"
#include "support/DrawingDevice.h"
#include "support/LevelFixtures.h"
#include "support/Scratch.h"

namespace test {

namespace {

platform::Image Filled(int width, int height, std::uint32_t colour) {
    return platform::Image{width, height, std::vector<std::uint32_t>(static_cast<std::size_t>(width) * height, colour)};
}

}  // namespace

std::uint32_t FarColour(int x, int y) {
    const std::uint32_t drawn = y < 320 ? 0x40u : 0xC0u;
    // The column is split over two bytes, so all 1024 differ: x = 300 gives 0x2C in bits 16 to 23
    // and 0x01 in bits 8 to 15.
    return 0xFF000000u | (static_cast<std::uint32_t>(x & 0xFF) << 16) | (static_cast<std::uint32_t>(x >> 8) << 8) |
           drawn;
}

std::uint32_t TileColour(int index) {
    // Indexes 0 to 15 give 10 to 235, which fits the byte; from 17 on the value would spill into
    // the next one.
    return 0xFF000000u | (static_cast<std::uint32_t>(index * 15 + 10) << 8) | 0x90u;
}

std::uint32_t DiagColour(int code) {
    static constexpr std::uint32_t kColours[4] = {0xFFE0E000, 0xFF00E0E0, 0xFFE000E0, 0xFF808080};
    // The code must be 2 to 5, the range this table covers.
    return kColours[code - 2];
}

void WriteWorldScenery(int folder, std::uint32_t bubbleColour) {
    const std::string root = "Data/Game/Worlds/" + std::to_string(folder) + "/";

    platform::Image far{1024, 512, std::vector<std::uint32_t>(1024 * 512)};
    for (int y = 0; y < 512; ++y)
        for (int x = 0; x < 1024; ++x) far.pixels[static_cast<std::size_t>(y) * 1024 + x] = FarColour(x, y);
    WritePicture(root + "BackGround/BackGround1.dds", far);

    platform::Image near = Filled(800, 560, 0);
    for (std::size_t i = static_cast<std::size_t>(kNearTop) * 800; i < near.pixels.size(); ++i) near.pixels[i] = kNearColour;
    WritePicture(root + "BackGround/BackGround2.dds", near);

    platform::Image strip = Filled(640, 40, 0);
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 640; ++x) strip.pixels[static_cast<std::size_t>(y) * 640 + x] = TileColour(x / 40);
    WritePicture(root + "Blocks/Block.tga", strip);

    // In the order of the codes 2 to 5, as in DiagColour's table, so that name and colour match.
    const char* diagonals[4] = {"DiagBlock_lr_down", "DiagBlock_lr_up", "DiagBlock_rl_down", "DiagBlock_rl_up"};
    for (int code = 2; code <= 5; ++code)
        WritePicture(root + "Blocks/" + diagonals[code - 2] + ".tga", Filled(40, 40, DiagColour(code)));

    WritePicture(root + "BackGround/Bubble.dds", Filled(32, 64, bubbleColour));

    std::string records = "[LEVEL]\n";
    for (int world = 1; world <= 4; ++world) {
        const std::string prefix = "Bubble" + std::to_string(world);
        records += prefix + "_NumFrames=1\n" + prefix + "_FramesInLine=1\n" + prefix + "_Frame=1\n" + prefix +
                   "_FrameWidth=32\n" + prefix + "_FrameHeight=32\n" + prefix + "_AnimSpeed=0.25\n";
    }
    WriteFile("Data/Config/Level.ini", records);
}

std::string LevelRecordOfTiles(std::uint16_t world, const std::vector<std::string>& rows) {
    std::string bytes = Le16(world) + Le16(0) + Le16(0);
    // The caller must give at least 14 rows of at least 20 characters; each character is stored as
    // its distance from '0', so '3' becomes 3.
    for (int r = 0; r < 14; ++r)
        for (int c = 0; c < 20; ++c) bytes += Le16(static_cast<std::uint16_t>(rows[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] - '0'));
    bytes += std::string(2 * 2 * 280 + 10, '\0');
    return bytes;
}

}  // namespace test
