#pragma once
// Sheets of a level source's levels, to look at while designing them: each level as the
// game lays out its blocks in the level's world, with Pomka at his start, every monster
// as a disc of its kind's colour bearing the letter the source writes it with (a notch
// on the side it faces), and the level-end points as small stars; under each its number
// and title.

#include <string>

namespace preview {

// Writes <folder>/<stem>-easy.png, -normal.png and -hard.png for a source whose
// difficulties place different monsters, <folder>/<stem>.png for one that does not.
// Throws toolkit::ToolError when the source does not compile.
void WriteLevelSheets(const std::string& folder, const std::string& sourcePath);

}  // namespace preview
