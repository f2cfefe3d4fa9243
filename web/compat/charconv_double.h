// Emscripten 3.1.6's C++ library has std::from_chars for whole numbers only,
// and the game reads decimal numbers with it too. The page's build includes
// this ahead of every file to fill in the double case.
#pragma once
#include "web/compat/decimal_from_chars.h"

namespace std {

inline from_chars_result from_chars(const char* first, const char* last, double& value,
                                    chars_format = chars_format::general) {
    return decimalFromChars(first, last, value);
}

}  // namespace std
