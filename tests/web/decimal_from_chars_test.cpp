// The page's reading of decimal numbers agrees with the desktop's std::from_chars.
#include <charconv>
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "web/compat/decimal_from_chars.h"

TEST(DecimalFromChars, ReadsAsTheDesktopsFromChars) {
    // The cases mix plain numbers with text that ends a number early, text that holds none, the
    // special words, a hexadecimal form and one value too large for a double.
    const char* cases[] = {"0",       "12",     "-3.25",   "1e3",   "2.5E-2", ".5",     "5.",   "1.5x",
                           "12 34",   "-",      "",        "+1",    " 1",     "e5",     "1e",   "1e+",
                           "inf",     "-inf",   "nan",     "0x1p3", "-0x10",  "1e400",  "abc",  "00012.50",
                           "1.0e+02", "7,5"};
    for (const std::string text : cases) {
        // Both start from the same number, which no case spells. std::from_chars leaves its output
        // alone on failure, so for "abc" theirs stays -7 and mine has to as well.
        double mine = -7, theirs = -7;
        const auto a = decimalFromChars(text.data(), text.data() + text.size(), mine);
        const auto b = std::from_chars(text.data(), text.data() + text.size(), theirs);
        EXPECT_EQ(a.ec, b.ec) << "'" << text << "'";
        // Compares how far each one read: "1.5x" ends at 3 and "1e" at 1, before the unfinished
        // exponent.
        EXPECT_EQ(a.ptr - text.data(), b.ptr - text.data()) << "'" << text << "'";
        // A NaN is unequal even to itself, so EXPECT_EQ would fail on two of them.
        if (std::isnan(theirs)) EXPECT_TRUE(std::isnan(mine)) << "'" << text << "'";
        else EXPECT_EQ(mine, theirs) << "'" << text << "'";
    }
}
