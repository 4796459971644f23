/*
 * Proves that reading the player's values allocates no memory once everything is set up. The
 * global operator new is replaced by one that counts, and ReadEverything walks through the reads
 * of the player and the tables. The test runs it once to warm up and once between two looks at the
 * counter.
 */
#include "core/PlayerTest.h"
#include "tables/AchievementConfig.h"
#include "tables/DiceConfig.h"
#include "tables/EnergyConfig.h"
#include "tables/GameConfig.h"
#include "tables/Ids.h"
#include "tables/MyTreeConfig.h"
#include "tables/MyTreeLevelConfig.h"
#include "tables/OthersConfig.h"
#include "tables/PlayerLevelConfig.h"
#include "tables/TalentConfig.h"
#include "tables/UnitConfig.h"

#include <cstdlib>
#include <new>

// Counts what this thread allocates, so that a test can tell that a stretch of code allocated nothing.
namespace {
// Each thread has its own count, so work elsewhere does not disturb the test. A plain number needs
// no constructor and can be counted on from the first allocation.
thread_local std::size_t t_Allocations = 0;
} // namespace

// This replaces the operator for the whole program. The standard array form calls it too, and so
// is counted.
void* operator new(std::size_t size) {
    ++t_Allocations;
    // A request for 0 bytes must still give a pointer, while malloc(0) may return null. It
    // therefore asks for one byte.
    if (void* memory = std::malloc(size ? size : 1))
        return memory;
    throw std::bad_alloc();
}

// The sanitizers bring their own nothrow form, which would hand a free() here what their `new` made.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    ++t_Allocations;
    // This form reports failure by returning null instead of throwing.
    return std::malloc(size ? size : 1);
}

// Out of line, or g++ sees free() meet a pointer from `new` where these are inlined, and warns.
[[gnu::noinline]] void operator delete(void* memory) noexcept {
    // Memory from the operators above came from malloc, so it has to go back through free.
    std::free(memory);
}

[[gnu::noinline]] void operator delete(void* memory, std::size_t) noexcept {
    // The size is not needed, as free finds it by itself.
    std::free(memory);
}

namespace velmora {
namespace {

using enum EffectType;
using ValueReadTest = PlayerTest;

/// Every read that the field and the panels make of the player's values, and the rules built on them.
double ReadEverything() {
    UserControl& player = Player();
    const GameConfig& tables = Tables();
    // Everything is added up so that each result is used and the compiler has no cause to drop a
    // read.
    double sum = player.GetGC() + player.GetGI() + player.GetTalentPoint() + player.GetSkillStone();
    sum += player.GetTime() + player.GetDay() + player.CheckUTStart(0) + player.GetFigures().DiceVal.size();
    for (const auto& [node, info] : tables.m_MyTreeConfig->GetInfos()) {
        sum += player.GetMyTreeLevel(node) + player.GetMyTreeValue(node) + player.GetMyTreeValue(node, true);
        sum += tables.m_MyTreeLevelConfig->GetMyTreeLevel(node, 0)->GetBuyCoin();
    }
    for (int slot = 1; slot <= 5; ++slot)
        sum += player.GetMyTreeValueUT306(slot);
    for (const auto& [id, info] : tables.m_TalentConfig->GetInfos())
        sum += player.CheckTalent(id) + player.GetTalentValue(id);
    sum += player.GetTalentDatasCount();
    for (const auto& [id, gem] : player.GetSData().GemDatas)
        sum += player.GetGemValue(id);
    for (const auto& [id, skill] : player.GetSData().SkillDatas)
        sum += player.GetSkillDatas(id) + (player.GetSkillLevelInfo(id) != nullptr);

    UnitConfig& units = *tables.m_UnitConfig;
    sum += units.GetCropsCoin() + units.GetCrops10002() + units.GetCrops10003() + units.GetCropsExp();
    for (const auto& [id, unit] : units.GetInfos())
        if (unit.unitType != UnitType::FX_SoftStar)
            for (const UnitCommon question : {UnitCommon::Count, UnitCommon::CD, UnitCommon::ID})
                sum += units.GetUnitCommon(question, unit.unitType);

    const AchievementConfig& achievements = *tables.m_AchievementConfig;
    for (const auto& [type, family] : achievements.GetAch())
        sum += achievements.GetUnlockTypeValue(type) + player.GetAchievementDataVals(type);
    sum += tables.m_DiceConfig->GetDiceVal() + tables.m_EnergyConfig->GetEnergyVal(drinks::kBeer);
    sum += tables.m_OthersConfig->GetPositiveEnergyPro(PositiveEnergyType::CHESTPRO) +
           tables.m_OthersConfig->GetOfflineRewards();
    sum += tables.m_PlayerLevelConfig->GetPlayerLevelInfo(player.GetSData().PlayerExp)->value;
    return sum;
}

TEST_F(ValueReadTest, ReadingTheValuesAllocatesNothing) {
    // Something owned of each kind gives the reads real levels to work with, not just zeros.
    for (const EffectType node : {UT001, UT007, UT042, UT029, UT049, UT040, UT021, UT105, UT048, UT133, UT010})
        Player().AddMyTree(node, 1);
    for (const int talent : {talents::kDice, talents::kEnergyDrink, talents::kChest, talents::kCropValue})
        Player().AddTalent(talent, 1);
    Player().AddGemDatas(gems::kCollector, 3);
    Player().SetSkillDatas(skills::kAbsorb);
    // A first pass builds whatever is made on first use, so that it does not count later. It also
    // brings out any misses for the check below.
    ReadEverything();
    ASSERT_THAT(TakeErrors(), testing::IsEmpty()) << "a miss is logged, and a log line may allocate";

    // The setup has allocated plenty on this thread, so only the difference tells anything.
    const std::size_t before = t_Allocations;
    const double sum = ReadEverything();
    // The sum is printed only on failure, after the count has been taken.
    EXPECT_EQ(t_Allocations - before, 0u) << sum;
}

} // namespace
} // namespace velmora
