/*
 * Sets up the ad client, requests rewarded videos from it and passes their outcomes on to
 * UserControl. InitializeSdk comes first and answers later, through OnInitialized or a log line.
 * After that, ShowRewardAutoAd builds a request and gives the client a new RewardAutoAdListener,
 * which reports through HandOn. The Attach functions and DestroyAd serve ads that the caller loads
 * and keeps itself.
 */
#include "ads/RewardSDKManager.h"

#include "ads/tavrin/TavrinSdk.h"
#include "core/player/UserControl.h"
#include "platform/system/Application.h"
#include "platform/system/Log.h"
#include "toolkit/BuildSettings.h"

#include <fmt/core.h>

#include <charconv>

namespace velmora::QV {

using namespace Mediation;

namespace {

constexpr const char* kMediaName = "Velmora";
constexpr const char* kChannel = "TapTap";
constexpr const char* kDefaultRewardName = "gold";
constexpr int kDefaultRewardAmount = 10;

constexpr int kAppliedVSyncCount = 0;
constexpr int kAppliedTargetFrameRate = 120;

/// The slot is one of the build's credentials, so the log shows this in its place.
constexpr std::string_view kHiddenSlot = "***";

// The whole text has to be one decimal number that fits 64 bits. "123" gives 123; "12a" stops at
// the "a", so `end` is short of the text's end and it throws. Empty text and numbers out of range
// set `error` and throw as well.
std::int64_t ParseId(std::string_view text) {
    std::int64_t id = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), id);
    if (error != std::errc() || end != text.end())
        throw std::invalid_argument("An ad id of the build settings is not a number");
    return id;
}

// Throws std::invalid_argument when the media id is not a number; InitializeSdk catches that.
TavrinAdConfig BuildConfig() {
    const BuildSettings& settings = BuildSettings::Get();
    return TavrinAdConfig::Builder()
        .WithMediaId(ParseId(settings.AndroidAds.MediaId))
        .WithGameChannel(kChannel)
        .WithSubChannel(kChannel)
        .WithMediaName(kMediaName)
        .WithMediaKey(settings.AndroidAds.MediaKey)
        .WithTapClientId(settings.StoreClientId)
        .EnableDebug(false)
        .ShakeEnabled(false)
        .Build();
}

std::string Describe(const TavrinRewardVerificationEventArgs& reward) {
    return fmt::format("发奖回调: {}, 数量={}, 奖励={}, Code={}, Message={}",
                       reward.IsVerified ? "验证通过" : "验证失败", reward.RewardAmount, reward.RewardName, reward.Code,
                       reward.Message);
}

} // namespace

/// Hears one video.
class RewardSDKManager::RewardAutoAdListener : public ITavrinRewardVideoAutoAdListener {
    void OnAdShow() override { Note("展示回调"); }
    void OnAdClick() override { Note("点击回调"); }

    // A close counts as unwatched here. If the reward was reported before it, AdsManager has
    // already answered Confirm and emptied its handler, so this Cancel changes nothing for the
    // player.
    void OnAdClose() override {
        Note("关闭回调");
        HandOn(false, RewardADType::OnAdClose);
    }

    void OnError(const TavrinError& error) override {
        Note("失败: " + error.ToString());
        HandOn(false, RewardADType::OnVideoError);
    }

    // Verified or not, the player has watched the video.
    void OnRewardVerify(const TavrinRewardVerificationEventArgs& args) override {
        Note(Describe(args));
        HandOn(true, RewardADType::OnVideoComplete);
    }

    static void Note(std::string_view event) { Log(fmt::format("自动激励({}) {}", kHiddenSlot, event)); }

    // An outcome that arrives when there is no UserControl is dropped, for there is nobody left to
    // answer.
    static void HandOn(bool flag, RewardADType outcome) {
        if (UserControl::Instance)
            UserControl::Instance->SDKCallbackAD(flag, outcome);
    }
};

