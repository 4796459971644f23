/*
 * Defines the ad objects that callers hold, one type for each kind, over a shared base. Create
 * makes an ad and registers it with the event router under its handle's DebugId, which is how
 * native events reach it. Show goes through ShowOnce and ShowInternal to the bridge member named
 * in the kind's template arguments. The router keeps a weak pointer, so the caller must hold the
 * shared one, and the bridge must outlive the ad.
 */
#pragma once

#include "ads/tavrin/ITavrinPlatformBridge.h"
#include "ads/tavrin/TavrinAdEventRouter.h"
#include "platform/base/Signal.h"

namespace velmora::Tavrin::Mediation {

/// A loaded ad, to be shown once and then destroyed. It hears the library's events for as long as someone keeps it.
class TavrinAd {
public:
    TavrinAd(ITavrinPlatformBridge& bridge, TavrinPlatformAdHandle platformHandle, std::int64_t spaceId)
        : m_Bridge(bridge), m_PlatformHandle(std::move(platformHandle)), m_SpaceId(spaceId) {}
    virtual ~TavrinAd() = default;

    /// Warns about an ad that is not loaded, and asks the library all the same.
    virtual bool Show();
    // The destructor does not call this, so the owner does so before letting the ad go.
    void Destroy();

    // Asks the library, whereas IsLoaded reads this object's own flag; the two can differ.
    bool IsValid() const { return m_Bridge.IsAdValid(m_PlatformHandle); }
    bool IsLoaded() const { return m_Loaded; }
    void MarkLoaded() { m_Loaded = true; }
    // A space id of 1234 gives "1234"; 0 or less gives an empty text.
    std::string SlotId() const { return m_SpaceId > 0 ? std::to_string(m_SpaceId) : ""; }
    const TavrinPlatformAdHandle& PlatformHandle() const { return m_PlatformHandle; }
    ITavrinPlatformBridge& Bridge() const { return m_Bridge; }

    /// Hears each event after the signal's listeners.
    void SetInteractionListener(std::shared_ptr<ITavrinAdInteractionListener> listener) {
        m_InteractionListener = std::move(listener);
    }

    // An override has to call the base version, or the show, click and close events are lost.
    virtual void HandleNativeEvent(const TavrinNativeEvent& event);

    Signal<> Shown;
    Signal<> Clicked;
    Signal<> Closed;

protected:
    virtual bool ShowInternal(const TavrinAdShowOptions& options) = 0;
    virtual void DestroyInternal() { m_Bridge.DestroyAd(m_PlatformHandle); }
    // An override of this or the next two that skips the base version silences both the signal and
    // the listener.
    virtual void OnShown() { Raise(Shown, &ITavrinAdInteractionListener::OnAdShow); }
    virtual void OnClicked() { Raise(Clicked, &ITavrinAdInteractionListener::OnAdClick); }
    virtual void OnClosed() { Raise(Closed, &ITavrinAdInteractionListener::OnAdClose); }

    // Takes options so that the banner can pass its own; the plain Show passes default ones.
    bool ShowOnce(const TavrinAdShowOptions& options);

    // Open to subclasses because the reward base casts it to the reward listener type.
    std::shared_ptr<ITavrinAdInteractionListener> m_InteractionListener;

private:
    void Raise(const Signal<>& signal, void (ITavrinAdInteractionListener::*call)()) const;

    // A reference, not ownership: IsValid, Destroy and showing all use it.
    ITavrinPlatformBridge& m_Bridge;
    TavrinPlatformAdHandle m_PlatformHandle;
    std::int64_t m_SpaceId;
    bool m_Loaded = false;
};

/// An ad that also reports a reward.
class TavrinRewardAdBase : public TavrinAd {
public:
    using TavrinAd::TavrinAd;

    // Fills the same single slot as SetInteractionListener, so either call replaces the listener
    // set by the other.
    void SetRewardAdInteractionListener(std::shared_ptr<ITavrinRewardAdInteractionListener> listener) {
        SetInteractionListener(std::move(listener));
    }

    void HandleNativeEvent(const TavrinNativeEvent& event) override;

    // Raised for a reward event that carries data, even when its verification flag is false, so a
    // handler must check the flag.
    Signal<const TavrinRewardVerificationEventArgs&> RewardVerified;
};

/// One kind of ad: the class that it is, its base, and the operations with which a bridge loads and shows it.
template <class Self, class Base, auto load, auto show>
class TavrinAdKind : public Base {
public:
    using Base::Base;

    // TavrinAdNative::Load calls the bridge through this member pointer.
    static constexpr auto kLoad = load;

    static std::shared_ptr<Self> Create(ITavrinPlatformBridge& bridge, const TavrinPlatformAdHandle& handle,
                                        std::int64_t spaceId) {
        // Registration needs a shared pointer, so it cannot happen in the constructor. An ad made
        // without Create, or with an empty DebugId, is not registered and hears no events.
        const auto ad = std::make_shared<Self>(bridge, handle, spaceId);
        TavrinAdEventRouter::Get().Register(handle.DebugId, ad);
        return ad;
    }

private:
    bool ShowInternal(const TavrinAdShowOptions& options) final {
        // The signature of the show operation chooses the branch at compile time: reward and
        // interstitial ads pass the handle alone and drop the options, while banner and splash ads
        // pass both.
        if constexpr (std::is_invocable_v<decltype(show), ITavrinPlatformBridge&, TavrinPlatformAdHandle>)
            return (this->Bridge().*show)(this->PlatformHandle());
        else
            return (this->Bridge().*show)(this->PlatformHandle(), options);
    }
};

template <class Self>
using TavrinRewardAdKind = TavrinAdKind<Self, TavrinRewardAdBase, &ITavrinPlatformBridge::LoadRewardVideoAd,
                                        &ITavrinPlatformBridge::ShowRewardVideoAd>;

struct TavrinRewardVideoAd final : TavrinRewardAdKind<TavrinRewardVideoAd> {
    using TavrinAdKind::TavrinAdKind;
};

// Uses the same operations as TavrinRewardVideoAd but is a separate type, so pointers to one do
// not convert to the other.
struct [[deprecated("Use TavrinRewardVideoAd")]] TavrinRewardAd final : TavrinRewardAdKind<TavrinRewardAd> {
    using TavrinAdKind::TavrinAdKind;
};

struct TavrinInterstitialAd final
    : TavrinAdKind<TavrinInterstitialAd, TavrinAd, &ITavrinPlatformBridge::LoadInterstitialAd,
                   &ITavrinPlatformBridge::ShowInterstitialAd> {
    using TavrinAdKind::TavrinAdKind;
};

// Show takes no options here, so the bridge receives default ones.
struct TavrinSplashAd final : TavrinAdKind<TavrinSplashAd, TavrinAd, &ITavrinPlatformBridge::LoadSplashAd,
                                           &ITavrinPlatformBridge::ShowSplashAd> {
    using TavrinAdKind::TavrinAdKind;
};

struct TavrinBannerAd final : TavrinAdKind<TavrinBannerAd, TavrinAd, &ITavrinPlatformBridge::LoadBannerAd,
                                           &ITavrinPlatformBridge::ShowBannerAd> {
    using TavrinAdKind::TavrinAdKind;

    /// Unlike the other kinds, with no warning when it is not loaded.
    bool Show() override { return Show(std::nullopt); }
    bool Show(const OptionalShowOptions& options) { return ShowOnce(options.value_or(TavrinAdShowOptions{})); }
};

} // namespace velmora::Tavrin::Mediation
