#include "engine/AssetLoader.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <vector>

#include "engine/AppWindow.h"
#include "engine/GameState.h"
#include "engine/Log.h"
#include "platform/bytes.h"
#include "platform/files.h"
#include "platform/image.h"
#include "platform/numbers.h"
#include "platform/paths.h"
#include "platform/profile.h"
#include "platform/text.h"

namespace {

// --- Archives ---------------------------------------------------------------------

constexpr std::uint32_t kArchiveMagic = 0x00005241;  // "AR\0\0"
constexpr std::size_t kHeaderSize = 16;
constexpr std::size_t kDirectoryRecordSize = 16;
constexpr std::size_t kScrambledDataBytes = 20;  // only the first bytes of an entry are keyed
// The game's largest file, a music track, is under 1 MB; an entry claiming more than
// this is damaged (and would be read into memory whole).
constexpr std::uint64_t kMaxEntryBytes = 64 << 20;

// One archive file: its stream, its header and the names it holds, decoded once. The
// table holds at most `capacity` names; any beyond are never found.
struct Archive {
    const char* path;
    std::size_t capacity;

    std::ifstream stream;
    std::uint64_t fileSize = 0;
    std::uint8_t header[kHeaderSize] = {};
    bool indexed = false;  // the header carried the magic and the names are read
    std::vector<std::string> names;

    Archive(const char* p, std::size_t c) : path(p), capacity(c) {}

    void Close() {
        stream = std::ifstream();
        fileSize = 0;
        std::memset(header, 0, sizeof header);
        indexed = false;
        names.clear();
    }

    // Reads exactly n bytes at `offset`; false when the file has fewer there.
    bool ReadAt(std::uint64_t offset, std::uint8_t* out, std::size_t n) {
        if (offset > fileSize || n > fileSize - offset) return false;
        stream.clear();
        stream.seekg(static_cast<std::streamoff>(offset));
        stream.read(reinterpret_cast<char*>(out), static_cast<std::streamsize>(n));
        return static_cast<std::size_t>(stream.gcount()) == n;
    }

    // Opens and indexes the archive unless that is done. A missing archive, or one
    // without the magic, counts as empty and is tried again at the next lookup.
    bool Index() {
        if (indexed) return true;
        Close();
        const std::string file = platform::ResolvePath(path);
        std::error_code ec;
        if (!std::filesystem::is_regular_file(file, ec)) return false;
        stream.open(file, std::ios::binary);
        if (!stream) return false;
        fileSize = std::filesystem::file_size(file, ec);
        if (ec || !ReadAt(0, header, kHeaderSize) || platform::ReadU32(header) != kArchiveMagic) {
            Close();
            return false;
        }
        const std::uint32_t count = platform::ReadU32(header + 4);
        const std::uint32_t nameKey = platform::ReadU32(header + 8);
        const std::size_t wanted = std::min<std::size_t>(count, capacity);
        std::uint64_t offset = kHeaderSize;
        for (std::size_t i = 0; i < wanted; ++i) {
            std::uint8_t length = 0;
            if (!ReadAt(offset, &length, 1)) break;
            std::string name(length, '\0');
            if (!ReadAt(offset + 1, reinterpret_cast<std::uint8_t*>(name.data()), length)) break;
            offset += 1u + length;
            // Whole four-byte groups are little-endian words keyed with the name key.
            for (std::size_t g = 0; g + 4 <= length; g += 4)
                for (std::size_t b = 0; b < 4; ++b)
                    name[g + b] = static_cast<char>(static_cast<std::uint8_t>(name[g + b]) ^ (nameKey >> (8 * b)));
            names.push_back(std::move(name));
        }
        indexed = true;
        return true;
    }

