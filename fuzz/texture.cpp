// Pictures from disk into textures and texture sets, at both colour depths, on the
// software renderer: a load gives a power-of-two texture the device holds, or the
// error box and nothing.

#include <cstddef>
#include <cstdint>

#include "FuzzSupport.h"
#include "engine/AppWindow.h"
#include "engine/GameState.h"
#include "engine/SpriteDrawer.h"
#include "platform/window.h"

namespace {

constexpr const char* kPicture = "Data\\Game\\Fuzz\\picture.dds";

// Made once and kept for every input, so each pass has to release what it loads.
SpriteDrawer* screen = nullptr;

// A power of two has one bit set: 64 & 63 is 0, while 96 & 95 is 64. The first test keeps out 0,
// which would pass the second.
bool IsPowerOfTwo(int side) { return side > 0 && (side & (side - 1)) == 0; }

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::StartInScratchFolder();
    bFullScreen = 0;
    hMainWnd = platform::CreateAppWindow("fuzz", nullptr, false, 0, 0, 800, 600);
    screen = new SpriteDrawer();
    // The null test comes first, so no device is set up without a window.
    if (hMainWnd == nullptr || screen->InitD3D(800, 600, 32, 0) != S_OK) fuzz::Fail("no drawing device");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::WriteGameFile(kPicture, data, size);

    Texture texture;
    if (screen->LoadTexture(&texture, kPicture) == S_OK) {
        const int side = texture.pTexture->Width();
        FUZZ_EXPECT(IsPowerOfTwo(side) && side == texture.pTexture->Height(), "a texture that is no power-of-two square");
        // The square must cover the picture: 300 by 200 needs a side of at least 512.
        FUZZ_EXPECT(side >= texture.Width && side >= texture.Height && side <= 2048, "a texture of the wrong side");
        screen->DrawSprite(texture, 0, 0, 0, 0);
        ReleaseTexture(texture);
    } else {
        FUZZ_EXPECT(texture.pTexture == nullptr, "a failed load left a texture");
    }

    TextureSet set;
    // Loads the same file again, this time as a set in a 16-bit format.
    if (screen->LoadTextureSet(&set, kPicture, D3DFMT_A4R4G4B4) == S_OK) {
        FUZZ_EXPECT(!set.Textures.empty(), "a texture set without textures");
        for (platform::DeviceTexture* t : set.Textures)
            FUZZ_EXPECT(t->Width() == set.Width && t->Height() == set.Width, "a set texture of the wrong size");
    }
    // Called after a failed load too, unlike the single texture's release.
    ReleaseTextureSet(set);
    return 0;
}
