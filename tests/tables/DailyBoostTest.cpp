/*
 * Checks the two daily bonuses, dice and energy drinks, which combine a talent level with what the
 * player drew that day. Levels or draws outside the tables must give a fixed fallback value.
 */
#include "tables/DiceConfig.h"
#include "tables/EnergyConfig.h"
#include "tables/TablesTest.h"

namespace velmora {
namespace {

using DailyBoosts = TablesTest;

TEST_F(DailyBoosts, TheDiceAddUpTheFacesThrown) {
    const DiceConfig& dice = *Tables().m_DiceConfig;
    m_Player.dice.assign(8, 1); // Longer than a die has faces.
    // One throw of each face from 1 to 6 adds up to 21, and 16.8 is 0.8 for each point. Level 17
    // has no row, so it logs a line and gives zero.
    for (const auto& [lv, bonus] : {std::pair{0, 0.0}, {16, 16.8}, {17, 0.0}}) {
        m_Player.talents[talents::kDice].l = lv;
        EXPECT_NEAR(dice.GetDiceVal(), bonus, 1e-6);
    }
    EXPECT_THAT(TakeErrors(), testing::ElementsAre("m_DiceInfos lv:17"));
}

TEST_F(DailyBoosts, ADrinkCountsOnlyOnTheDayItIsDrawn) {
    const EnergyConfig& energy = *Tables().m_EnergyConfig;
    m_Player.talents[talents::kEnergyDrink].l = 10;
    m_Player.drinks = {0, 0, 1, 0, 0, 1};
    EXPECT_EQ(energy.GetEnergyVal(drinks::kRedWine), 90);
    EXPECT_EQ(energy.GetEnergyVal(drinks::kBeer), 0);
    // Entry 5 holds a draw, yet it counts for nothing.
    EXPECT_EQ(energy.GetEnergyVal(5), 0);

    m_Player.talents[talents::kEnergyDrink].l = 1;
    m_Player.tree[EffectType::UT310] = 1;
    m_Player.drinks = {1};
    EXPECT_EQ(energy.GetEnergyVal(drinks::kBeer), 0.75);
    // This -1 comes without a logged line, unlike the one for index 4 on the empty list below.
    EXPECT_EQ(energy.GetEnergyVal(drinks::kCoffee), -1);

    m_Player.drinks.clear();
    EXPECT_EQ(energy.GetEnergyVal(4), -1);
    EXPECT_THAT(TakeErrors(), testing::ElementsAre("[SavedData] GetEnergyVal Error, Index: 4 is invalid."));
}

} // namespace
} // namespace velmora
