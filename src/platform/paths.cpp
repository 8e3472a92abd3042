/*
 * Turns the game's path spellings into real paths, and lists directories, on a file system that
 * may tell letter case apart. ResolvePath tries the normalised path as it stands and, only on a
 * miss, walks it component by component, looking names up in directory listings. The listings sit
 * in one process-wide map that is filled on demand. The map has no lock, so calls that reach it
 * must not overlap across threads. ListFiles reads its directory straight from the disk.
 */
#include "platform/paths.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <system_error>

#include "platform/text.h"

namespace fs = std::filesystem;

namespace platform {
namespace {

// An empty path stands for the current directory, and a failed query counts as absent because the
// error code keeps it from throwing.
bool Exists(const std::string& path) {
    std::error_code ec;
    return fs::exists(path.empty() ? "." : path, ec);
}

std::map<std::string, std::vector<std::string>>& ListingCache() {
    static std::map<std::string, std::vector<std::string>> cache;
    return cache;
}

// The reference points into the cache and holds until that directory is read again or the cache is
// cleared. A directory that can't be opened is cached as an empty list.
const std::vector<std::string>& Listing(const std::string& dir, bool refresh) {
    auto& cache = ListingCache();
    auto it = cache.find(dir);
    if (it != cache.end() && !refresh) return it->second;
    std::vector<std::string> names;
    std::error_code ec;
    for (fs::directory_iterator d(dir.empty() ? "." : dir, ec), end; !ec && d != end; d.increment(ec))
        names.push_back(d->path().filename().string());
    // Directory order is unspecified; sorting makes the same entry win each time when two differ
    // only in case.
    std::sort(names.begin(), names.end());
    return cache[dir] = std::move(names);
}

// The entry of `dir` that matches `name` ignoring case, or an empty string.
std::string FindNoCase(const std::string& dir, const std::string& name) {
    // The second pass reads the disk again, so a file created since the listing was cached is
    // still found.
    for (bool refresh : {false, true}) {
        for (const auto& entry : Listing(dir, refresh))
            if (EqualsNoCase(entry, name)) return entry;
    }
    return {};
}

std::string Join(const std::string& dir, const std::string& name) {
    if (dir.empty()) return name;
    if (dir.back() == '/') return dir + name;
    return dir + "/" + name;
}

}  // namespace

std::string NormalisePath(std::string_view gamePath) {
    std::string p(gamePath);
    std::replace(p.begin(), p.end(), '\\', '/');
    while (p.size() >= 2 && p[0] == '.' && p[1] == '/') p.erase(0, 2);
    return p;
}

std::string ResolvePath(std::string_view gamePath) {
    const std::string normal = NormalisePath(gamePath);
    if (Exists(normal)) return normal;

    std::string resolved = (!normal.empty() && normal[0] == '/') ? "/" : "";
    bool found = true;
    size_t start = 0;
    while (start <= normal.size()) {
        size_t slash = normal.find('/', start);
        if (slash == std::string::npos) slash = normal.size();
        const std::string part = normal.substr(start, slash - start);
        start = slash + 1;
        if (part.empty() || part == ".") continue;
        std::string next = Join(resolved, part);
        // After the first missing component the rest is appended as given: "data/new/x.txt" with
        // only "Data" on disk becomes "Data/new/x.txt".
        if (found && part != ".." && !Exists(next)) {
            const std::string match = FindNoCase(resolved, part);
            if (match.empty()) found = false;
            else next = Join(resolved, match);
        }
        resolved = std::move(next);
    }
    return resolved;
}

bool FileExists(std::string_view gamePath) {
    std::error_code ec;
    return fs::is_regular_file(ResolvePath(gamePath), ec);
}

std::vector<std::string> ListFiles(std::string_view gameDirectory, std::string_view extension) {
    const std::string dir = ResolvePath(gameDirectory);
    std::vector<std::string> files;
    std::error_code ec;
    for (fs::directory_iterator d(dir.empty() ? "." : dir, ec), end; !ec && d != end; d.increment(ec)) {
        // A separate error code, since the loop's own would end the whole listing over one entry.
        std::error_code typeError;
        if (!d->is_regular_file(typeError)) continue;
        const std::string name = d->path().filename().string();
        // The size test comes first because the subtraction would wrap for a name shorter than the
        // extension.
        if (name.size() >= extension.size() &&
            EqualsNoCase(std::string_view(name).substr(name.size() - extension.size()), extension))
            files.push_back(name);
    }
    std::sort(files.begin(), files.end());
    return files;
}

void ForgetDirectoryListings() { ListingCache().clear(); }

}  // namespace platform
