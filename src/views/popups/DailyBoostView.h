#pragma once

#include "views/popups/BoostPopup.h"
#include "views/popups/DailyBoosts.h"

namespace velmora {

/// The popup of the dice, the energy drinks or the wish candle: it shows what has been won today, and sells more.
///
/// Further children: "Title/Text"; "Icon" with "Icon", "Name", "Desc" and "Lv/Text"; "Grid/Item" and a number for each
/// cell, with "Num/Text" and "EdgeGlow"; the help text "Desc"; and "Buttons/ButtonGC/Reward/Text".
class DailyBoostView final : public BoostPopup {
public:
    explicit DailyBoostView(const DailyBoost& boost);

    void Show() override { SetData(); }
    void ButtonCallBack(CallbackType callbackType, ADType adType, int val) override;

private:
    void Init();
    void SetData();
    void ShowTalent(int level) const;
    void ShowCells(int level) const;
    void ShowRedraw(int level);

    void OnButtonAD() override { ShowAD(m_Boost.adType); }
    void OnButtonGI() override;
    void OnButtonGC();

    DailyBoost m_Boost;
    Node* m_ButtonGC = nullptr;
    double m_GC = 0; ///< The price of a redraw, as it is shown.
};

} // namespace velmora
