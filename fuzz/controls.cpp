// Controls.ini as the controls page and play read it. The page keeps only codes the
// devices have (or none), names every one, and writes back what it read; play reads
// back what the page wrote.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "FuzzSupport.h"
#include "gamedata/Controls.h"
#include "gamedata/GameResources.h"
#include "menus/ControlsPanel.h"

namespace {

bool IsBinding(int box, int code) {
    if (code == -1) return true;
    return box < ControlsPanel::kKeyBoxes ? code >= 1 && code <= 255 : code >= 0 && code <= 31;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::StartInScratchFolder();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::WriteGameFile(kControlsPath, data, size);
    GameResources().LoadControls();

    ControlsPanel panel;
    panel.LoadControls();
    FUZZ_EXPECT(panel.Codes.size() == ControlsPanel::kBoxes && panel.Names.size() == ControlsPanel::kBoxes,
                "not nine bindings");
    for (int n = 0; n < ControlsPanel::kBoxes; ++n) {
        FUZZ_EXPECT(IsBinding(n, panel.Codes[static_cast<std::size_t>(n)]), "a binding the devices do not have");
        FUZZ_EXPECT(!panel.Names[static_cast<std::size_t>(n)].empty(), "a binding without a name");
    }

    const std::vector<short> read = panel.Codes;
    panel.SaveControls();
    panel.LoadControls();
    FUZZ_EXPECT(panel.Codes == read, "the bindings read back otherwise");
    GameResources().LoadControls();
    FUZZ_EXPECT(ControlKeys.KeyFire == read[5] && nJoyESC == read[8], "play reads other bindings");
    return 0;
}
