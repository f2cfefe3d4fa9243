// A decimal number read by std::from_chars's rules for double (no leading
// blank or '+', the longest decimal number with its exponent, or inf and
// nan; the value left alone when there is none or it is too large), for a
// C++ library that reads only whole numbers. Tested against the desktop's.
#pragma once
#include <cctype>
#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <string>

inline std::from_chars_result decimalFromChars(const char* first, const char* last, double& value) {
    if (first == last || *first == '+' || std::isspace(static_cast<unsigned char>(*first)))
        return {first, std::errc::invalid_argument};
    // strtod wants the text ended by a zero, and reads hexadecimal, where from_chars stops after the 0.
    std::string text(first, last);
    const size_t sign = text[0] == '-' ? 1 : 0;
    if (text.size() > sign + 1 && text[sign] == '0' && (text[sign + 1] == 'x' || text[sign + 1] == 'X'))
        text.resize(sign + 1);
    const int saved = errno;
    errno = 0;
    char* end = nullptr;
    const double read = std::strtod(text.c_str(), &end);
    const bool outOfRange = errno == ERANGE;
    errno = saved;
    if (end == text.c_str()) return {first, std::errc::invalid_argument};
    const char* stop = first + (end - text.c_str());
    if (outOfRange) return {stop, std::errc::result_out_of_range};
    value = read;
    return {stop, std::errc()};
}
