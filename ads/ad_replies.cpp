#include "ads/ad_replies.h"

#include <cstdint>
#include <limits>

namespace ads {
namespace {

// The classic locale's white space, which is what a stream skips.
bool isStreamSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

bool isYesReply(std::string_view reply) { return reply == "YES"; }

int parseBannerHeight(std::string_view reply) {
    std::size_t i = 0;
    while (i < reply.size() && isStreamSpace(reply[i])) ++i;
    bool negative = false;
    if (i < reply.size() && (reply[i] == '+' || reply[i] == '-')) {
        negative = reply[i] == '-';
        ++i;
    }
    if (i >= reply.size() || !isDigit(reply[i])) return 0;

    // Accumulate the magnitude, stopping once it is past any int so long
    // digit runs cannot overflow.
    constexpr std::int64_t beyondInt = std::int64_t(std::numeric_limits<int>::max()) + 2;
    std::int64_t magnitude = 0;
    for (; i < reply.size() && isDigit(reply[i]); ++i) {
        if (magnitude < beyondInt) magnitude = magnitude * 10 + (reply[i] - '0');
    }
    const std::int64_t value = negative ? -magnitude : magnitude;
    if (value > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (value < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return int(value);
}

}  // namespace ads
