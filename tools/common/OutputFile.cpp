/*
 * Writes a finished byte buffer to disk through a sibling file, and wraps a tool's body so that an
 * exception becomes one line on standard error and exit status 1.
 */
#include "OutputFile.h"

#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>

namespace toolkit {

void WriteFileAtomically(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    namespace fs = std::filesystem;
    const fs::path target(path);
    if (target.has_parent_path()) fs::create_directories(target.parent_path());
    // Staying in the target's folder keeps the later rename on one volume.
    const fs::path temp = target.string() + ".part";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        if (!out) throw ToolError(path, "cannot create the file");
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        // Flushing here brings out a late write error before the rename can replace the existing
        // file.
        if (!out.flush()) {
            out.close();
            fs::remove(temp);
            throw ToolError(path, "cannot write the file");
        }
    }
    fs::rename(temp, target);
}

int RunTool(const char* toolName, int (*body)(int argc, char** argv), int argc, char** argv) {
    try {
        return body(argc, argv);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s: error: %s\n", toolName, e.what());
        return 1;
    }
}

}  // namespace toolkit
