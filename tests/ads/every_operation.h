// Every show, hide and request operation of the ad bridge, in the order of
// its table: the ones that send something to the ad service and read nothing back.
#pragma once
#include "ads/Quillop.h"

namespace ads_test {

// The operations without the icon ad.
inline void callEveryPlainOperation() {
    Quillop::ShowOverlayAD();
    Quillop::showMoreApps();
    Quillop::showRewardAds();
    Quillop::showBannerAdsTop();
    Quillop::showBannerAdsBottom();
    Quillop::hideBannerAds();
    Quillop::showInterstitialAds();
    Quillop::showRectangleBanner(Quillop::POPUP);
    Quillop::hideRectangleBanner();
}

inline void callEveryOperation() {
    callEveryPlainOperation();
    Quillop::showIconAd(100, 100, 90, 80);
    Quillop::hideIconAd();
}

}  // namespace ads_test
