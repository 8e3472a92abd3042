#pragma once
// Paths as the game spells them ("Data\Menu\progress.dds", ".\Data\Config\Config.ini"),
// resolved against the real file system: backslashes become slashes, a leading ".\"
// is dropped, and each component is matched without regard to letter case.

#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The game's spelling turned into a relative POSIX path, without touching the disk.
std::string NormalisePath(std::string_view gamePath);

// The existing file or directory that the path names, matching each component
// case-insensitively (an exact match wins). When some component does not exist, the
// path is returned with the components found so far corrected and the rest as given,
// so that creating a new file under an existing directory lands in the right place.
std::string ResolvePath(std::string_view gamePath);

bool FileExists(std::string_view gamePath);

// Names of the regular files directly inside a directory whose extension matches
// `extension` (".lvk", ".ogg") ignoring case, sorted by name.
std::vector<std::string> ListFiles(std::string_view gameDirectory, std::string_view extension);

// Directory listings are cached; anything that creates or deletes files the game
// looks up later (tests, the player data writer) drops the cache.
void ForgetDirectoryListings();

}  // namespace platform
