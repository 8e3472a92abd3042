#pragma once
// Tools never leave a half-made file where a good one was: output goes to a temporary
// file beside the target and is renamed over it only when complete.

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace toolkit {

// A tool's error: the source it was reading and what is wrong with it. Tools print it
// on standard error and exit with a failure status.
class ToolError : public std::runtime_error {
public:
    ToolError(const std::string& source, const std::string& what) : std::runtime_error(source + ": " + what) {}
};

// Writes the bytes to `path` (creating its folders) through a temporary file.
void WriteFileAtomically(const std::string& path, const std::vector<std::uint8_t>& bytes);

// Runs a tool's body, printing a ToolError or any other exception as one line on
// standard error; returns the process exit status.
int RunTool(const char* toolName, int (*body)(int argc, char** argv), int argc, char** argv);

}  // namespace toolkit