    // The entry at table index i, cut short to what the file holds; null when its
    // directory record lies outside the file or the entry is beyond any of the game's.
    std::unique_ptr<std::uint8_t[]> ReadEntry(std::size_t i, DWORD* size) {
        const std::uint64_t directory = platform::ReadU32(header + 12);
        std::uint8_t record[kDirectoryRecordSize];
        if (!ReadAt(directory + kDirectoryRecordSize * i, record, kDirectoryRecordSize)) return nullptr;
        const std::uint64_t dataOffset = platform::ReadU32(record + 4);
        const std::uint64_t recorded = platform::ReadU32(record + 8);
        const std::uint8_t dataKey = record[12];
        const std::uint64_t present = dataOffset < fileSize ? std::min(recorded, fileSize - dataOffset) : 0;
        if (present > kMaxEntryBytes) return nullptr;
        const auto length = static_cast<std::size_t>(present);
        auto bytes = std::make_unique<std::uint8_t[]>(length);
        if (length > 0 && !ReadAt(dataOffset, bytes.get(), length)) return nullptr;
        for (std::size_t b = 0; b < std::min(length, kScrambledDataBytes); ++b) bytes[b] ^= dataKey;
        if (size != nullptr) *size = static_cast<DWORD>(length);
        return bytes;
    }
};

AssetRequestObserver requestObserver;

void Notify(AssetRequest::Kind kind, const char* path, const char* section = "", const char* prefix = "") {
    if (requestObserver) requestObserver(AssetRequest{kind, path, section, prefix});
}

Archive mainArchive("Data\\data.arf", 1000);
Archive customArchive("Data\\customdata.arf", 100);

// --- Pictures ---------------------------------------------------------------------

// A picture file holds at most the decoder's largest picture uncompressed, 16 MB; the
// game's largest is 2 MB.
constexpr std::size_t kMaxPictureFileBytes = 32 << 20;
// The largest square texture within the decoder's pixel budget (the game's largest is
// 1024); beyond it, a texture side must also be one the device can hold.
constexpr int kMaxTextureSide = 2048;

bool TextureFits(int side) {
    if (side <= 0 || side > kMaxTextureSide) return false;
    const platform::DeviceCaps caps = pd3dDevice->GetCaps();
    return (caps.maxTextureWidth <= 0 || side <= caps.maxTextureWidth) &&
           (caps.maxTextureHeight <= 0 || side <= caps.maxTextureHeight);
}

// The picture at the path, from an archive or else from disk.
bool ReadImage(AssetLoader& loader, const char* path, platform::Image& image) {
    DWORD size = 0;
    if (auto bytes = loader.LoadFromArchive(path, &size)) return platform::DecodeImage(bytes.get(), size, image);
    const std::optional<std::vector<std::uint8_t>> file = platform::ReadWholeFile(path, kMaxPictureFileBytes);
    return file && platform::DecodeImage(file->data(), file->size(), image);
}

HRESULT CantLoad(const char* path) {
    ErrorBox((std::string("Can't load - ") + path).c_str());
    return E_FAIL;
}

D3DFORMAT ChooseFormat(D3DFORMAT format) {
    if (format != D3DFMT_UNKNOWN) return format;
    return nScreenDepth == 16 ? D3DFMT_A4R4G4B4 : D3DFMT_A8R8G8B8;
}

platform::TexelDepth DepthOf(D3DFORMAT format) {
    return format == D3DFMT_A4R4G4B4 ? platform::TexelDepth::FourBits : platform::TexelDepth::Full;
}

// A side x side texture, transparent black, with the image's rectangle (left, top) to
// (right, bottom) copied to its top-left corner; what lies outside the image stays
// transparent.
platform::DeviceTexture* MakeTexture(const platform::Image& image, int left, int top, int right, int bottom, int side,
                                     D3DFORMAT format) {
    std::vector<std::uint32_t> texels(static_cast<std::size_t>(side) * side, 0);
    const int x0 = std::max(left, 0), x1 = std::min({right, image.width, left + side});
    const int y0 = std::max(top, 0), y1 = std::min({bottom, image.height, top + side});
    if (x0 < x1)
        for (int y = y0; y < y1; ++y)
            std::copy_n(image.pixels.begin() + static_cast<std::ptrdiff_t>(y) * image.width + x0, x1 - x0,
                        texels.begin() + static_cast<std::ptrdiff_t>(y - top) * side + (x0 - left));
    return pd3dDevice->CreateTexture(side, side, texels.data(), DepthOf(format));
}

void LogLoaded(const char* path) {
    if (bLoadingLog) LogPrintf(pLog, "%s Loaded   OK\n", path);
}

// --- Animation records ------------------------------------------------------------

// The keys of an animation record, in reading order. A value of -1 (what a missing key
// reads as) stops the load; so does a frame size or row length that is not positive,
// which the drawer would divide by.
struct AnimKey {
    const char* suffix;
    int AnimParams::*whole;   // read as an integer, or
    double AnimParams::*real;  // as text converted to a number
    bool mustBePositive;
};

constexpr AnimKey kAnimKeys[] = {
    {"_NumFrames", &AnimParams::NumFrames, nullptr, false},
    {"_FramesInLine", &AnimParams::FramesInLine, nullptr, true},
    {"_Frame", nullptr, &AnimParams::Frame, false},
    {"_FrameWidth", &AnimParams::FrameWidth, nullptr, true},
    {"_FrameHeight", &AnimParams::FrameHeight, nullptr, true},
    {"_AnimSpeed", nullptr, &AnimParams::AnimSpeed, false},
};

}  // namespace

