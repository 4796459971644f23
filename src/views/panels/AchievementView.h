#pragma once

#include "core/frame/Panel.h"
#include "platform/base/OrderedMap.h"
#include "tables/UnlockType.h"

namespace velmora {

class RecycledList;
class Text;

/// The panel with the achievements, a list of AchievementItem rows, over the player's statistics. The rows keep
/// themselves up to date; the statistics and the count of claimed tiers are those of the moment that it was opened.
class AchievementView final : public Panel {
public:
    /// Refreshes the panel, and lights the bottom bar's dot if any family has something to claim.
    void CheckRedDot();

private:
    void Init() override;
    void SetData() override;

    Node* m_Content = nullptr;
    Node* m_Item = nullptr; ///< The template of a statistic's line.
    Text* m_Num = nullptr;
    RecycledList* scrollView = nullptr;
    OrderedMap<UnlockType, Node*> m_Obj;
};

} // namespace velmora
