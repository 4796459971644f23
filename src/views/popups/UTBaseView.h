#pragma once

#include "views/popups/BoostPopup.h"
#include "views/popups/TimedBoosts.h"

namespace velmora {

struct BoostData;
struct MyTreeInfo;
struct MyTreeLevelInfo;

/// A node of the growth tree as the player has it.
struct UTBaseInfo {
    void Init(EffectType node);

    const MyTreeInfo* myTreeInfo = nullptr;
    const MyTreeLevelInfo* myTreeLevelInfo = nullptr;
    int treeLv = 0;
    int maxlv = 0;
};

/// The popup of a timed boost: it lists the nodes that make the boost what it is, and starts it.
///
/// Further children: "Title/Text", and "Grid/Item1" to "Grid/Item4", each with "Icon", "Desc" and "Lv/Text".
class UTBaseView final : public BoostPopup {
public:
    explicit UTBaseView(const TimedBoost& boost) : m_Boost(boost) {}

    void Show() override;
    void ButtonCallBack(CallbackType callbackType, ADType adType, int val) override;

    /// True while the boost is not running.
    bool IsTimer() const;

private:
    void Init();
    void SetData() const;
    void ShowRow(int number, const UTBaseInfo& node, const std::string& desc) const;

    void OnButtonAD() override;
    void OnButtonGI() override;
    bool CheckIdle() const;

    /// Counts one of today's starts and takes its price. False when it cannot be had that way.
    bool Pay(ADType adType) const;
    BoostData& GetSaved() const;

    TimedBoost m_Boost;
    int m_Timer = 0; ///< Seconds that a start lasts.

    UTBaseInfo m_uTBaseInfoID;
    UTBaseInfo m_uTBaseInfoTimer;
    UTBaseInfo m_uTBaseInfoVal;
    UTBaseInfo m_uTBaseInfoAdCount;
};

} // namespace velmora
