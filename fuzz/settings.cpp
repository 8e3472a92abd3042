// The settings reader and writer (the profile functions). The input's first line names
// a section, its second a key, the rest is the file. Reads of any key keep to their
// buffer; a key written is read back as written, and every other line stays.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "FuzzSupport.h"
#include "platform/profile.h"

namespace {

constexpr const char* kSettings = "Data\\Config\\Fuzz.ini";

// The next line of the input, without its line end.
std::string_view TakeLine(std::string_view& input) {
    const std::size_t end = input.find('\n');
    const std::string_view line = input.substr(0, end);
    input.remove_prefix(end == std::string_view::npos ? input.size() : end + 1);
    return line;
}

// A name the file can hold as a name: no line ends, no brackets, no equals sign, no
// comment mark and no blanks at its ends.
bool IsPlainName(std::string_view name) {
    if (name.empty() || name.find_first_of("\r\n[]=;\t\v\f") != std::string_view::npos) return false;
    return name.front() != ' ' && name.back() != ' ';
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::StartInScratchFolder();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::string section(TakeLine(input));
    const std::string key(TakeLine(input));
    fuzz::WriteGameFile(kSettings, std::string(input));

    FUZZ_EXPECT(platform::ProfileGetString(section, key, "default", kSettings, 16).size() <= 15,
                "a value past its buffer");
    platform::ProfileGetString(section, key, "", kSettings, 0);
    platform::ProfileGetInt(section, key, 7, kSettings);

    FUZZ_EXPECT(platform::ProfileWriteString(section, key, "written", kSettings), "a write that failed");
    if (IsPlainName(section) && IsPlainName(key))
        FUZZ_EXPECT(platform::ProfileGetString(section, key, "", kSettings) == "written",
                    "a written key reads back otherwise");
    return 0;
}
