package com.sdk.quillop;

import java.util.ArrayList;
import java.util.List;

// A stand-in for the host app's ad service, for the JNI tests of the game
// library: it has the thirteen static methods the game calls, writes down
// every call with its arguments and answers the queries with set replies.
public final class QuillopVantor {
    private static final List<String> calls = new ArrayList<>();
    private static String iconReply = "";
    private static String alertReply = "";
    private static String bannerReply = "";
    private static boolean throwing = false;

    private QuillopVantor() {}

    // ---- what the tests use ----

    // The calls since the last take, as "name(arg,arg);name();...".
    public static synchronized String takeCalls() {
        String joined = String.join(";", calls);
        calls.clear();
        return joined;
    }

    // Replies may be null: the game must read a null String as empty text.
    public static synchronized void setIconReply(String reply) { iconReply = reply; }
    public static synchronized void setAlertReply(String reply) { alertReply = reply; }
    public static synchronized void setBannerReply(String reply) { bannerReply = reply; }
    // While set, every ad service method throws once it has been recorded.
    public static synchronized void setThrowing(boolean on) { throwing = on; }

    // ---- the ad service ----

    public static synchronized String isIconLoaded() { record("isIconLoaded"); return iconReply; }
    public static synchronized void ShowAlertAD() { record("ShowAlertAD"); }
    public static synchronized String isAlertLoaded() { record("isAlertLoaded"); return alertReply; }
    public static synchronized void moreApps() { record("moreApps"); }
    public static synchronized void RewardVideoAD() { record("RewardVideoAD"); }
    public static synchronized void bannerAdTop() { record("bannerAdTop"); }
    public static synchronized String bannerHeight() { record("bannerHeight"); return bannerReply; }
    public static synchronized void bannerAdBottom() { record("bannerAdBottom"); }
    public static synchronized void hideBanner() { record("hideBanner"); }
    public static synchronized void interstitialAd() { record("interstitialAd"); }
    public static synchronized void showRectangleBanner(int position) { record("showRectangleBanner", position); }
    public static synchronized void rectangleBannerHide() { record("rectangleBannerHide"); }
    public static synchronized void showIconAd(int left, int top, int width, int height) {
        record("showIconAd", left, top, width, height);
    }

    private static void record(String name, int... args) {
        StringBuilder call = new StringBuilder(name).append('(');
        for (int i = 0; i < args.length; ++i) {
            if (i > 0) call.append(',');
            call.append(args[i]);
        }
        calls.add(call.append(')').toString());
        if (throwing) throw new IllegalStateException(name + " failed");
    }
}
