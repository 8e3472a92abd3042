#pragma once
// What a game loads when it starts: the parameter blocks of every object kind, the play
// controls, and the pictures and animation records of the texture tables
// (TextureTables.h), in groups: the common pictures, the projectiles, the bonuses of
// the current world and each monster kind. The Game creates one at every game start
// and deletes it when the game ends.
//
// A loader stops at its first failed load (after that load's error box) and returns
// E_FAIL; nothing is undone. The group's lists name exactly the slots that loaded, so
// its release frees exactly those, whatever the loader reached.

#include <array>
#include <span>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Texture.h"
#include "platform/types.h"

struct StripRow;
struct TableRows;

class GameResources : public GameObject {
public:
    GameResources() = default;
    // Releases every group, then frees the lists.
    ~GameResources() override;
    GameResources(const GameResources&) = delete;
    GameResources& operator=(const GameResources&) = delete;

    // The object interface: the resources neither move nor draw.
    HRESULT Init() override { return 0; }
    void Update() override {}
    void Draw() override {}

    // Reads every parameter file under Data\Config into its parameter block
    // (Parameters.h). Nothing is reported: a missing file, section or key leaves the
    // default, and the game goes on with it.
    void LoadParameters();

    // Reads Controls.ini into ControlKeys and the joystick settings. A missing file or
    // key gives its default silently: key 2, joystick value -1.
    void LoadControls();

    // The hero, snowballs, big snowballs, knocked monsters, clock, ghost and hint font.
    HRESULT LoadCommonTextures();
    // The bonuses and the bonus box of the world nWorld: 0, or E_FAIL.
    HRESULT LoadBonusTextures();
    // Fireballs, fire splinters and bubble balls, released with the common group.
    HRESULT LoadProjectileTextures();
    // The tables of MonsterKind k; 0 without loading anything for k outside 0 to 11.
    HRESULT LoadMonsterKind(int k);

    void ReleaseCommonTextures();
    void ReleaseBonusTextures();
    void ReleaseMonsterKind(int k);

    // The slots each group has loaded; they point into the global tables.
    std::vector<Texture*> CommonTextureList;
    std::vector<TextureSet*> CommonSetList;
    std::vector<Texture*> BonusTextureList;
    std::vector<TextureSet*> BonusSetList;
    std::array<std::vector<Texture*>, 15> KindTextureLists;  // by MonsterKind, 0 to 11 used
    std::array<std::vector<TextureSet*>, 15> KindSetLists;

private:
    // Loads the rows of every table in order, those of `world` only; each loaded slot
    // joins the lists.
    HRESULT LoadTables(std::span<const TableRows> tables, int world, std::vector<Texture*>& textures,
                       std::vector<TextureSet*>& sets);
    // Reports records that ask for frames their picture lacks, or that stop short of
    // the frame the game sets them to.
    static void CheckRecord(const StripRow& row, const std::string& picture, const char* settings);
    static void Release(std::vector<Texture*>& textures, std::vector<TextureSet*>& sets);
};
