#pragma once

#include "core/frame/Bars.h"

#include <string>
#include <vector>

namespace velmora {

/// The icons that fly from the field to the top bar. There is a fixed number of them, used in turn; a reward whose icon
/// is still on its way goes without one.
class FloatingView final : public FlyingIcons {
public:
    static constexpr int kIconCount = 20;

    /// Of the child that is that icon.
    static std::string IconName(int index);

    void ShowCrops(Node& unit, int id, double coins) override;
    void ShowGC(Node& unit, int id, double coins) override;
    void ShowGI(Node& unit, int id) override;
    void ShowSkillStone(Node& unit, int id) override;

private:
    void Awake() override;

    /// Moves on to the next icon, and gives it unless it is in flight.
    Node* GetPooledIcon();
    void ShowCoins(Node& unit, const std::string& iconKey, double coins);
    void ShowPickup(const Node& unit, int id, const Node& counter);

    int m_Idx = 0; ///< The icon used last.
    std::vector<Node*> m_GC;
};

} // namespace velmora
