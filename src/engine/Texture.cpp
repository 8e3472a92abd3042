/*
 * Gives back a record's device textures and resets the record to its defaults, so releasing the
 * same record again finds nothing to release.
 */
#include "engine/Texture.h"

void ReleaseTexture(Texture& texture) {
    if (texture.pTexture != nullptr) texture.pTexture->Release();
    texture = Texture{};
}

void ReleaseTextureSet(TextureSet& set) {
    for (platform::DeviceTexture* t : set.Textures)
        if (t != nullptr) t->Release();
    set = TextureSet{};
}
