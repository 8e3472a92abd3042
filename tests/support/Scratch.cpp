#include "support/Scratch.h"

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
    std::error_code ec;
    fs::remove_all(root, ec);
    platform::ForgetDirectoryListings();
}

void WriteFile(const fs::path& path, const std::string& content) {
    if (path.has_parent_path()) fs::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << content;
}

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace test
