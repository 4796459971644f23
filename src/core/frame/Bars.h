#pragma once

#include "core/frame/FunType.h"
#include "platform/scene/Component.h"

namespace velmora {

/// The bar with the player's currencies, level and experience. Like the other bars it holds no state: a refresh reads
/// the player afresh, and may be asked for from the moment that the bar is awake.
class TopBar : public Component {
public:
    /// Shows the coins held, whatever `val` is.
    virtual void RefreshGC(double val) = 0;
    virtual void RefreshGI() = 0;
    virtual void RefreshTalentPoint() = 0;
    virtual void RefreshSkillStone() = 0;
    virtual void RefreshPlayerLevel() = 0;
};

/// The bar with the daily boosts, the medal and offline play.
class LeftBar : public Component {
public:
    virtual void Refresh() = 0;
    virtual void RefreshPositiveEnergy() = 0;
};

/// The bar with the timed boosts.
class RightBar : public Component {
public:
    virtual void Refresh() = 0;
};

/// The bottom bar, whose buttons open the panels.
class ButtonBar : public Component {
public:
    /// Shows the buttons that the player has unlocked, and hides the rest.
    virtual void ShowButton() = 0;
    virtual void SetRedDot(FunType funType, bool flag) = 0;
};

/// The icons that fly from a unit on the field to their counter in the top bar. `id` is the unit's id.
class FlyingIcons : public Component {
public:
    virtual void ShowCrops(Node& unit, int id, double coins) = 0;
    virtual void ShowGC(Node& unit, int id, double coins) = 0;
    virtual void ShowGI(Node& unit, int id) = 0;
    virtual void ShowSkillStone(Node& unit, int id) = 0;
};

} // namespace velmora
