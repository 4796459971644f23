// UnitConfig's answers to the spawn timer.

#include "tables/Formulas.h"
#include "tables/GameConfig.h"
#include "tables/Lookup.h"
#include "tables/OthersConfig.h"
#include "tables/SkillLevelConfig.h"
#include "tables/UnitConfig.h"
#include "toolkit/ToolsManager.h"

#include <algorithm>

namespace velmora {

using namespace formulas;

namespace {

using enum UnitType;

// The top of the scale on which chances are compared with roll(): 800 stands for 8 percent.
constexpr int kCertain = 10000;

// Looked up at each call, so the tables must be in place before a rule that uses it is asked,
// though not when kRules is built.
const OthersConfig& Others() {
    return *Tables().m_OthersConfig;
}

bool Bought(EffectType node) {
    return level(node) >= 1;
}

// Cuts off the fraction, so an upgrade worth 2.9 counts as 2.
int Whole(double value) {
    return static_cast<int>(value);
}

struct Share {
    int id;
    int chance;
};

/// One roll: the highest numbers give the rare unit, those below them the uncommon one, and all the rest `usual`.
int Pick(int usual, Share uncommon, Share rare) {
    const int rolled = roll();
    // With 800 for the uncommon and 200 for the rare unit, rolls up to 9000 give the usual one,
    // 9001 to 9800 the uncommon and higher ones the rare. A rare chance of 0 puts the second bound
    // at 10000, out of reach. If the chances exceed 10000 together, the rare unit keeps its share
    // and the uncommon one loses.
    if (rolled <= kCertain - rare.chance - uncommon.chance)
        return usual;
    return rolled <= kCertain - rare.chance ? uncommon.id : rare.id;
}

// Both ends can come up: ids 10 to 13 ask for GetRandom(0, 4), whose upper bound is left out. The
// ids between the two must all exist.
int AnyOf(int firstId, int lastId) {
    return firstId + ToolsManager::GetRandom(0, lastId - firstId + 1);
}

/// The highest roll that gives each quality. A roll above them all gives no gem.
struct GemBounds {
    // The bounds are tested from this one down, so a quality left at 0 cannot be hit by a roll
    // that has already passed the ordinary bound.
    int ordinary;
    int prestige = 0;
    int mythology = 0;
};

// Luck moves rolls from ordinary gems to better ones. With a luck of 500 and UT052 alone, the
// bounds are 6500 and 9000, so prestige grows from 2000 rolls to 2500. With UT064 as well they are
// 6000, 8500 and 10000: the ordinary share gives up 1000, of which prestige and mythology gain 500
// each.
GemBounds GetGemBounds() {
    const int luck = Whole(t(UT074));
    if (!Bought(UT052))
        return {kCertain};
    if (!Bought(UT064))
        return {7000 - luck, 9000};
    return {7000 - 2 * luck, 9000 - luck, kCertain};
}

double CropCap() {
    if (!Bought(UT001))
        return 0;
    const double cap = sum(UT001, UT004, UT271, UT272, UT273, UT274, UT275, UT276, UT277, UT278, UT279, UT280, UT281) +
                       talent(talents::kCropCap) + Others().GetPositiveEnergyPro(PositiveEnergyType::COUNT);
    // UT033 counts only while CheckUTStart reports the saved timer as running, so the cap can drop
    // again without an upgrade being lost.
    return PlayerValues::Get().CheckUTStart(saved().UT015Timer) >= 1 ? cap + t(UT033) : cap;
}

int GemLevel(int id) {
    const GemData* data = PlayerValues::Get().GetGemDatas(id);
    return data ? data->GetLv() : 0;
}

int RollGoldBrick() {
    // The limit is tested first, so no roll is used up once the saved count has reached it.
    return saved().GICount < Others().m_GICount && roll() < 3000 ? units::kGoldBrick : 0;
}

int RollCollector(int id, double chance) {
    // A chance of 0 is turned away before the roll, so even the lowest roll cannot win with it.
    return chance > 0 && chance >= roll() ? id : 0;
}

int RollSkill(int id, int chanceAttribute, int chanceTalent) {
    const SkillLevelInfo* chance = PlayerValues::Get().GetSkillLevelInfo(chanceAttribute);
    // The talent adds to the skill's own chance: 200 and 300 win on rolls up to 500. Without a row
    // for the skill's chance the talent alone gives nothing.
    return chance && talent(chanceTalent) + chance->val >= roll() ? id : 0;
}

/// Unlike the others, an auto-skill must beat the roll.
int RollAutoSkill(int id, double chance) {
    // A chance of 500 wins on 499 but not on 500, where RollSkill would still win.
    return chance > roll() ? id : 0;
}

/// None while the kind is locked; then one, and what upgrades add.
double Allowed(bool unlocked, double more = 0) {
    return unlocked ? more + 1 : 0;
}

/// The answers of one kind to the three questions of UnitCommon.
struct Rule {
    UnitType type;
    double (*count)();
    double (*period)();
    int (*id)();
};

// Taking the seconds as a template argument leaves nothing to capture, so the function fits Rule's
// plain pointer.
template <float seconds>
double Every() {
    return seconds;
}

// For kinds that need no unlocking: one allowed, no waiting time, and the same id each time
// without a roll.
template <int id>
constexpr Rule OnDemand(UnitType type) {
    return {type, [] { return 1.0; }, Every<0.0f>, [] { return id; }};
}

// One talent value serves twice: above 0 it unlocks the kind, and it is also the chance that
// RollAutoSkill compares with the roll.
template <int id, int chanceTalent, float seconds>
constexpr Rule TalentAutoSkill(UnitType type) {
    return {type, [] { return Allowed(talent(chanceTalent) > 0); }, Every<seconds>,
            [] { return RollAutoSkill(id, talent(chanceTalent)); }};
}

// clang-format off
constexpr Rule kRules[] = {
    {Crops, CropCap, Every<0.0f>, UnitConfig::GetCrops},
    OnDemand<units::kCollect1>(Collect1),
    OnDemand<units::kCollect2>(Collect2),
    OnDemand<units::kCollect3>(Collect3),
    OnDemand<units::kCollect4>(Collect4),
    OnDemand<units::kCollect5>(Collect5),
    OnDemand<units::kCollect6>(Collect6),
    {Chest,
        [] { return Allowed(Bought(UT029), t(UT100)); },
        [] { return 10 - t(UT047); },
        UnitConfig::GetChest},
    {Chest2,
        [] { return Allowed(talentLevel(talents::kChest) >= 1); },
        Every<30.0f>,
        [] { return talent(talents::kChest) >= roll() ? units::kTalentChest : 0; }},
    {Sack,
        [] { return Allowed(Bought(UT049), Whole(t(UT104))); },
        [] { return 300 - sum(UT060, UT219); },
        UnitConfig::GetSack},
    {SkillStone,
        [] { return Allowed(Bought(UT021), Whole(t(UT069))); },
        [] { return 3 - sum(UT034, UT208); },
        UnitConfig::GetSkillStone},
    {Gem,
        [] { return Allowed(Bought(UT040), Whole(t(UT117))); },
        [] { return Others().m_GemTimer - t(UT058); },
        UnitConfig::GetGems},
    {Statue,
        [] { return Allowed(Bought(UT105), sum(UT024, UT204)); },
        [] { return 15 - sum(UT018, UT227, UT228); },
        UnitConfig::GetStatues},
    {Marker,
        [] { return Allowed(t(UT048) > 0, Whole(sum(UT116, UT217))); },
        Every<3.0f>,
        UnitConfig::GetMarkers},
    {GI,
        [] { return Allowed(t(UT133) > 0); },
        [] { return static_cast<double>(Others().m_GITimer); },
        RollGoldBrick},
    {Collect7,
        [] { return Allowed(GemLevel(gems::kCollector) >= 1); },
        Every<1.0f>,
        [] { return RollCollector(units::kCollect7, gem(gems::kCollector)); }},
    {Collect8,
        [] { return Allowed(talentLevel(talents::kRipeCollector) >= 1); },
        Every<1.0f>,
        [] { return RollCollector(units::kCollect8, talent(talents::kRipeCollector)); }},
    {Skill1,
        [] { return Allowed(skillLevel(skills::kAbsorb) > 0, t(UT032)); },
        [] { return double{skill(skills::kAbsorbPeriod)}; },
        [] { return RollSkill(skills::kAbsorb, skills::kAbsorbChance, talents::kAbsorbChance); }},
    {Skill2,
        [] { return Allowed(skillLevel(skills::kWatering) > 0, t(UT233)); },
        [] { return double{skill(skills::kWateringPeriod)}; },
        [] { return RollSkill(skills::kWatering, skills::kWateringChance, talents::kWateringChance); }},
    {Skill3,
        [] { return Allowed(skillLevel(skills::kLightning) > 0); },
        [] { return double{skill(skills::kLightningPeriod)}; },
        [] { return RollSkill(skills::kLightning, skills::kLightningChance, talents::kLightningChance); }},
    {Skill4,
        [] { return Allowed(skillLevel(skills::kWave) > 0, t(UT234)); },
        [] { return double{skill(skills::kWavePeriod)}; },
        [] { return RollSkill(skills::kWave, skills::kWaveChance, talents::kWaveChance); }},
    {AutoSkill1,
        [] { return Allowed(Bought(UT010)); },
        Every<2.5f>,
        [] { return RollAutoSkill(units::kAutoSkill1, sum(UT118, UT202, UT010)); }},
    {AutoSkill2,
        [] { return Allowed(Bought(UT022)); },
        Every<2.8f>,
        [] { return RollAutoSkill(units::kAutoSkill2, sum(UT119, UT205, UT022)); }},
    {AutoSkill3,
        [] { return Allowed(Bought(UT031)); },
        Every<3.0f>,
        [] { return RollAutoSkill(units::kAutoSkill3, sum(UT120, UT212, UT031)); }},
    {AutoSkill4,
        [] { return Allowed(Bought(UT057)); },
        Every<3.2f>,
        [] { return RollAutoSkill(units::kAutoSkill4, sum(UT121, UT215, UT057)); }},
    TalentAutoSkill<units::kAutoSkill10, talents::kAutoSkill10, 2.6f>(AutoSkill10),
    TalentAutoSkill<units::kAutoSkill20, talents::kAutoSkill20, 2.9f>(AutoSkill20),
    TalentAutoSkill<units::kAutoSkill30, talents::kAutoSkill30, 3.2f>(AutoSkill30),
    TalentAutoSkill<units::kAutoSkill40, talents::kAutoSkill40, 3.5f>(AutoSkill40),
};
// clang-format on

} // namespace

double UnitConfig::GetUnitCommon(UnitCommon question, UnitType type) const {
    const auto rule = std::ranges::find(kRules, type, &Rule::type);
    // UnitConfig can register a type that has no rule here, such as FX_SoftStar. Asking about one
    // is logged and answered with 0, which reads as none allowed or no unit.
    if (rule == std::end(kRules)) {
        LogMiss("unitType:", type);
        return 0;
    }
    switch (question) {
    case UnitCommon::Count: return rule->count();
    case UnitCommon::CD: return rule->period();
    case UnitCommon::ID: return rule->id();
    }
    return 0;
}

int UnitConfig::GetCrops() {
    // CropCap allows no crops before UT001, so a request at this point is logged as an error, with
    // the levels of the three crop nodes.
    if (!Bought(UT001)) {
        OutLog::LogErrorFormat("UT001:{0},UT007:{1},UT042:{2}", level(UT001), level(UT007), level(UT042));
        return 0;
    }
    if (!Bought(UT007))
        return units::kCarrot;
    // Fixed shares are added after the bonuses are cut to whole numbers: bonuses of 12.7 make 812.
    // Until UT042 is bought the pumpkin's chance is 0 and Pick cannot reach it.
    const int cabbage = Whole(sum(UT011, UT201) + gem(gems::kCabbageChance)) + 800;
    const int pumpkin = Bought(UT042) ? Whole(sum(UT044, UT209) + gem(gems::kPumpkinChance)) + 200 : 0;
    return Pick(units::kCarrot, {units::kCabbage, cabbage}, {units::kPumpkin, pumpkin});
}

int UnitConfig::GetChest() {
    if (!Bought(UT029))
        return 0;
    const int plain = Whole(sum(UT114, UT029) + Others().GetPositiveEnergyPro(PositiveEnergyType::CHESTPRO));
    const int gold = Bought(UT041) ? Whole(sum(UT115, UT041)) : 0;
    // Here the usual result is no chest. With 1500 for plain and 500 for gold, rolls up to 8000
    // give none, 8001 to 9500 a plain chest and higher ones a gold one.
    return Pick(0, {units::kChest, plain}, {units::kGoldChest, gold});
}

int UnitConfig::GetMarkers() {
    if (!Bought(UT048))
        return 0;
    const int forCoins = Whole(sum(UT056, UT239, UT240, UT048));
    // Gem markers stay at a chance of 0 until UT063 is bought; until then a roll can give a coin
    // marker or none.
    const int forGems = Bought(UT063) ? Whole(sum(UT068, UT220, UT063)) : 0;
    return Pick(0, {units::kCoinMarker, forCoins}, {units::kGemMarker, forGems});
}

int UnitConfig::GetStatues() {
    if (!Bought(UT105))
        return 0;
    // The talent takes away from the side angel's 1000, so its value must not exceed that: a
    // negative chance would make Pick return none for rolls that belong to the front angel.
    const int side = 1000 - Whole(talent(talents::kFewerSideAngels));
    const int front = Bought(UT017) ? Whole(sum(UT023, UT231, UT232)) + 2500 : 0;
    return Pick(0, {units::kSideAngel, side}, {units::kFrontAngel, front});
}

int UnitConfig::GetSack() {
    // This roll decides whether a sack comes at all; its size is drawn separately below.
    const double chance = sum(UT055, UT237, UT238, UT049);
    if (chance < roll())
        return 0;
    const double quality = t(UT103);
    if (quality <= 0)
        return units::kSack1;
    // A quality of 2 makes kSack1 and the next two sizes equally likely, while one below 1 still
    // leaves just kSack1.
    const int size = ToolsManager::GetRandom(0, Whole(quality) + 1);
    // Guards against a quality higher than there are sizes: an id past kSack4 is logged and
    // replaced by the first sack.
    if (units::kSack1 + size <= units::kSack4)
        return units::kSack1 + size;
    OutLog::LogErrorFormat("k:{0},p:{1},v:{2}", size, chance, quality);
    return units::kSack1;
}

int UnitConfig::GetSkillStone() {
    // A sum equal to the roll wins. The lock is not tested here but in the Count answer, which is
    // 0 until UT021 is bought.
    return sum(UT036, UT210, UT021) >= roll() ? units::kSkillStone : 0;
}

int UnitConfig::GetGems() {
    // The lock is tested before the roll. The chances of nodes, gem and talent add up, and a sum
    // equal to the roll is enough.
    if (!Bought(UT040) || sum(UT040, UT071) + gem(gems::kGemChance) + talent(talents::kGemChance) < roll())
        return 0;
    const GemBounds upTo = GetGemBounds();
    // A fresh roll, because the first one is known to be low after passing and would favour
    // ordinary gems.
    const int quality = roll();
    if (quality <= upTo.ordinary)
        return AnyOf(gems::kCollector, gems::kDoubleExp);
    if (quality <= upTo.prestige)
        return AnyOf(gems::kCarrotValue, gems::kPumpkinChance);
    // With the mythology bound still at 0, a roll above prestige ends with no gem, although the
    // first roll was won.
    return quality <= upTo.mythology ? AnyOf(gems::kGemChance, gems::kDoubleCoins) : 0;
}

} // namespace velmora
