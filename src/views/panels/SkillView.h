#pragma once

#include "core/frame/Panel.h"

namespace velmora {

struct SkillInfo;

/// The panel of the four field skills, where skill stones unlock a skill and then raise its six attributes. What the
/// player can pay for is worked out when it is shown and after a purchase, not when stones come in.
class SkillView final : public Panel {
public:
    /// `id` is a skill's, to unlock it, or an attribute's.
    void OnLvUpButton(int id);
    void OnButton(int /*id*/) { SetData(); }

private:
    void Init() override;
    void SetData() override;

    /// False when an attribute's level has no row, which ends the refresh.
    bool ShowAttributes(const Node& card, const SkillInfo& skill);
    void Offer(Node& button, int id, double price);
};

} // namespace velmora
