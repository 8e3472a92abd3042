// Whole files read with a cap, and files replaced whole, against everything a player
// can leave in a file's place: folders, pipes, devices, links, huge files.

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/files.h"
#include "support/Scratch.h"

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

// Lets expected contents be written as text, one byte for each character and no terminating zero.
Bytes BytesOf(const std::string& text) { return Bytes(text.begin(), text.end()); }

class FilesTest : public ::testing::Test {
protected:
    // A new fixture object is made for each test, so no test finds files left by another.
    test::ScratchDir scratch;
};

TEST_F(FilesTest, ReadsARegularFileByItsGamePath) {
    test::WriteFile("Data/Sub/File.bin", std::string("\x01\x02", 2));
    test::WriteFile("Data/Empty.bin", "");
    // The path differs from the file on disk in case and in its separators, and must still lead to
    // it.
    EXPECT_EQ(platform::ReadWholeFile("data\\SUB\\file.bin", 100), (Bytes{1, 2}));
    // An empty file is a successful read of no bytes, which callers can tell from the nullopt of a
    // missing file.
    EXPECT_EQ(platform::ReadWholeFile("Data\\Empty.bin", 100), Bytes{});
    EXPECT_EQ(platform::ReadWholeFile("Data\\Sub\\Missing.bin", 100), std::nullopt);
}

TEST_F(FilesTest, AFileOverTheCapIsNotRead) {
    test::WriteFile("f.bin", std::string(1000, 'x'));
    EXPECT_EQ(platform::ReadWholeFile("f.bin", 1000), Bytes(1000, 'x'));
    // The cap itself is allowed, but one byte more gives nothing at all, not the first 999 bytes.
    EXPECT_EQ(platform::ReadWholeFile("f.bin", 999), std::nullopt);
    EXPECT_EQ(platform::ReadWholeFile("f.bin", 0), std::nullopt);
}

TEST_F(FilesTest, OnlyRegularFilesAreRead) {
    test::WriteFile("target.bin", "linked");
    fs::create_directories("folder.bin");
    // Opening a pipe for reading normally blocks until someone writes, so a plain open would hang
    // the test here.
    ASSERT_EQ(mkfifo("pipe.bin", 0600), 0);
    // An endless device behind a link: what counts is the kind of file the link leads to, not the
    // link.
    fs::create_symlink("/dev/zero", "zeros.bin");
    fs::create_symlink("target.bin", "link.bin");
    EXPECT_EQ(platform::ReadWholeFile("folder.bin", 100), std::nullopt);
    EXPECT_EQ(platform::ReadWholeFile("pipe.bin", 100), std::nullopt) << "and without waiting for a writer";
    EXPECT_EQ(platform::ReadWholeFile("zeros.bin", 100), std::nullopt);
    EXPECT_EQ(platform::ReadWholeFile("link.bin", 100), BytesOf("linked")) << "a link to a file is that file";
}

TEST_F(FilesTest, ReplacingLeavesOnlyTheNewFile) {
    fs::create_directories("Data");
    ASSERT_TRUE(platform::ReplaceFile("Data\\a.pfd", BytesOf("first")));
    // The same file in other letters. It must replace the first one under its existing name, not
    // put a second file beside it.
    ASSERT_TRUE(platform::ReplaceFile("DATA\\A.PFD", BytesOf("second")));
    EXPECT_EQ(test::ReadFile("Data/a.pfd"), "second");
    EXPECT_EQ(test::FolderNames("Data"), std::vector<std::string>{"a.pfd"});
    EXPECT_FALSE(platform::ReplaceFile("NoSuchFolder\\a.pfd", BytesOf("x")));
}

// Whatever waits at the name a careless writer would use beside the file is left alone.
TEST_F(FilesTest, NothingAtTheTemporaryNameIsWrittenThrough) {
    fs::create_directories("Data");
    test::WriteFile("victim.txt", "victim");
    // The link's target is relative to Data, so it leads to victim.txt one folder up. Opening this
    // name for writing would overwrite the victim.
    fs::create_symlink("../victim.txt", "Data/a.pfd.new");
    ASSERT_TRUE(platform::ReplaceFile("Data\\a.pfd", BytesOf("saved")));
    EXPECT_EQ(test::ReadFile("victim.txt"), "victim");
    EXPECT_EQ(test::ReadFile("Data/a.pfd"), "saved");
    // symlink_status looks at the link itself, where status would follow it to the victim.
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status("Data/a.pfd.new")));
}

TEST_F(FilesTest, AWriteThatCannotFinishKeepsTheOldFile) {
    fs::create_directories("Data");
    test::WriteFile("Data/a.pfd", "old");
    {
        // 5000 bytes cannot fit under a limit of 100, so the write fails partway. The block keeps
        // the limit to this one call.
        test::FileSizeLimit full(100);
        EXPECT_FALSE(platform::ReplaceFile("Data\\a.pfd", Bytes(5000, 'n')));
    }
    EXPECT_EQ(test::ReadFile("Data/a.pfd"), "old");
    // The unfinished new file must be gone too, not just the old one kept.
    EXPECT_EQ(test::FolderNames("Data"), std::vector<std::string>{"a.pfd"});
}

}  // namespace
