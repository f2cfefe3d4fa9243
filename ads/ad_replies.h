// How the game reads the ad service's text replies.
#pragma once
#include <string_view>

namespace ads {

// An ad is ready exactly when the reply is the three characters "YES".
bool isYesReply(std::string_view reply);

// Reads the banner height as a formatted stream read of an int does: leading
// white space skipped, an optional sign, then decimal digits; anything after
// the digits is ignored. Beyond the 32-bit range the value clamps to the
// nearest limit; text with no number gives 0.
int parseBannerHeight(std::string_view reply);

}  // namespace ads
