/*
 * Gives ad client tests a fixture that turns callbacks and log output into lists of strings to
 * compare. The Recorder collects what the client reports, and the log observer fills m_Log. The
 * Take methods hand over a list and leave it empty, so a check sees just what came since the last
 * one.
 */
#pragma once

#include "ads/tavrin/TavrinSdk.h"
#include "platform/system/Log.h"
#include "support/EngineTest.h"

#include <fmt/core.h>

namespace velmora {

using namespace Tavrin::Mediation;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// Notes each thing that the client tells it as a line, and fails the test when told on another thread.
class Recorder : public ITavrinRewardVideoAutoAdListener {
public:
    void OnAdShow() override { Note("show"); }
    void OnAdClick() override { Note("click"); }
    void OnAdClose() override { Note("close"); }
    void OnError(const TavrinError& error) override { Note(error.Code + ": " + error.Message); }
    void OnRewardVerify(const TavrinRewardVerificationEventArgs& args) override {
        Note(fmt::format("reward {} {} {} {} {}", args.IsVerified, args.RewardAmount, args.RewardName, args.Code,
                         args.Message));
    }

    // A call on the wrong thread fails the test without stopping it, so the line is still
    // recorded.
    void Note(std::string line) {
        EXPECT_EQ(std::this_thread::get_id(), m_MainThread) << line;
        m_Lines.push_back(std::move(line));
    }

    std::vector<std::string> m_Lines;

private:
    std::thread::id m_MainThread = std::this_thread::get_id();
};

/// A test with an ad client over the Java implementation J.
template <class J, class Base = EngineTest>
class AdClientTest : public Base {
protected:
    template <class... Args>
    explicit AdClientTest(Args... args) : m_Java(std::in_place, args...) {
        m_Sdk->CaptureMainThreadContext();
        Log::Get().SetObserver([this](LogLevel, std::string_view line) { m_Log.emplace_back(line); });
    }

    static TavrinAdRequest Request() { return TavrinAdRequest::Builder().WithSpaceId(7).Build(); }
    static TavrinAdNative Ads() { return TavrinAdNative::Create(); }

    // value() throws on an empty optional, so a failure reported without an error does not pass
    // unnoticed.
    auto NoteFailure() {
        return [this](const std::optional<TavrinError>& error) { m_Recorder->OnError(error.value()); };
    }

    auto NoteLoaded() {
        return [this](const auto& ad) {
            // Shares ownership, so the ad outlives the callback and the test can go on using it.
            m_Ad = ad;
            m_Recorder->Note("loaded " + ad->PlatformHandle().DebugId);
        };
    }

    void Init(const std::optional<TavrinAdConfig>& config = TavrinAdConfig::Builder().Build()) {
        m_Sdk->Init(
            config, [this](const TavrinInitResult& result) { m_Recorder->Note(result.Message); }, NoteFailure());
    }

    std::vector<std::string> TakeHeard() { return std::exchange(m_Recorder->m_Lines, {}); }
    std::vector<std::string> TakeLog() { return std::exchange(m_Log, {}); }

    void TearDown() override {
        // The SDK goes before the Java side that it runs over. The observer, which captures this,
        // is removed last, so lines logged during the shutdown still land in m_Log.
        m_Sdk.reset();
        m_Java.reset();
        Log::Get().SetObserver({});
    }

    std::vector<std::string> m_Log;
    std::shared_ptr<Recorder> m_Recorder = std::make_shared<Recorder>();
    std::shared_ptr<TavrinAd> m_Ad;
    std::optional<J> m_Java;
    // Declared after m_Java because members are built in the order of declaration, and the Java
    // side has to be there first.
    std::optional<TavrinSdk> m_Sdk{std::in_place};
};

} // namespace velmora
