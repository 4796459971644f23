#pragma once

#include "core/player/ADType.h"
#include "platform/ui/ScrollView.h"
#include "tables/UnlockType.h"
#include "toolkit/Callbacks.h"

namespace velmora {

class Image;
class Slider;
class Text;

/// A row of the achievements' list: the next unclaimed tier of one family, with its progress and two ways to claim it.
/// It redraws itself once a second, and stands for another family whenever the list recycles it.
class AchievementItem final : public Component, public RecycledRow {
public:
    void onUpdateItem(int position) override;

    /// Each claims at most one tier; a video doubles its reward.
    void onClick();
    void onClickAD();

    /// `family` is the UnlockType that was pressed. By now the row may well show another.
    void ADCallBack(CallbackType callbackType, ADType adType, int family);

    // Set in the scene.
    Node* m_ButtonADTr = nullptr;
    Node* m_ButtonTr = nullptr; ///< Its "RedDot" shows while there is something to claim.
    Text* Name = nullptr;
    Text* Desc1 = nullptr;
    Text* Desc2 = nullptr;
    Text* BarText = nullptr;
    Image* ItemIcon = nullptr;
    Slider* Bar = nullptr;

private:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    bool IsBound() const { return dataIndex >= 0; }
    UnlockType GetFamily() const;
    void updateItem();

    /// False, with an alert, while the row has nothing to claim.
    bool AcceptPress() const;
    void AchievementsButton(UnlockType family, ADType adType);

    int dataIndex = -1;
    int m_UpdataTimer = 0; ///< The second of the last redraw.
};

} // namespace velmora
