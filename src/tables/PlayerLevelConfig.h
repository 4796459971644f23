#pragma once

#include <vector>

namespace velmora {

struct PlayerLevelInfo {
    int lv = 0;
    double exp = 0; ///< The total experience at which the level is reached.
    int value = 0;  ///< The talent points that it grants.
};

/// The player's levels, 0 to 1400, and one row beyond that only closes the table.
class PlayerLevelConfig {
public:
    struct Progress {
        int level = 0;
        double expInLevel = 0;
        double nextLevelExp = 0;
    };

    void Init();
    void InitInfo(int lv, double exp, int value);

    const PlayerLevelInfo* GetInfo(int lv) const;

    /// The highest level that this total reaches; null for a negative one.
    const PlayerLevelInfo* GetPlayerLevelInfo(double exp) const;

    /// For a level without a row, that of the closing row.
    double GetPlayerExp(int lv) const;
    int GetPlayerLevelMax() const;
    Progress GetPlayerLevel(double allExp) const;

private:
    std::vector<PlayerLevelInfo> m_PlayerLevels;
};

} // namespace velmora
