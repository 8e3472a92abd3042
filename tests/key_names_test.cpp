// Key and button names as the controls page shows and stores them, and the window of
// typed characters in which the cheat words are found.

#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <string>

#include "engine/Input.h"

namespace {

// Checks how Input turns key and joystick button codes into text and back, and how it spots words
// in recent typing. One table of codes and names serves both directions: KeyName must give each
// listed name, and KeyCodeFromText must accept exactly those codes as hex text. Joystick buttons
// are numbered from 0 in code and from 1 on screen. Typed characters go through PushTypedChar into
// the global TypedChars, a window of fixed length, and MatchTypedWord compares a word with its end
// and resets the window on a match.
struct NamedKey {
    short code;
    const char* name;
};

// Some keys differ from a twin by 128: Enter is 28 and Num Enter 156, Left Ctrl is 29 and Right
// Ctrl 157. Gaps such as 70 are codes without a name, and the tests below rely on them being
// absent here.
const NamedKey kNamedKeys[] = {
    {2, "1"}, {3, "2"}, {4, "3"}, {5, "4"}, {6, "5"}, {7, "6"}, {8, "7"}, {9, "8"}, {10, "9"}, {11, "0"},
    {12, "-"}, {13, "="}, {14, "Backspace"}, {15, "Tab"},
    {16, "Q"}, {17, "W"}, {18, "E"}, {19, "R"}, {20, "T"}, {21, "Y"}, {22, "U"}, {23, "I"}, {24, "O"}, {25, "P"},
    {26, "["}, {27, "]"}, {28, "Enter"}, {29, "Left Ctrl"},
    {30, "A"}, {31, "S"}, {32, "D"}, {33, "F"}, {34, "G"}, {35, "H"}, {36, "J"}, {37, "K"}, {38, "L"},
    {39, ";"}, {40, "'"}, {41, "`"}, {42, "Left Shift"}, {43, "\\"},
    {44, "Z"}, {45, "X"}, {46, "C"}, {47, "V"}, {48, "B"}, {49, "N"}, {50, "M"},
    {51, ","}, {52, "."}, {53, "/"}, {54, "Right Shift"}, {55, "Num *"}, {56, "Left Alt"}, {57, "Space"},
    {58, "Caps Lock"}, {59, "F1"}, {60, "F2"}, {61, "F3"}, {62, "F4"}, {63, "F5"}, {64, "F6"}, {65, "F7"},
    {66, "F8"}, {67, "F9"}, {68, "F10"}, {69, "Num Lock"},
    {71, "Num 7"}, {72, "Num 8"}, {73, "Num 9"}, {74, "Num -"}, {75, "Num 4"}, {76, "Num 5"}, {77, "Num 6"},
    {78, "Num +"}, {79, "Num 1"}, {80, "Num 2"}, {81, "Num 3"}, {82, "Num 0"}, {83, "Num ."},
    {87, "F11"}, {88, "F12"}, {100, "F13"}, {101, "F14"}, {102, "F15"},
    {156, "Num Enter"}, {157, "Right Ctrl"}, {181, "Num /"}, {184, "Right Alt"},
    {199, "Home"}, {200, "Arrow Up"}, {201, "Page Up"}, {203, "Arrow Left"}, {205, "Arrow Right"},
    {207, "End"}, {208, "Arrow Down"}, {209, "Page Down"}, {210, "Ins"}, {211, "Delete"},
};

TEST(KeyNameTest, NamesEveryNamedKeyAndNoOther) {
    ASSERT_EQ(std::size(kNamedKeys), 100u);
    std::set<short> named;
    for (const auto& key : kNamedKeys) {
        const char* name = "unset";
        Input::KeyName(key.code, &name);
        EXPECT_STREQ(name, key.name) << "code " << key.code;
        named.insert(key.code);
    }
    // The range goes beyond one byte on both sides, so a code cut to its low byte would be caught:
    // 258 would become 2 and be named "1". Code -1 is skipped because it has a name of its own,
    // checked last.
    for (int code = -300; code < 700; ++code) {
        if (named.count(static_cast<short>(code)) != 0 || code == -1) continue;
        const char* name = "unset";
        Input::KeyName(static_cast<short>(code), &name);
        EXPECT_STREQ(name, "unset") << "code " << code;  // left as the caller set it
    }
    const char* none = "unset";
    Input::KeyName(-1, &none);
    EXPECT_STREQ(none, "None");
}

TEST(KeyCodeFromTextTest, TakesTheNamedKeysFromTheirHexText) {
    for (const auto& key : kNamedKeys) {
        char lower[8], upper[8];
        // The stored form is two hex digits and one space, so 28 becomes "1c " or "1C " and 2
        // becomes "02 ".
        std::snprintf(lower, sizeof lower, "%02x ", static_cast<unsigned>(key.code));
        std::snprintf(upper, sizeof upper, "%02X ", static_cast<unsigned>(key.code));
        for (const char* text : {lower, upper}) {
            short code = -7;
            EXPECT_EQ(Input::KeyCodeFromText(&code, text), 1) << text;
            EXPECT_EQ(code, key.code) << text;
        }
    }
}

TEST(KeyCodeFromTextTest, RejectsOtherTextsAndKeepsTheCode) {
    short code = 0;
    ASSERT_EQ(Input::KeyCodeFromText(&code, "1C "), 1);
    EXPECT_EQ(code, 28);
    // The first three and the last have wrong spacing around a good code. The hex values 46, 01,
    // 00, ff and d4 are well formed but stand for 70, 1, 0, 255 and 212, which have no name. In
    // every case the caller's code must survive.
    for (const char* text : {"1c", "1c  ", " 1c ", "46 ", "01 ", "00 ", "ff ", "d4 ", "", "zz ", "1c\t"}) {
        short kept = 123;
        EXPECT_EQ(Input::KeyCodeFromText(&kept, text), 0) << '"' << text << '"';
        EXPECT_EQ(kept, 123) << '"' << text << '"';
    }
    short kept = 123;
    EXPECT_EQ(Input::KeyCodeFromText(&kept, nullptr), 0);
    EXPECT_EQ(kept, 123);
}

TEST(JoyButtonNameTest, CountsButtonsFromOne) {
    char buffer[kJoyButtonNameSize];
    EXPECT_STREQ(Input::JoyButtonName(-1, buffer), "None");
    EXPECT_STREQ(Input::JoyButtonName(0, buffer), "Button 1");
    EXPECT_STREQ(Input::JoyButtonName(31, buffer), "Button 32");
    // 32767 is the largest short, so the added one must be computed in a wider type or the number
    // would turn negative.
    EXPECT_STREQ(Input::JoyButtonName(32767, buffer), "Button 32768");
    // Five characters hold four letters and the terminating zero.
    char small[5];
    EXPECT_STREQ(Input::JoyButtonName(9, small), "Butt");  // cut to the buffer
}

TEST(JoyButtonNameTest, ButtonFromTextTruncatesTheNumber) {
    struct Case {
        const char* text;
        short button;
    } cases[] = {
        {"00 ", 0}, {"05 ", 5}, {"31 ", 31}, {"-1", -1}, {"2.9", 2}, {"abc", 0}, {"", 0},
        {"65536", 0}, {"65537", 1}, {"1e300", -1},
    };
    for (const auto& c : cases) {
        short button = 99;
        EXPECT_EQ(Input::JoyButtonFromText(&button, c.text), 1) << c.text;
        EXPECT_EQ(button, c.button) << c.text;
    }
}

class TypedCharsTest : public ::testing::Test {
protected:
    // TypedChars outlives each test's Input, so it is refilled here to keep one test's typing out
    // of the next.
    void SetUp() override { TypedChars.assign(kTypedCharsLength, '0'); }
    void Type(const std::string& text) {
        for (char c : text) input.PushTypedChar(c);
    }
    Input input;
};

TEST_F(TypedCharsTest, KeepsTheLastThirtyCharacters) {
    EXPECT_EQ(TypedChars, std::string(30, '0'));
    Type("ABC");
    EXPECT_EQ(TypedChars, std::string(27, '0') + "ABC");
    // These 36 characters overfill the window of 30, pushing out the earlier ABC and their own
    // first six, 0 to 5.
    Type("0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    EXPECT_EQ(TypedChars, "6789ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    EXPECT_EQ(TypedChars.size(), 30u);
}

TEST_F(TypedCharsTest, AWordFiresOnceEachTimeItIsTyped) {
    // The leading XX shows that whatever precedes the word does not matter. A match then resets
    // the whole window, not just the word's own letters.
    Type("XXTUMBRILOX");
    EXPECT_EQ(input.MatchTypedWord("TUMBRILOX"), 1);
    EXPECT_EQ(TypedChars, std::string(30, '0'));
    EXPECT_EQ(input.MatchTypedWord("TUMBRILOX"), 0);  // used up
    Type("TUMBRILOX");
    EXPECT_EQ(input.MatchTypedWord("TUMBRILOX"), 1);
}

TEST_F(TypedCharsTest, OnlyTheExactEndMatches) {
    // Three near misses: a letter inside the word, a letter after it, and the wrong case. A failed
    // match leaves the window as it was, which is why the lower-case word can still be found
    // afterwards.
    Type("TUMBRXILOX");
    EXPECT_EQ(input.MatchTypedWord("TUMBRILOX"), 0);
    Type("TUMBRILOXA");
    EXPECT_EQ(input.MatchTypedWord("TUMBRILOX"), 0);
    Type("tumbrilox");
    EXPECT_EQ(input.MatchTypedWord("TUMBRILOX"), 0);
    const std::string before = TypedChars;
    EXPECT_EQ(input.MatchTypedWord("tumbrilox"), 1);
    EXPECT_NE(TypedChars, before);
}

TEST_F(TypedCharsTest, AMatchedWordLendsNoCharactersToTheNext) {
    Type("ABAB");
    EXPECT_EQ(input.MatchTypedWord("ABAB"), 1);
    // Without the reset the window would now end in ABABAB, and its last four characters would
    // match again after only two new ones.
    Type("AB");
    EXPECT_EQ(input.MatchTypedWord("ABAB"), 0);
}

TEST_F(TypedCharsTest, WordsUpToTheWindowsLength) {
    const std::string thirty = "ABCDEFGHIJKLMNOPQRSTUVWXYZ1234";
    Type(thirty);
    // A word longer than the window has to be refused by its length, since comparing from the end
    // would start one character before the window.
    EXPECT_EQ(input.MatchTypedWord("0" + thirty), 0);  // 31 characters never match
    EXPECT_EQ(input.MatchTypedWord(thirty), 1);
}

}  // namespace
