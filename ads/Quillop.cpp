/*
 * Turns the game's ad requests into static Java calls made by name through the bridge held in one
 * shared Wiring object. Show and hide requests go through callVoid; queries go through callString,
 * and ads::isYesReply or ads::parseBannerHeight then decodes the text. Rewarded-video events
 * travel the other way: Java calls the exported functions at the end, which pass them to the
 * single listener in quillopRewardListener.
 */
#include "ads/Quillop.h"

#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "ads/ad_replies.h"
#include "ads/icon_rect.h"
#include "ads/quillop_entry_points.h"
#include "engine/trace.h"

QuillopRewardListener* quillopRewardListener = nullptr;

namespace {

constexpr const char* kAdService = "com/sdk/quillop/QuillopVantor";
constexpr const char* kVoid = "()V";
constexpr const char* kString = "()Ljava/lang/String;";

struct Wiring {
    ads::JavaBridge* bridge = nullptr;
    std::function<ads::ScreenMetrics()> metrics;
};

Wiring& wiring() {
    // Built on the first call, so the setters work however early they run, even before this file's
    // own globals would have been initialised.
    static Wiring w;
    return w;
}

// Every Java method that was really called shows up in the run trace.
void traceCall(const char* method, std::span<const int> args) {
    nlohmann::ordered_json event = {{"ev", "ad"}, {"java", method}};
    // The key is left out for calls without arguments; showRectangleBanner(POPUP) records
    // "args":[1].
    if (!args.empty()) event["args"] = nlohmann::ordered_json(std::vector<int>(args.begin(), args.end()));
    engine::Trace::emit(std::move(event));
}

void callVoid(const char* method, const char* signature, std::span<const int> args = {}) {
    ads::JavaBridge* bridge = wiring().bridge;
    // The trace is written only after the bridge reports the method was found, so a missing
    // bridge, class or method leaves no event.
    if (bridge && bridge->callStaticVoid(kAdService, method, signature, args)) traceCall(method, args);
}

std::optional<std::string> callString(const char* method) {
    ads::JavaBridge* bridge = wiring().bridge;
    if (!bridge) return std::nullopt;
    // No value means nothing was called. Empty text still counts as a call and is traced, because
    // the bridge returns it for a null Java String.
    std::optional<std::string> reply = bridge->callStaticString(kAdService, method, kString);
    if (reply) traceCall(method, {});
    return reply;
}

}  // namespace

void Quillop::setBridge(ads::JavaBridge* bridge) { wiring().bridge = bridge; }

void Quillop::setScreenMetrics(std::function<ads::ScreenMetrics()> metrics) { wiring().metrics = std::move(metrics); }

bool Quillop::isIconADLoaded() { return ads::isYesReply(callString("isIconLoaded").value_or("")); }

bool Quillop::isOverlayADLoaded() { return ads::isYesReply(callString("isAlertLoaded").value_or("")); }

void Quillop::ShowOverlayAD() { callVoid("ShowAlertAD", kVoid); }

void Quillop::showMoreApps() { callVoid("moreApps", kVoid); }

void Quillop::showRewardAds() { callVoid("RewardVideoAD", kVoid); }

void Quillop::showBannerAdsTop() { callVoid("bannerAdTop", kVoid); }

void Quillop::showBannerAdsBottom() { callVoid("bannerAdBottom", kVoid); }

void Quillop::hideBannerAds() { callVoid("hideBanner", kVoid); }

int Quillop::getBannerHeight() { return ads::parseBannerHeight(callString("bannerHeight").value_or("")); }

void Quillop::showInterstitialAds() { callVoid("interstitialAd", kVoid); }

void Quillop::showRectangleBanner(rectangleBannerPostion position) {
    // The span passed on only points at its numbers, so they need a named array that lives until
    // the call returns. The number of ints must match the signature, here one for "(I)V".
    const std::array<int, 1> args = {int(position)};
    callVoid("showRectangleBanner", "(I)V", args);
}

void Quillop::hideRectangleBanner() { callVoid("rectangleBannerHide", kVoid); }

void Quillop::showIconAd(float x, float y, float width, float height) {
    // Without a metrics callback both scales are 0, so any ordinary rectangle comes out as 0, 0,
    // 0, 0.
    const ads::ScreenMetrics screen = wiring().metrics ? wiring().metrics() : ads::ScreenMetrics{};
    const ads::PixelRect rect = ads::iconPixelRect(x, y, width, height, screen);
    // With a 2048 × 1536 frame, a 1024 × 768 design and scales of 2, a 100 × 100 icon centred at
    // (512, 384) gives 924, 668, 200, 200. hideIconAd on that screen gives 0, 1536, 0, 0, so only
    // the size is sure to be zero.
    const std::array<int, 4> args = {rect.left, rect.top, rect.width, rect.height};
    callVoid("showIconAd", "(IIII)V", args);
}

// Placed like any icon, only zero-sized.
void Quillop::hideIconAd() { showIconAd(0, 0, 0, 0); }

// There is one slot: a new listener replaces the earlier one. Only the pointer is kept, so a
// listener has to be removed before it is destroyed.
void Quillop::setQuillopRewardListener(QuillopRewardListener* listener) { quillopRewardListener = listener; }

void Quillop::removeQuillopRewardListener() { quillopRewardListener = nullptr; }

// The entry points live here rather than in a file of their own: nothing in
// the game calls them, so a file holding only them would be left out when
// the static library is linked into the app's shared library.
extern "C" {

JNIEXPORT void JNICALL Java_com_sdk_quillop_QuillopRewardedAdmob_QuillopOnRewardADLoaded(JNIEnv*, jobject) {
    // The pointer is copied once, so the null test and the call use the same value. With no
    // listener the event is dropped, not kept for a later one.
    if (QuillopRewardListener* listener = quillopRewardListener) listener->onRewardAdLoaded();
}

JNIEXPORT void JNICALL Java_com_sdk_quillop_QuillopRewardedAdmob_QuillopOnRewardAdFailedToLoad(JNIEnv*, jobject) {
    if (QuillopRewardListener* listener = quillopRewardListener) listener->onRewardAdFailedToLoad();
}

JNIEXPORT void JNICALL Java_com_sdk_quillop_QuillopRewardedAdmob_QuillopOnUserEarnedReward(JNIEnv*, jobject) {
    if (QuillopRewardListener* listener = quillopRewardListener) listener->onUserEarnedReward();
}

}  // extern "C"
