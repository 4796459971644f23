/*
 * Carries one rewarded-video request from ShowAD to its answer. ShowAD keeps the handler, type and
 * value, stops the sound and asks RewardSDKManager for a video; CallbackAD later maps the outcome
 * to Confirm or Cancel, answers the handler and starts the sound again. Init must have succeeded
 * first: until the client is initialised, every request ends in Cancel.
 */
#include "ads/AdsManager.h"

#include "ads/RewardSDKManager.h"
#include "core/audio/AudioSourceControl.h"
#include "core/player/UserControl.h"
#include "toolkit/OutLog.h"

namespace velmora {
namespace {

constexpr int kCoolDownSeconds = 10;

} // namespace

AdsManager::AdsManager() : m_RewardSDKManager(std::make_shared<QV::RewardSDKManager>()) {}

void AdsManager::Init() {
    m_RewardSDKManager->InitializeSdk();
}

void AdsManager::ShowAD(ADType type, AdStatusHandler callback, int val) {
    if (UserControl::Instance->CheckClickDelayManager("ShowAD", kCoolDownSeconds))
        return;
    m_CurrentCall = std::move(callback);
    m_CurrentType = type;
    m_CurrentVal = val;
    OnAdShow();

    // With no request there will be no outcome, and the site and the sound would wait for ever.
    if (!RequestVideo())
        CallbackAD(false, RewardADType::OnVideoError);
}

// Turns an exception, such as the one for a slot that is no number, into false, so that ShowAD can
// still answer Cancel.
bool AdsManager::RequestVideo() {
    try {
        return m_RewardSDKManager->ShowRewardAutoAd();
    } catch (const std::exception& exception) {
        OutLog::LogError(std::string("[ADManager] 调用底层 SDK 崩溃: ") + exception.what());
        return false;
    }
}

void AdsManager::CallbackAD(bool /*isSdkSuccess*/, RewardADType rewardType) {
    const bool unwatched = rewardType == RewardADType::OnAdClose || rewardType == RewardADType::OnVideoError;
    ExecuteCallback(unwatched ? CallbackType::Cancel : CallbackType::Confirm);
    OnAdClose();
}

void AdsManager::ExecuteCallback(CallbackType result) {
    // The request is emptied before the handler runs, so a second outcome finds no handler. After
    // OnVideoComplete has given Confirm, a following OnAdClose maps to Cancel but reaches nobody.
    const AdStatusHandler callback = std::exchange(m_CurrentCall, {});
    const ADType type = std::exchange(m_CurrentType, ADType::Empty);
    const int val = std::exchange(m_CurrentVal, 0);
    try {
        if (callback)
            callback(result, type, val);
    } catch (const std::exception& exception) {
        OutLog::LogError(std::string("[ADManager] 广告回调内部(业务层)执行引发异常，已拦截以保护底层状态: \n") +
                         exception.what());
    }
}

void AdsManager::OnAdShow() {
    if (AudioSourceControl::Instance)
        AudioSourceControl::Instance->Stop();
}

void AdsManager::OnAdClose() {
    Audio::Get().Reset();
    if (AudioSourceControl::Instance)
        AudioSourceControl::Instance->Play();
}

} // namespace velmora
