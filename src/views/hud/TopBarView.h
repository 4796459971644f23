#pragma once

#include "core/frame/Bars.h"

namespace velmora {

class Slider;
class Text;

/// The top bar: the player's level, the way to the next one, and the four currencies. The counters are the children of
/// "Gred", named after their FunType.
class TopBarView final : public TopBar {
public:
    void RefreshGC(double val) override;
    void RefreshGI() override;
    void RefreshTalentPoint() override;
    void RefreshSkillStone() override;
    void RefreshPlayerLevel() override;
    void RefreshAutoPlay(bool flag);

    // Set in the scene.

    /// The counters that are hidden while the player has none of their currency.
    Node* m_TopTalentPoint = nullptr;
    Node* m_TopSkillStone = nullptr;
    Node* m_TopGI = nullptr;

    /// The counters' icons, on which the flying icons land.
    Node* m_GI = nullptr;
    Node* m_GC = nullptr;
    Node* m_TalentPoint = nullptr;
    Node* m_SkillStone = nullptr;

    Text* m_GIText = nullptr;
    Text* m_GCText = nullptr;
    Text* m_TalentPointText = nullptr;
    Text* m_SkillStoneText = nullptr;
    Text* m_AvatarText = nullptr;

    Slider* m_ExpBar = nullptr;
    Text* m_ExpBarText = nullptr;

    /// The badge with the talent points of the next level.
    Node* m_TalentPointReward = nullptr;
    Text* m_TalentPointRewardText = nullptr;

    Node* m_AutoPlay = nullptr;

private:
    void Awake() override;
    void Start() override;
};

} // namespace velmora
