#pragma once

#include "core/frame/Bars.h"
#include "platform/base/OrderedMap.h"
#include "tables/EffectType.h"

namespace velmora {

/// The right bar: a button for each timed boost that the player owns, which glows and counts down while the boost runs.
/// It is also what tells the field that a boost is over.
///
/// A button is named after its node of the growth tree. It has an Image, and the children "S" with its "Timer",
/// "EdgeGlow", "RedDot" and "Text".
class RightBarView final : public RightBar {
public:
    void Refresh() override;
    static void OnButton(EffectType node);

private:
    struct Entry {
        Node* button = nullptr;
        RoutineHandle endTimer;
    };

    void Awake() override;
    void Start() override;
    void Init(EffectType node);
    void RefreshGO(EffectType node, int endTime);
    Routine KeepRefreshing();
    static Routine AwaitEnd(EffectType node);

    int m_UpdataTimer = 1; ///< Seconds between two refreshes.
    OrderedMap<EffectType, Entry> m_Dic;
};

} // namespace velmora
