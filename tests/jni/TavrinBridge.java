package com.tavrin.bridge;

import com.velmora.Interop;
import java.lang.ref.WeakReference;
import java.util.ArrayList;
import java.util.List;
import java.util.StringJoiner;
import org.json.JSONObject;

/** An ad library for the tests. It notes each call with its arguments, and answers from threads of its own. */
public final class TavrinBridge {
    public interface LoadListener {
        void onSuccess();
        void onError(String code, String message);
    }

    public interface AutoAdListener {
        void onError(String code, String message);
        void onAdShow();
        void onAdClose();
        void onAdClick();
    }

    public interface RewardVideoAutoAdListener extends AutoAdListener {
        void onRewardVerify(boolean rewardVerify, int rewardAmount, String rewardName, int code, String msg);
    }

    public interface InterstitialAutoAdListener extends AutoAdListener {}
    public interface BannerAutoAdListener extends AutoAdListener {}
    public interface SplashAutoAdListener extends AutoAdListener {}

    private static final List<WeakReference<Object>> received = new ArrayList<>();
    private static String lastCall = "";
    private static String failure;

    private TavrinBridge() {}

    public static void initializeAsyncWithTimeouts(String appId, String channel, String subChannel, boolean enableLog,
            String mediaName, String mediaKey, String tapClientId, String configJson, boolean shakeEnabled,
            int initTimeoutMs, int configTimeoutMs, int biddingTimeoutMs, int waterfallTimeoutMs,
            int adNetworkTimeoutMs, LoadListener listener) {
        note(appId, channel, subChannel, enableLog, mediaName, mediaKey, tapClientId, configJson, shakeEnabled,
                initTimeoutMs, configTimeoutMs, biddingTimeoutMs, waterfallTimeoutMs, adNetworkTimeoutMs);
        onOwnThread(listener, listener::onSuccess);
    }

    public static String loadRewardVideoAd(JSONObject request, LoadListener listener) {
        return load("video", request, listener);
    }

    public static String loadInterstitialAd(JSONObject request, LoadListener listener) {
        return load("interstitial", request, listener);
    }

    public static String loadBannerAd(JSONObject request, LoadListener listener) {
        return load("banner", request, listener);
    }

    /** Answers from within the call. */
    public static String loadSplashAd(JSONObject request, LoadListener listener) {
        note(request);
        listener.onSuccess();
        return "splash";
    }

    public static boolean showAd(String handle, JSONObject options) {
        note(handle, options);
        onOwnThread(options, () -> {
            String start = "{\"handle\":\"" + handle + "\",\"eventName\":";
            send(start + "\"reward\",\"data\":{\"rewardVerify\":true,\"rewardName\":\"金砖🧱\"}}");
            send(start + "\"close\"}");
        });
        return true;
    }

    public static void destroyAd(String handle) { note("destroy", handle); }

    public static boolean isAdValid(String handle) {
        note(handle);
        return true;
    }

    public static void requestPermissionIfNeeded() { note("permission"); }

    public static String getSdkVersion() {
        note();
        return null;
    }

    public static void showRewardVideoAutoAd(JSONObject request, RewardVideoAutoAdListener listener) {
        note(request);
        String name = request.optString("reward_name");
        int amount = request.optInt("reward_amount");
        onOwnThread(listener, () -> {
            listener.onAdShow();
            listener.onAdClick();
            listener.onRewardVerify(true, amount, name, name.length(), "完成🎉");
            listener.onAdClose();
        });
    }

    public static void showInterstitialAutoAd(JSONObject request, InterstitialAutoAdListener listener) {
        note(request);
        onOwnThread(listener, () -> listener.onError(null, null));
    }

    public static void showBannerAutoAd(JSONObject request, JSONObject options, BannerAutoAdListener listener) {
        note(request, options);
        onOwnThread(listener, () -> listener.onError("40001", "没有广告"));
    }

    /** Goes on calling for longer than a test keeps its game. */
    public static void showSplashAutoAd(JSONObject request, JSONObject options, SplashAutoAdListener listener) {
        note(request, options);
        onOwnThread(listener, () -> {
            for (int i = 0; i < 100_000; ++i)
                listener.onAdClick();
        });
    }

    public static void preLoad(JSONObject request, int type) { note(request, type); }

    // For the tests themselves.

    public static String lastCall() { return lastCall; }
    public static void failWith(String message) { failure = message; }

    /** How many of the objects that the game handed over can still not be collected. */
    public static int countHeld() {
        System.gc();
        received.removeIf(reference -> reference.get() == null);
        return received.size();
    }

    private static String load(String handle, JSONObject request, LoadListener listener) {
        note(request);
        onOwnThread(listener, listener::onSuccess);
        return handle;
    }

    private static void send(String event) {
        Interop.sendMessage("TavrinMediationEventReceiver", "OnNativeEvent", event);
    }

    private static void note(Object... args) {
        if (failure != null)
            throw new IllegalStateException(failure);
        StringJoiner call = new StringJoiner("|");
        for (Object arg : args) {
            call.add(String.valueOf(arg));
            if (arg instanceof JSONObject)
                received.add(new WeakReference<>(arg));
        }
        lastCall = call.toString();
    }

    private static void onOwnThread(Object used, Runnable work) {
        received.add(new WeakReference<>(used));
        Thread thread = new Thread(work);
        thread.setDaemon(true);
        thread.start();
    }
}
