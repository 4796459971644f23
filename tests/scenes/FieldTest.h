#pragma once

#include "core/field/BattleControl.h"
#include "core/field/UnitBase.h"
#include "core/field/UnitPlayerControl.h"
#include "core/player/UserControl.h"
#include "platform/system/Random.h"
#include "scenes/field/FieldScene.h"
#include "support/EngineTest.h"
#include "tables/GameConfig.h"
#include "tables/Ids.h"
#include "tables/UnitConfig.h"

namespace velmora {

/// The real field with a new player and no HUD. Nothing spawns by itself until SetUnit is called, the robot stands far
/// away, and every roll out of 10000 gives m_Roll.
class FieldTest : public EngineTest {
protected:
    static constexpr int kMiddle = 195;

    FieldTest() {
        AddUnitTemplates();
        Spawn(Blueprint("Game").With<GameConfig>().With<UserControl>());
        Player().Init();
        TakeErrors(); // That there was no save.
        Save().NoviceStep[NoviceType::S2].S = InfoState::B;
        Spawn(FieldScene()).At("BattleControl").SetActive(true);
        Robot().SetPosition({50, 50});
        Random::Get().Load([this](int min, int max) { return min == 1 && max == 10001 ? m_Roll : std::nullopt; });
        RunFrames();
    }

    void TearDown() override { EXPECT_THAT(TakeErrors(), testing::IsEmpty()); }

    static BattleControl& Battle() { return *BattleControl::Instance; }
    static Node& Robot() { return Battle().m_UnitPlayerControl->GetNode(); }
    static SavedData& Save() { return Player().GetSData(); }
    static double Counted(UnlockType counter) { return Player().GetAchievementDataVals(counter); }
    static int LiveCount(UnitType kind) { return Battle().GetUnitPools(kind)->GetCount(); }

    static void Learn(EffectType node, int level = 1) {
        Save().MyTreeDatas[node].l = level;
        Player().ColeEffectType();
    }

    static void StartBoost(EffectType node) { Save().GetBoost(node).Timer = Player().GetTime() + 1000; }

    template <class T = UnitBase>
    static T& Put(int id, int cell = kMiddle) {
        const UnitInfo& info = *Tables().m_UnitConfig->GetInfos(id);
        Node& object = info.unitType == UnitType::Crops ? *Battle().GetUnitPools(UnitType::Crops)->l[cell]
                                                        : *Battle().GetUnitPool(info.unitType, 1);
        Battle().Place(object, info, cell);
        return object.At<T>();
    }

    /// The stage of the carrot on that cell, from 1 to 3; 0 when it is gone.
    static int StageAt(int cell = kMiddle) {
        const Node& crop = *Battle().GetUnitPools(UnitType::Crops)->l[cell];
        for (int stage = 1; stage <= 3; ++stage)
            if (crop.At("CropsCarrot/" + std::to_string(stage)).IsActiveInHierarchy())
                return stage;
        return 0;
    }

    std::optional<int> m_Roll = 10000;
};

} // namespace velmora
