#pragma once

#include "core/frame/Panel.h"
#include "toolkit/Callbacks.h"

#include <string>

namespace velmora {

class Slider;
class Text;
struct CollectInfo;

/// The trade: a routine that sells crops every few seconds for as long as the scene runs, and the panel in which the
/// player raises its two tracks, how much a sale brings and how long it takes.
class CollectView final : public Panel {
public:
    /// Raise the sale track and the time track by a level. Paying is the caller's business.
    void SetCollectLv1();
    void SetCollectLv2();

    /// The answer of a video, or of the offer to pay gold bricks in its place.
    void ButtonCallBack(CallbackType callbackType, ADType adType, int value);

    /// What a sale of each crop is worth, before any bonus.
    struct Lots {
        double m_GC10001;
        double m_GC10002;
        double m_GC10003;

        /// The one that a roll from 1 to 10000 sells.
        double Drawn(const CollectInfo& sale, int roll) const;
    };

    // Set in the scene.
    float m_Tmp = 0.1f; ///< Seconds of one step of the countdown.

private:
    struct Track;

    static Track TrackOf(ADType adType);

    void Start() override;
    void Init() override;
    void SetData() override;

    void ShowTrack(const Track& track);
    Node& ShowButton(const Track& track, std::string_view name, std::string_view caption);
    void Raise(const Track& track);

    Routine PlayAndWait();
    void ShowCountdown(const std::string& seconds, float progress);
    void Sell();

    Text* m_Text = nullptr;
    Slider* m_Progress = nullptr;
    float m_Timer = 0; ///< Seconds for one sale, as of the last refresh.
};

} // namespace velmora
