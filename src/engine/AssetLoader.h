#pragma once
// Finding and loading the game's assets: the two resource archives (.arf), pictures as
// textures and texture sets, and animation records from settings files.
//
// An asset is looked up by its game path ("Data\Menu\progress.dds") first in
// "Data\data.arf", then in "Data\customdata.arf"; when neither holds it, the file of
// that path on disk is read. Settings files never come from an archive.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/Renderer.h"
#include "engine/Texture.h"

class AssetLoader : public Renderer {
public:
    // The entry's bytes, or null when no archive holds the name (compared ignoring
    // letter case, backslashes and all). On success *size is the number of bytes.
    std::unique_ptr<std::uint8_t[]> LoadFromArchive(std::string name, DWORD* size);
    bool EqualsNoCase(std::string a, std::string b);

    // A picture, or the rectangle `part` of it, in a fresh texture. Format 0 is the
    // screen depth's default. 0 or E_FAIL (after the error box "Can't load - <path>").
    HRESULT LoadTexture(Texture* out, const char* path, const RECT* part = nullptr, D3DFORMAT format = D3DFMT_UNKNOWN);
    // A tall strip of frames, W wide, cut into W x W textures appended to out.
    HRESULT LoadTextureSet(TextureSet* out, const char* path, D3DFORMAT format = D3DFMT_UNKNOWN);
    // The six keys <prefix>_NumFrames ... <prefix>_AnimSpeed of a settings section.
    // 0, or E_FAIL at the first key that is missing or unusable (after the error box
    // "<key> can't load from - <settingsPath>"), the keys before it filled in.
    HRESULT LoadAnimation(AnimParams* out, const char* section, const char* prefix, const char* settingsPath);
};

// One thing a loader is asked for, as a watcher sees it before the load runs.
struct AssetRequest {
    enum class Kind { Texture, TextureSet, Animation };
    Kind kind = Kind::Texture;
    std::string path;     // the picture, or the settings file of an animation record
    std::string section;  // an animation record's section and key prefix
    std::string prefix;
};

// Tests watch what the game asks to load, in order; null stops watching.
using AssetRequestObserver = std::function<void(const AssetRequest&)>;
void SetAssetRequestObserver(AssetRequestObserver observer);

// The archives are opened and indexed on first use and stay open; this closes them, so
// that the next lookup opens them afresh (at exit, and between tests).
void CloseArchives();