// UserControl::Instance must exist by now, since it is used here without a test. Its open id
// replaces "host_user" as the fallback user id for later requests.
void RewardSDKManager::InitializeSdk() {
    m_DefaultUserId = UserControl::Instance->GetOpenID();
    ApplyDemoFrameRateOverrides();

    // The client keeps this callback, so it holds only a weak pointer and does not prolong the
    // manager's life. Locking it keeps the manager alive while OnInitialized runs.
    const auto onSuccess = [weakSelf = weak_from_this()](const TavrinInitResult& result) {
        if (const auto self = weakSelf.lock())
            self->OnInitialized(result);
    };
    const auto onFailure = [](const TavrinError& error) { Log("初始化失败: " + error.ToString()); };
    try {
        // BuildConfig runs before Init is entered, so a bad media id never reaches the client. The
        // catch reports it by the same route as a failure from the client.
        TavrinSdk::Get().Init(BuildConfig(), onSuccess, onFailure);
    } catch (const std::invalid_argument& badSetting) {
        onFailure({"invalid_config", badSetting.what()});
    }
}

void RewardSDKManager::OnInitialized(const TavrinInitResult& result) {
    Log(result.Message.empty() ? "初始化成功" : "初始化成功: " + result.Message);
    m_AdNative = TavrinAdManager::CreateAdNative();
    RequestPermissions();
}

void RewardSDKManager::ApplyDemoFrameRateOverrides() {
    RunSettings& settings = Application::Get().GetRunSettings();
    settings.vSyncCount = kAppliedVSyncCount;
    settings.targetFrameRate = kAppliedTargetFrameRate;
}

void RewardSDKManager::RequestPermissions() {
    TavrinSdk::Get().RequestPermissionIfNecessary();
    Log("已请求所需权限");
}

// Only asks and logs. It does not start an initialisation, so a caller that gets false has to give
// up the request.
bool RewardSDKManager::EnsureInitialized() {
    const bool initialized = TavrinSdk::Get().IsInitialized();
    Log(initialized ? "EnsureInitialized SDK" : "请先初始化 SDK");
    return initialized;
}

bool RewardSDKManager::ShowRewardAutoAd() {
    if (!EnsureInitialized())
        return false;
    // Covers a client that reports itself initialised before OnInitialized has filled this in.
    if (!m_AdNative)
        m_AdNative = TavrinAdManager::CreateAdNative();

    const std::string deviceId = Application::Get().GetDevice().GetUniqueId();
    // The reward slot is parsed here, and ParseId's exception leaves this method;
    // AdsManager::RequestVideo catches it. The user id is the device's own id, or m_DefaultUserId
    // when that is empty.
    const TavrinAdRequest request = TavrinAdRequest::Builder()
                                        .WithSpaceId(ParseId(BuildSettings::Get().AndroidAds.RewardSlot))
                                        .WithUserId(deviceId.empty() ? m_DefaultUserId : deviceId)
                                        .WithRewardName(kDefaultRewardName)
                                        .WithRewardAmount(kDefaultRewardAmount)
                                        .Build();
    Log(fmt::format("开始自动激励广告 (slot={})", kHiddenSlot));
    // Each video gets its own listener. Returning true means only that the request was made;
    // whether the video was watched comes later through that listener.
    m_AdNative->ShowRewardVideoAutoAd(request, std::make_shared<RewardAutoAdListener>());
    return true;
}

void RewardSDKManager::Log(const std::string& message) {
    velmora::Log::Info("[Tavrin Demo] " + message);
}

void RewardSDKManager::AttachCommonEvents(TavrinAd* ad, const std::string& label) {
    if (!ad)
        return;
    // The label is captured by copy, because the ad fires these events after this function has
    // returned.
    ad->Shown.AddListener([label] { Log(label + " 展示回调"); });
    ad->Clicked.AddListener([label] { Log(label + " 点击回调"); });
    ad->Closed.AddListener([label] { Log(label + " 关闭回调"); });
}

void RewardSDKManager::AttachRewardEvents(TavrinRewardVideoAd* ad, const std::string& slot) {
    // AttachCommonEvents tests for a null ad itself, so the test below guards only the reward
    // event.
    AttachCommonEvents(ad, "激励(" + slot + ")");
    if (ad)
        ad->RewardVerified.AddListener([](const auto& reward) { Log("激励" + Describe(reward)); });
}

// An exception ends here in a log line, so CleanupAd goes on to reset its pointer even when
// Destroy fails.
void RewardSDKManager::DestroyAd(TavrinAd* ad) {
    try {
        if (ad)
            ad->Destroy();
    } catch (const std::exception& exception) {
        Log(std::string("释放广告时异常: ") + exception.what());
    }
}

} // namespace velmora::QV
