#pragma once
// Every picture the tool can draw, by name. A picture file registers its functions
// at start-up with a line at namespace scope:
//
//     const bool registered = art::RegisterPicture("loading-dot", DrawLoadingDot);
//
// so adding a picture touches no shared file. Names are lower case with dashes; the
// list files under data/pictures/ name the file each picture is written to.

#include <functional>
#include <string>
#include <vector>

#include "ImageFile.h"

namespace art {

using DrawFunction = std::function<toolkit::Image()>;

// Returns true so that it can initialise a namespace-scope constant. A name given
// twice is kept as a fault that the tool reports (DuplicatePictureNames).
bool RegisterPicture(const std::string& name, DrawFunction draw);

// Null when no picture has the name.
const DrawFunction* FindPicture(const std::string& name);
std::vector<std::string> PictureNames();  // sorted
std::vector<std::string> DuplicatePictureNames();

}  // namespace art
