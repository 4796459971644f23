#pragma once

#include "core/player/ADType.h"
#include "platform/base/OrderedMap.h"
#include "platform/scene/Component.h"
#include "toolkit/Callbacks.h"

namespace velmora {

class GCCollisionEnter;

/// The rules of the coin-drop mini-game: the day's plays, what a drop is worth, and its payout. A play counts only once
/// it is paid, so one that the app's end cuts short is not lost; one whose popup is hidden goes on when that is back.
class GameGCMergeView final : public Component {
public:
    /// Takes the values of a drop and the day's limits anew, and fills the popup.
    void Show();

    /// Only the drop's value.
    void Refresh();

    void StartButton();
    void StartButtonAD();
    void ADCallBack(CallbackType callbackType, ADType adType, int val);
    void Close();

    /// Pays and counts the drop that has settled in that slot. An unknown slot is logged and gives false.
    bool Pay(const std::string& slot);

    /// Of the current drop, before the slot's multiplier: its coins, the pegs' share of them, and its experience.
    double GetCoin() const { return m_Coin + GetTmpCoin(); }
    double GetTmpCoin() const;
    double GetExp() const;

private:
    void Awake() override;
    void OnEnable() override { Show(); }

    void TakeValues();
    void ShowPlays();
    void SetText(std::string_view path, std::string_view text) const;

    GCCollisionEnter* m_GCCollisionEnter = nullptr;
    OrderedMap<std::string, double> m_ProDic; ///< Each slot's multiplier, from left to right.
    double m_TmpCoin = 0;                     ///< The coins of one carrot.
    double m_Coin = 0;                        ///< The coins of a drop that hits no peg.
    double m_Exp = 0;                         ///< Its experience, in crops.
    int m_MaxADCount = 0;                     ///< Plays allowed today.
    int m_MaxShowADCount = 0;                 ///< Videos allowed a day.
};

} // namespace velmora