void SetAssetRequestObserver(AssetRequestObserver observer) { requestObserver = std::move(observer); }

void CloseArchives() {
    mainArchive.Close();
    customArchive.Close();
}

std::unique_ptr<std::uint8_t[]> AssetLoader::LoadFromArchive(std::string name, DWORD* size) {
    for (Archive* archive : {&mainArchive, &customArchive}) {
        if (!archive->Index()) continue;
        for (std::size_t i = 0; i < archive->names.size(); ++i) {
            if (!EqualsNoCase(archive->names[i], name)) continue;
            if (auto bytes = archive->ReadEntry(i, size)) return bytes;
            break;  // a broken directory record: this archive does not hold it
        }
    }
    return nullptr;
}

bool AssetLoader::EqualsNoCase(std::string a, std::string b) { return platform::EqualsNoCase(a, b); }

HRESULT AssetLoader::LoadTexture(Texture* out, const char* path, const RECT* part, D3DFORMAT format) {
    Notify(AssetRequest::Kind::Texture, path);
    const D3DFORMAT chosen = ChooseFormat(format);
    platform::Image image;
    if (!ReadImage(*this, path, image) || !pd3dDevice) return CantLoad(path);

    const RECT source = part != nullptr ? *part : RECT{0, 0, image.width, image.height};
    out->Width = source.right - source.left;
    out->Height = source.bottom - source.top;
    out->Rect = RECT{0, 0, out->Width, out->Height};
    int side = 2;
    while ((side < out->Width || side < out->Height) && side <= kMaxTextureSide) side *= 2;
    if (!TextureFits(side)) return CantLoad(path);
    out->uMax = static_cast<float>(out->Width) / static_cast<float>(side);
    out->vMax = static_cast<float>(out->Height) / static_cast<float>(side);

    out->pTexture = MakeTexture(image, source.left, source.top, source.right, source.bottom, side, chosen);
    if (out->pTexture == nullptr) return CantLoad(path);
    LogLoaded(path);
    return S_OK;
}

HRESULT AssetLoader::LoadTextureSet(TextureSet* out, const char* path, D3DFORMAT format) {
    Notify(AssetRequest::Kind::TextureSet, path);
    const D3DFORMAT chosen = ChooseFormat(format);
    platform::Image image;
    if (!ReadImage(*this, path, image) || !pd3dDevice || !TextureFits(image.width)) return CantLoad(path);

    const int w = image.width, h = image.height;
    out->Width = out->Height = w;
    const int blocks = (h + w - 1) / w;
    for (int i = 0; i < blocks; ++i) {
        platform::DeviceTexture* block = MakeTexture(image, 0, i * w, w, std::min(i * w + w, h), w, chosen);
        if (block == nullptr) return CantLoad(path);
        out->Textures.push_back(block);
    }
    LogLoaded(path);
    return S_OK;
}

HRESULT AssetLoader::LoadAnimation(AnimParams* out, const char* section, const char* prefix, const char* settingsPath) {
    Notify(AssetRequest::Kind::Animation, settingsPath, section, prefix);
    for (const AnimKey& key : kAnimKeys) {
        const std::string name = std::string(prefix) + key.suffix;
        bool usable;
        if (key.whole != nullptr) {
            const int value = platform::ProfileGetInt(section, name, -1, settingsPath);
            out->*key.whole = value;
            usable = key.mustBePositive ? value > 0 : value != -1;
        } else {
            const std::string text = platform::ProfileGetString(section, name, "-1", settingsPath, 256);
            const double value = platform::AsciiToDouble(text.c_str());
            out->*key.real = value;
            usable = value != -1.0;
        }
        if (!usable) {
            ErrorBox((name + " can't load from - " + settingsPath).c_str());
            return E_FAIL;
        }
    }
    return S_OK;
}
