/*
 * Fills the global control settings from their file, and loads and frees the pictures and
 * animation records that the texture tables name. A load walks its tables row by row: the picture
 * comes first, its slot joins the group's list, then the row's animation records are read and
 * checked. Because the lists grow as the loads succeed, a group can be released after a load that
 * stopped halfway. Projectiles join the common lists and therefore go when the common group goes.
 */
#include "gamedata/GameResources.h"

#include <string>

#include "engine/AppWindow.h"
#include "engine/GameState.h"
#include "gamedata/Controls.h"
#include "gamedata/TextureTableRows.h"
#include "gamedata/TextureTables.h"
#include "platform/profile.h"

namespace {

// Every picture of the tables lies under this folder.
constexpr const char* kPictureFolder = "Data\\Game\\";

// Guards the index into the per-kind lists, for loading and releasing alike.
bool IsMonsterKind(int k) { return k >= 0 && k < MonsterKind::Count; }

// The member pointer lets one loop fill every key field; a new key needs only a field and a row.
struct ControlKeyRow {
    const char* key;
    short ControlKeySet::*field;
};

// These settings are separate globals rather than fields of a record, hence the plain pointer.
struct JoystickRow {
    const char* key;
    int* setting;
};

// In the file's reading order, which is not the record's.
constexpr ControlKeyRow kKeyRows[] = {
    {"Up", &ControlKeySet::KeyUp},     {"Down", &ControlKeySet::KeyDown},   {"Jump", &ControlKeySet::KeyJump},
    {"Left", &ControlKeySet::KeyLeft}, {"Right", &ControlKeySet::KeyRight}, {"Fire", &ControlKeySet::KeyFire},
};

const JoystickRow kJoystickRows[] = {
    {"JoyPlusX", &nJoyPlusX}, {"JoyMinusX", &nJoyMinusX}, {"JoyPlusY", &nJoyPlusY}, {"JoyMinusY", &nJoyMinusY},
    {"JoyFire", &nJoyFire},   {"JoyJump", &nJoyJump},     {"JoyESC", &nJoyESC},
};

constexpr int kDefaultKey = 2;
constexpr int kDefaultJoystick = -1;

}  // namespace

void GameResources::LoadControls() {
    // A key the file lacks does not keep its setting's present value: the default passed here
    // overwrites it.
    for (const auto& row : kKeyRows)
        ControlKeys.*row.field =
            static_cast<short>(platform::ProfileGetInt(kControlsSection, row.key, kDefaultKey, kControlsPath));
    for (const auto& row : kJoystickRows)
        *row.setting = platform::ProfileGetInt(kControlsSection, row.key, kDefaultJoystick, kControlsPath);
}

// A group that was released earlier has empty lists by now, so releasing it again here frees
// nothing twice.
GameResources::~GameResources() {
    ReleaseCommonTextures();
    ReleaseBonusTextures();
    for (int k = 0; k < MonsterKind::Count; ++k) ReleaseMonsterKind(k);
}

HRESULT GameResources::LoadTables(std::span<const TableRows> tables, int world, std::vector<Texture*>& textures,
                                  std::vector<TextureSet*>& sets) {
    for (const TableRows& table : tables) {
        for (const StripRow& row : table.rows) {
            // A row of another world is passed over whole: neither its picture slot nor its
            // animation records are touched.
            if (!row.LoadsIn(world)) continue;
            const std::string path = std::string(kPictureFolder) + row.file;
            if (row.set != nullptr) {
                if (LoadTextureSet(row.set, path.c_str()) != S_OK) {
                    // A set can fail after some of its squares were made: they are
                    // not listed, so they go now.
                    ReleaseTextureSet(*row.set);
                    return E_FAIL;
                }
                // Listed before the animation records are read, so that if one of those fails the
                // picture is still freed with its group.
                sets.push_back(row.set);
            } else if (row.font != nullptr) {
                // The font tells no result: it loaded when its sheet did (the sheet's
                // error box is shown otherwise). A missing description leaves it
                // without glyphs, as it would anywhere.
                row.font->LoadFont(path, std::string(kPictureFolder) + row.description);
                if (row.font->texFont.pTexture == nullptr) return E_FAIL;
                // The sheet's own record joins the picture list, so the group's release frees it
                // like any other picture.
                textures.push_back(&row.font->texFont);
            } else {
                if (LoadTexture(row.texture, path.c_str()) != S_OK) return E_FAIL;
                textures.push_back(row.texture);
            }
            // Each record of a pair is read on its own, from the same keys.
            for (int i = 0; i < row.recordCount; ++i)
                if (LoadAnimation(row.records + i, row.section, row.prefix, table.settings) != S_OK) return E_FAIL;
            // The first record stands for all of the row's records, since they are read from the
            // same keys.
            if (row.recordCount > 0) CheckRecord(row, path, table.settings);
        }
    }
    return S_OK;
}

