#pragma once

#include "platform/base/Enum.h"

namespace velmora {

// clang-format off
/// Every bar, panel, popup and tip. A member's name is the name of the view's node, and of a popup's template.
VELMORA_ENUM(ViewType,
    ButtonBG = 0,
    ButtonBarView = 1, TopBarView, LeftBarView, RightBarView, FloatingView,
    MyTreeView = 6, SettingView, AchievementView, TalentView, SkillView, GemView, CollectView, ActivityView,
    GameBGMusicView = 14, GameGCMergeView, PositiveEnergyView, FlowerView, DiceView, NoviceEndView,
    UT015View = 20, UT106View, UT110View, UT123View, UT127View, EnergyView,
    Confirm = 26, ConfirmAD, Alert, PopupDel, CurrencyInfo, OfflineRewards);
// clang-format on

} // namespace velmora
