// The game's one door to the host app's ad and cross-promotion service.
// Every operation calls one public static method of the Java class
// "com/sdk/quillop/QuillopVantor" through the active Java bridge. None of
// them waits for an ad or reports whether one appeared: the game never
// depends on that. Called from the main thread only.
#pragma once
#include <functional>

#include "ads/java_bridge.h"
#include "ads/screen_metrics.h"

// Receives rewarded-video events from the Java side. The bridge never owns
// or deletes a listener, so the destructor is not virtual; it is protected
// so nobody deletes a listener through this type either.
class QuillopRewardListener {
public:
    virtual void onRewardAdLoaded() = 0;
    virtual void onRewardAdFailedToLoad() = 0;
    virtual void onUserEarnedReward() = 0;

protected:
    ~QuillopRewardListener() = default;
};

// The registered listener, or null. Read by the native entry points
// (ads/quillop_entry_points.h) on whatever thread Java calls them from.
extern QuillopRewardListener* quillopRewardListener;

class Quillop {
public:
    // Where the rectangle banner goes; the value goes to Java unchanged and
    // its meaning belongs to the ad service. The game only uses 1.
    enum rectangleBannerPostion : int {
        POPUP = 1,  // under the leave-level popup
    };

    Quillop() = delete;

    // Wiring, done once at start. With no bridge every call does nothing,
    // the queries answer false and the banner height is 0. The bridge is not
    // owned and must outlive its use.
    static void setBridge(ads::JavaBridge* bridge);
    // The screen the icon ad is placed on, asked afresh for each placement.
    // Without it the screen reads as all zeros.
    static void setScreenMetrics(std::function<ads::ScreenMetrics()> metrics);

    static bool isIconADLoaded();
    static bool isOverlayADLoaded();
    static void ShowOverlayAD();
    static void showMoreApps();
    static void showRewardAds();
    static void showBannerAdsTop();
    static void showBannerAdsBottom();
    static void hideBannerAds();
    // The top banner's height in screen pixels; 0 while no banner is there.
    static int getBannerHeight();
    static void showInterstitialAds();
    static void showRectangleBanner(rectangleBannerPostion position);
    static void hideRectangleBanner();
    // (x, y) is the centre of the icon rectangle, all four in design units.
    static void showIconAd(float x, float y, float width, float height);
    // Sends a zero-sized rectangle, which the ad service reads as "hide".
    static void hideIconAd();

    static void setQuillopRewardListener(QuillopRewardListener* listener);
    static void removeQuillopRewardListener();
};