// Only shows error boxes. It returns nothing, so a record that fails a check does not stop the
// load.
void GameResources::CheckRecord(const StripRow& row, const std::string& picture, const char* settings) {
    // Drawing skips frames the picture lacks; the data is still wrong, and says so.
    const AnimParams& record = *row.records;
    const std::string numFrames = std::string(row.prefix) + "_NumFrames " + std::to_string(record.NumFrames);
    if (row.set != nullptr) {
        const TextureSet& set = *row.set;
        // Whole-number division drops partial frames. With 256 x 256 textures and 64 x 64 frames a
        // texture holds 4 x 4 = 16; a last frame of 20 lies in texture 20 / 16 = 1, so the set
        // needs two. A frame larger than the texture gives 0, which is tested first because the
        // next test divides by it.
        const int perTexture = (set.Width / record.FrameWidth) * (set.Height / record.FrameHeight);
        if (perTexture <= 0 || record.NumFrames / perTexture >= static_cast<int>(set.Textures.size()))
            ErrorBox((numFrames + " goes past the frames of - " + picture).c_str());
    }
    // NumFrames is itself a frame that is shown, so a record ending exactly at setFrame passes.
    if (record.NumFrames < row.setFrame)
        ErrorBox((numFrames + " stops short of frame " + std::to_string(row.setFrame) +
                  ", which the game sets, in - " + settings)
                     .c_str());
    // Here the animation must go on beyond the frame: with stopFrame 5, a NumFrames of 5 is
    // reported and 6 is not. A stopFrame of 0 or less turns the check off.
    if (row.stopFrame > 0 && record.NumFrames <= row.stopFrame)
        ErrorBox((numFrames + " ends at or before frame " + std::to_string(row.stopFrame) +
                  ", which the game stops at on the way, in - " + settings)
                     .c_str());
}

// The lists point at slots that live elsewhere, so each slot is released and emptied in place.
// Clearing the lists afterwards makes a second call do nothing.
void GameResources::Release(std::vector<Texture*>& textures, std::vector<TextureSet*>& sets) {
    for (Texture* texture : textures) ReleaseTexture(*texture);
    for (TextureSet* set : sets) ReleaseTextureSet(*set);
    textures.clear();
    sets.clear();
}

HRESULT GameResources::LoadCommonTextures() {
    return LoadTables(CommonTableRows(), nWorld, CommonTextureList, CommonSetList);
}

HRESULT GameResources::LoadProjectileTextures() {
    return LoadTables(ProjectileTableRows(), nWorld, CommonTextureList, CommonSetList);
}

// The world counts only while loading. The release goes by the lists, so it frees the right slots
// even if nWorld has changed since.
HRESULT GameResources::LoadBonusTextures() {
    return LoadTables(BonusTableRows(), nWorld, BonusTextureList, BonusSetList);
}

HRESULT GameResources::LoadMonsterKind(int k) {
    if (!IsMonsterKind(k)) return S_OK;
    return LoadTables(MonsterKindTableRows(k), nWorld, KindTextureLists[k], KindSetLists[k]);
}

void GameResources::ReleaseCommonTextures() { Release(CommonTextureList, CommonSetList); }

void GameResources::ReleaseBonusTextures() { Release(BonusTextureList, BonusSetList); }

void GameResources::ReleaseMonsterKind(int k) {
    if (!IsMonsterKind(k)) return;
    Release(KindTextureLists[k], KindSetLists[k]);
}
