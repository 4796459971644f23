#pragma once

#include "core/player/ADType.h"
#include "core/player/GameState.h"
#include "platform/base/OrderedMap.h"
#include "tables/EffectType.h"
#include "tables/ItemData.h"
#include "tables/UnlockType.h"
#include "toolkit/AudioClipType.h"

#include <array>

namespace velmora {

class RecordMembers;

/// The nodes of the growth tree that are timed boosts, in the order of the save.
inline constexpr std::array kTimedBoosts{EffectType::UT015, EffectType::UT106, EffectType::UT110, EffectType::UT123,
                                         EffectType::UT127};

/// One timed boost. It is saved under its node's name: "UT015Day", "UT015Timer", "UT015AD", "UT015GI".
struct BoostData {
    int Day = 0;   ///< The day of the two counts.
    int Timer = 0; ///< When it ends.
    int AD = 0;    ///< Starts by ad today.
    int GI = 0;    ///< Starts by gold bricks today.
};

/// All that is saved of one player. Times are seconds of the game clock and days its day numbers; a member that starts
/// with H is the total ever gained. The names are those in the save file.
struct SavedData {
    static constexpr std::size_t kDiceFaces = 6;
    static constexpr std::size_t kEnergyDrinks = 5;
    static constexpr float kCandleBoost = 0.5f; ///< The percent that each ad or gold-brick purchase adds.

    using AchievementTiers = OrderedMap<int, AchievementData>;

    SavedData();

    void ListMembers(RecordMembers& members);

    /// Gives the record an entry for every row of the tables, counts a start, and renews all that is daily if the day
    /// has changed. This and the three draws are for the player's current record.
    void CheckData();

    /// Each draws today's bonus, if the talent `id` is learned. The candle is drawn only for ADType::GC.
    void SetFlowerVal(ADType adType, int id);
    void SetDiceVal(int id);
    void SetEnergyVal(int id);

    /// The candle's factor on experience.
    double GetFlowerVal() const;

    /// 1 when that face or drink was won today, else 0. An index outside the list is logged and gives -1.
    int GetDiceVal(int idx) const;
    int GetEnergyVal(int idx) const;

    /// `node` is one of kTimedBoosts.
    BoostData& GetBoost(EffectType node);

    /// The track that BGIdx stands for; Empty when there is none.
    AudioClipType GetBackgroundTrack() const;

    /// The bare sums. The game gains through UserControl, which checks the amount and tells the player.
    void GainGC(double val);
    void GainGI(int val);
    void GainTalentPoint(int val);
    void GainSkillStone(int val);

    void Clear();

    std::string Version; ///< Of the app that made the record.
    std::string OpenID;
    GameState IsGameState = GameState::Empty;
    ADType IsADType = ADType::Empty;

    int FirstStartTimer = 0;
    int LastStartTimer = 0;
    int LastSavedTimer = 0;
    int StartCount = 0; ///< Starts, and resumes on a new day.
    int LoginDay = 0;
    int LoginDayCount = 0;
    int GameTimer = 0; ///< Seconds of play.
    int MagicArrayTimer = 0;

    double PlayerExp = 0;
    int PlayerLevel = 0;
    int OffLineTime = 0; ///< Of the trade's last sale.

    int GI = 0; ///< Gold bricks.
    int HGI = 0;
    int GIDay = 0;
    int GICount = 0; ///< Collected on the field today.
    double GC = 1;   ///< Coins.
    double HGC = 1;
    double SkillStone = 0;
    double HSkillStone = 0;
    int PositiveEnergyLv = 0;

    OrderedMap<NoviceType, NoviceData> NoviceStep;
    OrderedMap<EffectType, MyTreeData> MyTreeDatas;
    OrderedMap<UnlockType, double> AchievementDataVals;
    OrderedMap<UnlockType, AchievementTiers> AchievementDatas;
    int BGIdx = 0;
    int NoviceEnd = 0; ///< 1 once the tutorial's last popup was shown.

    int TalentPoint = 0;
    int HTalentPoint = 0;
    std::vector<int> TalentCard; ///< The drawn cards, until one is chosen.
    OrderedMap<int, TalentData> TalentDatas;

    int CollectLv = 0;  ///< The trade's sale track.
    int CollectLv2 = 0; ///< Its time track.
    OrderedMap<int, SkillData> SkillDatas;
    OrderedMap<int, GemData> GemDatas;

    int PaperDay = 0; ///< Of the last daily gift.
    int SignDay = 0;  ///< Of the last visit to the sign-in page.

    // Today's candle, dice and drinks, with how many more were bought by ad, gold bricks and coins.

    float FlowerVal = 0; ///< In percent.
    int FlowerDay = 0;
    int FlowerAD = 0;
    int FlowerGI = 0;
    int FlowerGC = 0;

    std::vector<int> DiceVal = std::vector<int>(kDiceFaces);
    int DiceDay = 0;
    int DiceAD = 0;
    int DiceGI = 0;

    std::vector<int> EnergyVal = std::vector<int>(kEnergyDrinks);
    int EnergyDay = 0;
    int EnergyAD = 0;
    int EnergyGI = 0;

    std::array<BoostData, kTimedBoosts.size()> Boosts;

    // Today's mini-game: plays, plays bought by ad, coins won.

    int GCMergeDay = 0;
    int GCMergeCount = 0;
    int GCADCount = 0;
    double GCMergeSum = 0;
};

} // namespace velmora
