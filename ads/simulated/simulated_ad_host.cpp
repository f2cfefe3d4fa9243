/*
 * Answers bridge calls from a fixed method table and a parsed ad list, with no Java involved. A
 * void call only checks that its class, name and signature are known; a string query reads the ad
 * list, and for the banner height the clock too. Anything unknown is reported as not found.
 */
#include "ads/simulated/simulated_ad_host.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

namespace ads {
namespace {

constexpr std::string_view kAdService = "com/sdk/quillop/QuillopVantor";

struct JavaMethod {
    std::string_view name, signature;
};

// Name and signature must match as a pair. A void method newly called from Quillop needs a row
// here, or the call returns false and stays out of the trace.
constexpr std::array<JavaMethod, 10> kVoidMethods = {{
    {"ShowAlertAD", "()V"},
    {"moreApps", "()V"},
    {"RewardVideoAD", "()V"},
    {"bannerAdTop", "()V"},
    {"bannerAdBottom", "()V"},
    {"hideBanner", "()V"},
    {"interstitialAd", "()V"},
    {"showRectangleBanner", "(I)V"},
    {"rectangleBannerHide", "()V"},
    {"showIconAd", "(IIII)V"},
}};

constexpr std::string_view kStringSignature = "()Ljava/lang/String;";

const char* yesOrNo(bool loaded) { return loaded ? "YES" : "NO"; }

}  // namespace

SimulatedAdHost::SimulatedAdHost(SimulatedAdList ads, std::function<double()> clock)
    : ads_(std::move(ads)), clock_(std::move(clock)) {}

bool SimulatedAdHost::callStaticVoid(const char* className, const char* method, const char* signature,
                                     std::span<const int>) {
    // One side is a string_view, so this compares characters, not pointers.
    if (className != kAdService) return false;
    return std::any_of(kVoidMethods.begin(), kVoidMethods.end(), [&](const JavaMethod& m) {
        return m.name == method && m.signature == signature;
    });
}

std::optional<std::string> SimulatedAdHost::callStaticString(const char* className, const char* method,
                                                             const char* signature) {
    if (className != kAdService || signature != kStringSignature) return std::nullopt;
    const std::string_view name = method;
    if (name == "isIconLoaded") return yesOrNo(ads_.icon);
    if (name == "isAlertLoaded") return yesOrNo(ads_.overlay);
    if (name == "bannerHeight") {
        // The clock is asked only when the list has a banner. With banner=50@2 the reply is "0" at
        // 1.9 seconds and "50" from 2.0 on.
        const bool arrived = ads_.banner && clock_() >= ads_.banner->fromSeconds;
        return std::to_string(arrived ? ads_.banner->height : 0);
    }
    return std::nullopt;
}

}  // namespace ads
