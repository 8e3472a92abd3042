#include "platform/numbers.h"

#include <charconv>
#include <cstring>
#include <limits>

namespace platform {

double AsciiToDouble(const char* text) {
    if (text == nullptr) return 0.0;
    const char* p = text;
    while (*p == ' ' || *p == '\t' || *p == '\n' || *p == '\r' || *p == '\v' || *p == '\f') ++p;
    bool negative = false;
    if (*p == '+' || *p == '-') negative = *p++ == '-';
    // from_chars would also take "inf" and "nan": insist on a digit or a point first.
    if (!((*p >= '0' && *p <= '9') || (*p == '.' && p[1] >= '0' && p[1] <= '9'))) return 0.0;
    double value = 0.0;
    const char* end = p + std::strlen(p);
    auto result = std::from_chars(p, end, value, std::chars_format::general);
    if (result.ec == std::errc::result_out_of_range) {
        // atof's answer for out-of-range text: zero for a tiny value, infinity for a huge one.
        const char* exponent = std::strpbrk(p, "eE");
        const bool tiny = exponent != nullptr && exponent[1] == '-';
        value = tiny ? 0.0 : std::numeric_limits<double>::infinity();
    }
    return negative ? -value : value;
}

std::string FormatSignificant(double value, int digits) {
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, digits);
    std::string text(buffer, result.ptr);
    const size_t e = text.find('e');
    if (e != std::string::npos) {
        // Three exponent digits, as the Windows runtime writes them.
        const char sign = text[e + 1];
        const std::string exponent = text.substr(e + 2);
        return text.substr(0, e) + "e" + sign + std::string(exponent.size() < 3 ? 3 - exponent.size() : 0, '0') +
               exponent;
    }
    if (text.find('.') == std::string::npos && text.find_first_of("0123456789") != std::string::npos) text += '.';
    return text;
}

}  // namespace platform
