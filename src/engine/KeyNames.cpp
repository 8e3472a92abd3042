// The names of key codes and controller buttons that the controls page shows, and the
// texts from which it takes them back.

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <string_view>

#include "engine/Input.h"
#include "platform/numbers.h"
#include "platform/text.h"

namespace {

// One pairing of a key code with its text. The table is searched from the top and the first
// matching code wins, so a code should have one row only; gaps such as 70 or 84 to 86 simply have
// no row.
struct KeyNameRow {
    short code;
    const char* name;
};

// Every key with a name; letters and signs name the US layout's printed character.
constexpr KeyNameRow kKeyNames[] = {
    {2, "1"},           {3, "2"},           {4, "3"},          {5, "4"},
    {6, "5"},           {7, "6"},           {8, "7"},          {9, "8"},
    {10, "9"},          {11, "0"},          {12, "-"},         {13, "="},
    {14, "Backspace"},  {15, "Tab"},        {16, "Q"},         {17, "W"},
    {18, "E"},          {19, "R"},          {20, "T"},         {21, "Y"},
    {22, "U"},          {23, "I"},          {24, "O"},         {25, "P"},
    {26, "["},          {27, "]"},          {28, "Enter"},     {29, "Left Ctrl"},
    {30, "A"},          {31, "S"},          {32, "D"},         {33, "F"},
    {34, "G"},          {35, "H"},          {36, "J"},         {37, "K"},
    {38, "L"},          {39, ";"},          {40, "'"},         {41, "`"},
    {42, "Left Shift"}, {43, "\\"},         {44, "Z"},         {45, "X"},
    {46, "C"},          {47, "V"},          {48, "B"},         {49, "N"},
    {50, "M"},          {51, ","},          {52, "."},         {53, "/"},
    {54, "Right Shift"}, {55, "Num *"},     {56, "Left Alt"},  {57, "Space"},
    {58, "Caps Lock"},  {59, "F1"},         {60, "F2"},        {61, "F3"},
    {62, "F4"},         {63, "F5"},         {64, "F6"},        {65, "F7"},
    {66, "F8"},         {67, "F9"},         {68, "F10"},       {69, "Num Lock"},
    {71, "Num 7"},      {72, "Num 8"},      {73, "Num 9"},     {74, "Num -"},
    {75, "Num 4"},      {76, "Num 5"},      {77, "Num 6"},     {78, "Num +"},
    {79, "Num 1"},      {80, "Num 2"},      {81, "Num 3"},     {82, "Num 0"},
    {83, "Num ."},      {87, "F11"},        {88, "F12"},       {100, "F13"},
    {101, "F14"},       {102, "F15"},       {156, "Num Enter"}, {157, "Right Ctrl"},
    {181, "Num /"},     {184, "Right Alt"}, {199, "Home"},     {200, "Arrow Up"},
    {201, "Page Up"},   {203, "Arrow Left"}, {205, "Arrow Right"}, {207, "End"},
    {208, "Arrow Down"}, {209, "Page Down"}, {210, "Ins"},     {211, "Delete"},
};

}  // namespace

// Sets *name to a string literal, which the caller must not free or change. The table is searched
// only after kNoKey has been handled, and a code without a row leaves *name as the caller set it.
void Input::KeyName(short code, const char** name) {
    if (code == kNoKey) {
        *name = "None";
        return;
    }
    for (const auto& row : kKeyNames)
        if (row.code == code) {
            *name = row.name;
            return;
        }
}

// Compares the text with the code of each row written in hexadecimal, not with the row's name: 30
// becomes "1e " and 2 becomes "02 ", both with the closing space. Returns 1 on a match; on 0, null
// text included, *code is untouched.
int Input::KeyCodeFromText(short* code, const char* text) {
    if (text == nullptr) return 0;
    for (const auto& row : kKeyNames) {
        // The largest code in the table, 211, prints as "d3 ", so three characters and the
        // terminator fit; a wider format needs this size checked again.
        char expected[8];
        std::snprintf(expected, sizeof expected, "%02x ", static_cast<unsigned>(row.code));
        if (platform::EqualsNoCase(text, expected)) {
            *code = row.code;
            return 1;
        }
    }
    return 0;
}

// Buttons count from 0 but are shown from 1, so button 0 reads "Button 1". The result points into
// the caller's buffer, except for kNoKey and an empty buffer, which give literals; it is valid
// only as long as that buffer is, and a short buffer cuts the text.
const char* Input::JoyButtonName(short button, std::span<char> buffer) {
    if (button == kNoKey) return "None";
    if (buffer.empty()) return "";
    std::snprintf(buffer.data(), buffer.size(), "Button %d", button + 1);
    return buffer.data();
}

// Returns 1 for whatever text it gets and always writes *button; null text gives 0.
int Input::JoyButtonFromText(short* button, const char* text) {
    double value = text != nullptr ? platform::AsciiToDouble(text) : 0.0;
    // Truncated like a 32-bit conversion, then cut to 16 bits; a number too large for
    // 32 bits must not make the conversion itself undefined.
    if (!std::isfinite(value)) value = 0.0;
    // With the range limited first, the int cast is defined for huge input. The short cast then
    // keeps the low 16 bits: 3.9 gives 3, 70000 gives 4464, and 1e10 is limited to 2147483647,
    // which ends as -1.
    value = std::clamp(value, static_cast<double>(std::numeric_limits<int>::min()),
                       static_cast<double>(std::numeric_limits<int>::max()));
    *button = static_cast<short>(static_cast<int>(value));
    return 1;
}
