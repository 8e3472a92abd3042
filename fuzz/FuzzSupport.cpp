/*
 * Gives a fuzz process a private folder to run in and puts input files there under the game's own
 * paths. StartInScratchFolder has to run first, because the writing and linking calls resolve
 * relative paths against the working directory it sets. A scratch folder that cannot be made or a
 * write that fails ends in Fail, which aborts the process.
 */
#include "FuzzSupport.h"

#include <sanitizer/common_interface_defs.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/paths.h"

namespace fs = std::filesystem;

namespace fuzz {
namespace {

fs::path scratch;

void RemoveScratch() {
    std::error_code ec;
    // Leaves the folder before deleting it; the error codes keep a failure from throwing inside an
    // exit handler.
    fs::current_path(fs::temp_directory_path(ec), ec);
    fs::remove_all(scratch, ec);
}

}  // namespace

void StartInScratchFolder() {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    setenv("POMKA_HEADLESS", "1", 1);
    // Every input is written to disk at least once; memory is quicker than a disk.
    std::error_code ec;
    const fs::path base = fs::is_directory("/dev/shm", ec) && access("/dev/shm", W_OK) == 0
                              ? fs::path("/dev/shm")
                              : fs::temp_directory_path();
    // mkdtemp replaces the six X's in place, so it needs a writable string.
    std::string pattern = (base / "pomka-fuzz-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) Fail("no scratch folder");
    scratch = pattern;
    fs::current_path(scratch);
    std::atexit(RemoveScratch);
}

void WriteGameFile(const std::string& gamePath, const std::uint8_t* data, std::size_t size) {
    const fs::path path = platform::NormalisePath(gamePath);
    if (path.has_parent_path()) fs::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    if (!out) Fail("cannot write " + gamePath);
}

void WriteGameFile(const std::string& gamePath, const std::string& text) {
    WriteGameFile(gamePath, reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
}

void LinkGameFile(const std::string& gamePath, const std::string& target) {
    const fs::path path = platform::NormalisePath(gamePath);
    if (path.has_parent_path()) fs::create_directories(path.parent_path());
    std::error_code ec;
    fs::remove(path, ec);
    // The link is absolute because a relative one resolves from its own folder: Packs/ForDemo.lvk
    // would look for Packs/Packs/Easy/Stage0.lvk.
    fs::create_symlink(fs::absolute(target), path);
}

void Fail(const std::string& what) {
    // Through the sanitizers' report, which a run that closes standard error still shows.
    __sanitizer_report_error_summary(("fuzz: " + what).c_str());
    std::abort();
}

}  // namespace fuzz
