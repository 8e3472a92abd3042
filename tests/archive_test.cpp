// The resource archives: fixture archives written with the packer's code, looked up the
// way the loaders do, including damaged and hostile files.

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "ArchiveWriter.h"
#include "OutputFile.h"
#include "engine/AssetLoader.h"
#include "platform/bytes.h"
#include "platform/paths.h"
#include "support/Scratch.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

constexpr std::uint32_t kNameKey = 0xA1B2C3D4;

Bytes Counting(std::size_t n, std::uint8_t from = 1) {
    Bytes b(n);
    for (std::size_t i = 0; i < n; ++i) b[i] = static_cast<std::uint8_t>(from + i);
    return b;
}

class ArchiveTest : public ::testing::Test {
protected:
    void SetUp() override { CloseArchives(); }
    void TearDown() override { CloseArchives(); }

    static void Write(const std::string& path, const std::vector<arfpack::Entry>& entries,
                      std::uint32_t key = kNameKey) {
        toolkit::WriteFileAtomically(path, arfpack::BuildArchive(entries, key));
        platform::ForgetDirectoryListings();
    }
    // The entry's bytes, or nothing when no archive holds it.
    std::optional<Bytes> Find(const std::string& name) {
        DWORD size = 0xDEAD;
        auto bytes = loader.LoadFromArchive(name, &size);
        if (!bytes) return std::nullopt;
        return Bytes(bytes.get(), bytes.get() + size);
    }

    test::ScratchDir scratch;
    AssetLoader loader;
};

TEST_F(ArchiveTest, WriterKeysWholeNameWordsAndTheFirstTwentyDataBytes) {
    // One entry named "abcdef" (6 bytes) with 30 bytes of data under key 0x5A.
    const Bytes file = arfpack::BuildArchive({{"abcdef", Counting(30), 0x5A}}, 0x11223344);
    ASSERT_EQ(file.size(), 16u + 7u + 16u + 30u);
    EXPECT_EQ(Bytes(file.begin(), file.begin() + 4), (Bytes{'A', 'R', 0, 0}));
    EXPECT_EQ(file[4], 1);
    EXPECT_EQ(Bytes(file.begin() + 8, file.begin() + 12), (Bytes{0x44, 0x33, 0x22, 0x11}));
    EXPECT_EQ(file[12], 23);  // the directory follows the names
    // The name: its first four bytes XORed with the key's bytes, low byte first; the
    // last two plain.
    EXPECT_EQ(file[16], 6);
    EXPECT_EQ(Bytes(file.begin() + 17, file.begin() + 23),
              (Bytes{'a' ^ 0x44, 'b' ^ 0x33, 'c' ^ 0x22, 'd' ^ 0x11, 'e', 'f'}));
    // The directory record: data offset 39, size 30, key 0x5A.
    EXPECT_EQ(file[23 + 4], 39);
    EXPECT_EQ(file[23 + 8], 30);
    EXPECT_EQ(file[23 + 12], 0x5A);
    for (std::size_t i = 0; i < 30; ++i)
        EXPECT_EQ(file[39 + i], i < 20 ? ((i + 1) ^ 0x5A) : i + 1) << "data byte " << i;
}

TEST_F(ArchiveTest, EntriesComeBackWhateverTheNameLength) {
    const std::string longName = "Data\\" + std::string(246, 'x') + ".dds";
    ASSERT_EQ(longName.size(), 255u);
    Write("Data/data.arf", {{"Data", Counting(4), 0x11},
                            {"Data\\x", Counting(7, 50), 0x22},
                            {"Data\\Menu\\progress.dds", Counting(30, 100), 0x33},
                            {longName, Counting(25, 7), 0x44},
                            {"Short", Counting(3, 9), 0x55},
                            {"Empty", {}, 0x66}});
    EXPECT_EQ(Find("Data"), Counting(4));
    EXPECT_EQ(Find("Data\\x"), Counting(7, 50));
    EXPECT_EQ(Find("Data\\Menu\\progress.dds"), Counting(30, 100));
    EXPECT_EQ(Find(longName), Counting(25, 7));
    EXPECT_EQ(Find("Short"), Counting(3, 9));  // shorter than the keyed 20 bytes
    EXPECT_EQ(Find("Empty"), Bytes{});
}

TEST_F(ArchiveTest, NamesMatchIgnoringCaseButNotSlashes) {
    Write("Data/data.arf", {{"Data\\Menu\\progress.dds", Counting(8), 0x10}});
    EXPECT_EQ(Find("DATA\\MENU\\PROGRESS.DDS"), Counting(8));
    EXPECT_EQ(Find("Data/Menu/progress.dds"), std::nullopt);
    EXPECT_EQ(Find("Data\\Menu\\progress.dd"), std::nullopt);
    EXPECT_TRUE(loader.EqualsNoCase("Data\\Menu", "dATA\\mENU"));
    EXPECT_FALSE(loader.EqualsNoCase("abc", "abcd"));
}

