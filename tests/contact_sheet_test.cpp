// Contact sheets of every animated picture the game objects load: each record drawn
// frame by frame through the game's own loaders and sprite drawer, as the game would
// show it. Every frame is drawn (so a record that reaches past its picture shows up as
// an empty cell); with POMKA_CONTACT_SHEETS=<folder> the sheets are also written there
// as TGA pictures to look at.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "ImageFile.h"
#include "engine/GameState.h"
#include "gamedata/GameResources.h"
#include "gamedata/TextureTableRows.h"
#include "gamedata/TextureTables.h"
#include "support/DrawingDevice.h"
#include "support/ShippedData.h"

namespace {

constexpr int kScreenW = 800;
constexpr int kScreenH = 600;
constexpr std::uint32_t kBackdrop = 0xFF6F7F96;  // a mid grey-blue every picture reads on

// Lays frames out left to right, row by row, and starts a new sheet when one is full.
// The cells never overlap, so a sheet is read back once, when it is full, and each of
// its cells checked then.
class SheetWriter {
public:
    SheetWriter(test::DrawingDevice& device, std::string name) : device(device), name(std::move(name)) { Begin(); }

    // Draws every frame of the record from the set; `label` names it among the empty
    // frames Finish reports.
    void DrawRecord(const TextureSet& set, const AnimParams& record, const std::string& label) {
        const int w = record.FrameWidth, h = record.FrameHeight;
        if (x + w > kScreenW) NewLine();
        for (int f = 0; f <= record.NumFrames; ++f) {
            if (x + w > kScreenW) NewLine();
            if (y + h > kScreenH) {
                EndSheet();
                Begin();
            }
            AnimParams frame = record;
            frame.Frame = f;
            device.drawer().DrawAnimation(set, &frame, x, y, 0.0, 1, 0, 0.0, 0, 1, 0);
            cells.push_back(Cell{x, y, w, h, label});
            x += w + 2;
            lineHeight = std::max(lineHeight, h);
        }
        NewLine();
    }

    // The records with frames that drew nothing, with their counts.
    std::string Finish() {
        EndSheet();
        std::string text;
        for (const auto& [label, count] : emptyFrames)
            text += "\n  " + label + " (" + std::to_string(count) + " empty frames)";
        return text;
    }

private:
    struct Cell {
        int x, y, w, h;
        std::string label;
    };

    void Begin() {
        device.drawer().ClearScreen(kBackdrop);
        x = y = 2;
        lineHeight = 0;
    }
    void NewLine() {
        x = 2;
        y += lineHeight + 6;
        lineHeight = 0;
    }
    static bool CellIsEmpty(const std::vector<std::uint32_t>& frame, const Cell& cell) {
        for (int j = cell.y; j < std::min(cell.y + cell.h, kScreenH); ++j)
            for (int i = cell.x; i < std::min(cell.x + cell.w, kScreenW); ++i)
                if (test::PixelAt(frame, i, j) != kBackdrop) return false;
        return true;
    }
    void EndSheet() {
        if (cells.empty()) return;
        const std::vector<std::uint32_t> frame = device.Frame();
        for (const Cell& cell : cells)
            if (CellIsEmpty(frame, cell)) ++emptyFrames[cell.label];
        cells.clear();
        const char* folder = std::getenv("POMKA_CONTACT_SHEETS");
        if (folder == nullptr || *folder == '\0') return;
        toolkit::Image sheet(kScreenW, kScreenH);
        sheet.pixels = frame;
        toolkit::WriteImage(std::string(folder) + "/" + name + "-" + std::to_string(page++) + ".tga", sheet);
    }

    test::DrawingDevice& device;
    std::string name;
    int x = 0, y = 0, lineHeight = 0, page = 0;
    std::vector<Cell> cells;  // drawn on the current sheet
    std::map<std::string, int> emptyFrames;
};

// Draws every record of the tables' rows; the frames that drew nothing, by record.
std::string DrawTables(test::DrawingDevice& device, std::span<const TableRows> tables, const std::string& name) {
    SheetWriter sheet(device, name);
    for (const TableRows& table : tables)
        for (const StripRow& row : table.rows) {
            if (row.set == nullptr || row.records == nullptr || !row.LoadsIn(nWorld)) continue;
            for (int r = 0; r < row.recordCount; ++r) sheet.DrawRecord(*row.set, row.records[r], row.file);
        }
    return sheet.Finish();
}

TEST(ContactSheetTest, EveryFrameOfEveryKindDraws) {
    test::RunFolder run;
    test::DrawingDevice device;
    ASSERT_TRUE(device.Ready());
    GameResources resources;
    ASSERT_EQ(resources.LoadCommonTextures(), S_OK);
    ASSERT_EQ(resources.LoadProjectileTextures(), S_OK);
    std::string empty = DrawTables(device, CommonTableRows(), "common") +
                        DrawTables(device, ProjectileTableRows(), "projectiles");
    for (nWorld = 0; nWorld <= 3; ++nWorld) {
        ASSERT_EQ(resources.LoadBonusTextures(), S_OK);
        empty += DrawTables(device, BonusTableRows(), "bonus-world" + std::to_string(nWorld));
        resources.ReleaseBonusTextures();
    }
    nWorld = 0;
    for (int k = 0; k < MonsterKind::Count; ++k) {
        ASSERT_EQ(resources.LoadMonsterKind(k), S_OK) << "kind " << k;
        empty += DrawTables(device, MonsterKindTableRows(k), "kind" + std::to_string(k));
        resources.ReleaseMonsterKind(k);
    }
    EXPECT_EQ(empty, "") << "records with frames that draw nothing:" << empty;
}

}  // namespace
