// Number texts read and written the same way in every locale.

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>

#include "platform/numbers.h"

namespace {

// The table holds a leading number followed by junk, text with no number, and out-of-range
// exponents. The words inf and nan and the hex text 0x10 read as 0, where a C99 strtod would
// accept them.
TEST(NumbersTest, ReadsLikeAtof) {
    struct Case {
        const char* text;
        double value;
    } cases[] = {
        {"0.5", 0.5},   {"2.5abc", 2.5}, {"abc", 0.0},    {"  -1", -1.0}, {"+3", 3.0},
        {".25", 0.25},  {"1e2", 100.0},  {"-0.1x", -0.1}, {"", 0.0},      {"inf", 0.0},
        {"nan", 0.0},   {"0x10", 0.0},   {"4294967295", 4294967295.0},    {"1e999", HUGE_VAL},
        {"1e-999", 0.0}, {".", 0.0},     {"-", 0.0},
    };
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(platform::AsciiToDouble(c.text), c.value) << c.text;
    EXPECT_EQ(platform::AsciiToDouble(nullptr), 0.0);
}

TEST(NumbersTest, IgnoresTheLocale) {
    // A comma-decimal locale may be missing on the machine; the reader must not care.
    std::setlocale(LC_NUMERIC, "de_DE.UTF-8");
    EXPECT_DOUBLE_EQ(platform::AsciiToDouble("0.5"), 0.5);
    EXPECT_EQ(platform::FormatSignificant(59.94, 4), "59.94");
    // The C locale belongs to the whole process, so it is put back for the tests that run after
    // this one.
    std::setlocale(LC_NUMERIC, "C");
}

// A whole number keeps its bare point, and 123456 with 4 digits switches to an exponent written
// with three digits.
TEST(NumbersTest, FormatsLikeGcvt) {
    EXPECT_EQ(platform::FormatSignificant(60.0, 4), "60.");
    EXPECT_EQ(platform::FormatSignificant(0.0, 4), "0.");
    EXPECT_EQ(platform::FormatSignificant(59.94, 4), "59.94");
    EXPECT_EQ(platform::FormatSignificant(123.456, 4), "123.5");
    EXPECT_EQ(platform::FormatSignificant(123456.0, 4), "1.235e+005");
}

}  // namespace
