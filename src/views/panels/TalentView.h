#pragma once

#include "core/frame/Panel.h"

#include <unordered_map>
#include <vector>

namespace velmora {

/// The panel of the talents: a row for each that is learned, and the draw of three cards of which the player takes one.
/// The drawn cards are kept in the save, so closing the panel or the game neither loses nor renews them.
class TalentView final : public Panel {
public:
    static constexpr int kCards = 3;

    /// The draw.
    void OnButton();
    void OnButtonCard(int idx);
    void SetButton();

    int GetCount() const { return 1; }

private:
    void Start() override;
    void Init() override;
    void SetData() override;

    Routine FollowTalentPoints();
    void ShowCard(std::size_t idx);

    /// Makes the drawn talents the pending cards. False when it had to stop short.
    static bool KeepCards(const std::vector<int>& drawn);

    Node* m_Num = nullptr;
    Node* m_Grid = nullptr;
    Node* m_Item = nullptr;
    std::unordered_map<int, Node*> m_Items;
    Node* m_Button = nullptr;
    std::vector<Node*> m_ButtonCards;
    RoutineHandle m_RoutineUpdata;
};

} // namespace velmora
