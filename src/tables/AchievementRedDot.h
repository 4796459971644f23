#pragma once

#include "platform/base/Service.h"

namespace velmora {

/// The dot on the achievements button. It exists as long as the main screen does.
class AchievementRedDot : public Service<AchievementRedDot> {
public:
    virtual void SetAchievementRedDot(bool claimable) = 0;

protected:
    ~AchievementRedDot() = default;
};

} // namespace velmora
