package com.sdk.quillop;

// The rewarded-video side of the ad service as the JNI tests drive it: the
// three native methods the game library implements, and Java callers for
// them, as the real service calls them from its ad callbacks.
public final class QuillopRewardedAdmob {
    private QuillopRewardedAdmob() {}

    public static native void QuillopOnRewardADLoaded();
    public static native void QuillopOnRewardAdFailedToLoad();
    public static native void QuillopOnUserEarnedReward();

    public static void deliverRewardAdLoaded() { QuillopOnRewardADLoaded(); }
    public static void deliverRewardAdFailedToLoad() { QuillopOnRewardAdFailedToLoad(); }
    public static void deliverUserEarnedReward() { QuillopOnUserEarnedReward(); }
}
