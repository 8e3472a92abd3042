#pragma once
// Number texts read and written the same way whatever the user's locale says
// ("0.5" is a half everywhere; the program never calls setlocale).

#include <string>

namespace platform {

// Like the C runtime's atof: leading blanks, an optional sign, digits with an optional
// point and exponent; the longest such prefix counts, and text without one is 0.0.
// Hexadecimal, "inf" and "nan" are not numbers here.
double AsciiToDouble(const char* text);

// `value` with `digits` significant digits in the style of the Windows runtime's _gcvt:
// "60." for a whole number, "59.94", "1.235e+003" for large values.
std::string FormatSignificant(double value, int digits);

}  // namespace platform