TEST_F(ArchiveTest, MainArchiveComesFirstThenTheCustomOne) {
    Write("Data/data.arf", {{"Both", Counting(5, 1), 0x01}, {"MainOnly", Counting(2), 0}}, 0x01020304);
    Write("Data/customdata.arf", {{"Both", Counting(5, 100), 0x02}, {"CustomOnly", Counting(6), 0x7F}}, 0x0A0B0C0D);
    EXPECT_EQ(Find("Both"), Counting(5, 1));
    EXPECT_EQ(Find("MainOnly"), Counting(2));
    EXPECT_EQ(Find("CustomOnly"), Counting(6));
    EXPECT_EQ(Find("Neither"), std::nullopt);
}

TEST_F(ArchiveTest, MissingArchivesAreTriedAgainAtTheNextLookup) {
    EXPECT_EQ(Find("Late"), std::nullopt);
    test::WriteFile("Data/data.arf", "not an archive at all");
    platform::ForgetDirectoryListings();
    EXPECT_EQ(Find("Late"), std::nullopt);
    Write("Data/data.arf", {{"Late", Counting(3), 0}});
    EXPECT_EQ(Find("Late"), Counting(3));
}

TEST_F(ArchiveTest, NamesBeyondTheTableAreNotFound) {
    std::vector<arfpack::Entry> main, custom;
    for (int i = 0; i < 1001; ++i) main.push_back({"m" + std::to_string(i), Counting(1, 1), 0});
    for (int i = 0; i < 101; ++i) custom.push_back({"c" + std::to_string(i), Counting(2, 3), 0});
    Write("Data/data.arf", main);
    Write("Data/customdata.arf", custom);
    EXPECT_EQ(Find("m999"), Counting(1, 1));
    EXPECT_EQ(Find("m1000"), std::nullopt);
    EXPECT_EQ(Find("c99"), Counting(2, 3));
    EXPECT_EQ(Find("c100"), std::nullopt);
}

TEST_F(ArchiveTest, TruncatedOrHostileArchivesNeverReadOutsideTheFile) {
    const Bytes whole = arfpack::BuildArchive(
        {{"First", Counting(40), 0x21}, {"Second", Counting(30, 80), 0x42}}, kNameKey);
    // Every cut: not found, or an entry no longer than what the file holds.
    for (std::size_t size = 0; size < whole.size(); ++size) {
        CloseArchives();
        toolkit::WriteFileAtomically("Data/data.arf", Bytes(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(size)));
        platform::ForgetDirectoryListings();
        for (const char* name : {"First", "Second"}) {
            const auto found = Find(name);
            if (!found) continue;
            const Bytes full = std::string(name) == "First" ? Counting(40) : Counting(30, 80);
            ASSERT_LE(found->size(), full.size());
            EXPECT_EQ(*found, Bytes(full.begin(), full.begin() + static_cast<std::ptrdiff_t>(found->size())))
                << name << " in a file cut to " << size;
        }
    }
    // The whole file cut only in its last entry: that entry comes back short.
    CloseArchives();
    toolkit::WriteFileAtomically("Data/data.arf", Bytes(whole.begin(), whole.end() - 10));
    platform::ForgetDirectoryListings();
    EXPECT_EQ(Find("Second"), Counting(20, 80));

    // A header that claims 100000 names and a directory far past the end.
    Bytes hostile = {'A', 'R', 0, 0, 0xA0, 0x86, 0x01, 0x00, 0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0x7F, 4, 'A', 'B', 'C', 'D'};
    CloseArchives();
    toolkit::WriteFileAtomically("Data/data.arf", hostile);
    platform::ForgetDirectoryListings();
    EXPECT_EQ(Find("ABCD"), std::nullopt);
    // A directory record pointing far past the end gives an empty entry.
    Bytes far = arfpack::BuildArchive({{"Far", Counting(8), 0}}, 0);
    far[16 + 4 + 4 + 3] = 0x7F;  // data offset high byte
    CloseArchives();
    toolkit::WriteFileAtomically("Data/data.arf", far);
    platform::ForgetDirectoryListings();
    EXPECT_EQ(Find("Far"), Bytes{});
}

// An entry claiming more than any of the game's files (over 64 MB) is not read into
// memory, even when the file really is that long.
TEST_F(ArchiveTest, AnEntryBeyondAnyOfTheGamesIsNotRead) {
    Bytes archive = arfpack::BuildArchive({{"Big", Counting(8), 0}}, 0);
    const std::uint32_t directory = platform::ReadU32(archive.data() + 12);
    const std::uint32_t claimed = (64 << 20) + 1;
    for (int i = 0; i < 4; ++i) archive[directory + 8 + i] = static_cast<std::uint8_t>(claimed >> (8 * i));
    toolkit::WriteFileAtomically("Data/data.arf", archive);
    std::filesystem::resize_file("Data/data.arf", archive.size() + claimed);  // sparse: no disk taken
    platform::ForgetDirectoryListings();
    EXPECT_EQ(Find("Big"), std::nullopt);
}

}  // namespace
