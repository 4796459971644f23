#pragma once

#include "platform/base/OrderedMap.h"
#include "tables/BaseInfo.h"
#include "tables/RewardType.h"
#include "tables/UnlockType.h"

namespace velmora {

/// One tier of a family, or one statistic. A statistic has no picture, threshold or reward.
struct AchievementInfo : BaseInfo {
    const Sprite* sprite = nullptr;
    UnlockType unlockType = UnlockType::Empty;
    double primary1 = 0; ///< The threshold.
    RewardType rewardType = RewardType::E;
    int value = 0;

    /// The description with the threshold.
    std::string GetDescEx() const;

    /// The description with the player's figure.
    std::string GetDescEx2() const;
};

/// The achievements and statistics: their rows, the player's progress in them, and the robot's figures that they show.
class AchievementConfig {
public:
    using Family = OrderedMap<int, AchievementInfo>;
    struct Row;

    void Init();

    /// The 13 families with rewards come first.
    const OrderedMap<UnlockType, Family>& GetAch() const { return m_AchievementTypes; }
    const Family* GetAchievementInfos(UnlockType type) const;
    const AchievementInfo* GetAchievementInfosByID(UnlockType type, int id) const;
    UnlockType GetAchTypeByIdx(int idx) const;
    UnlockType GetAchTypeByID(int id) const;
    const AchievementInfo* GetAchByIdx(int idx) const;
    int GetCount() const { return static_cast<int>(m_AchievementIDs.size()); }

    /// Whether the player's figure has reached the threshold.
    bool SwitchUnlockType(UnlockType type, double threshold) const;
    double GetUnlockTypeValue(UnlockType type) const;

    /// Counts an event. The red dot then tells whether this family, and no other, has a reward to claim.
    void SetUnlockTypeValue(UnlockType type, double amount) const;

    /// How many rewards are ready to be claimed.
    int CheckAchievementUnlock() const;

    /// The scale of the robot's area, the seconds of its attack cycle, and its speed.
    static double GetArea();
    static double GetAtkSpeed();
    static double GetMoveSpeed();

private:
    void InitInfo(const Row& row);

    OrderedMap<int, UnlockType> m_AchievementIDs;
    OrderedMap<UnlockType, Family> m_AchievementTypes;
};

} // namespace velmora
