/*
 * Guards that change process-wide state for a scope, and small file helpers. Each constructor
 * saves what it found and the destructor puts that back, so overlapping guards of one kind must
 * end in the reverse order of their creation. Relative paths used meanwhile resolve inside the
 * scratch folder.
 */
#include "support/Scratch.h"

#include <sys/resource.h>

#include <algorithm>
#include <csignal>
#include <fstream>
#include <iterator>
#include <random>

#include "platform/paths.h"

namespace fs = std::filesystem;

namespace test {

ScratchDir::ScratchDir() {
    previous = fs::current_path();
    std::random_device rd;
    root = fs::temp_directory_path() / ("pomka-test-" + std::to_string(rd()) + std::to_string(rd()));
    fs::create_directories(root);
    fs::current_path(root);
    platform::ForgetDirectoryListings();
}

ScratchDir::~ScratchDir() {
    fs::current_path(previous);
    // The error code form reports a failed removal instead of throwing, which in a destructor
    // would end the process.
    std::error_code ec;
    fs::remove_all(root, ec);
    platform::ForgetDirectoryListings();
}

FileSizeLimit::FileSizeLimit(std::uintmax_t bytes) {
    // Without the signal the write itself fails, which is what a full disk looks like.
    previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    previousSoft = limit.rlim_cur;
    // The soft limit may not exceed the hard one; leaving the hard one alone lets the destructor
    // raise the soft one again.
    limit.rlim_cur = std::min<rlim_t>(bytes, limit.rlim_max);
    setrlimit(RLIMIT_FSIZE, &limit);
}

FileSizeLimit::~FileSizeLimit() {
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = previousSoft;
    setrlimit(RLIMIT_FSIZE, &limit);
    std::signal(SIGXFSZ, previousHandler);
}

std::vector<std::string> FolderNames(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

void WriteFile(const fs::path& path, const std::string& content) {
    // A bare name such as a.txt has no parent, so there is no folder to make.
    if (path.has_parent_path()) fs::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << content;
}

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace test
