/*
 * Holds the table of the three daily boosts and the functions behind its entries. A view calls
 * cells to list what is won, draw once a purchase has been counted, and, for the candle, the
 * redraw's price, test and action. The functions keep no state of their own: they work on the
 * SavedData passed in and look up table rows by talent level.
 */
#include "views/popups/DailyBoosts.h"

#include "core/player/Field.h"
#include "core/player/SavedData.h"
#include "tables/AchievementConfig.h"
#include "tables/DiceConfig.h"
#include "tables/EnergyConfig.h"
#include "tables/FlowerConfig.h"
#include "tables/GameConfig.h"
#include "tables/Ids.h"
#include "tables/UnitConfig.h"

#include <cmath>

namespace velmora {
namespace {

using Cells = std::vector<DailyBoost::Cell>;

constexpr float kChancePerPercent = 100;
constexpr double kFirstRedrawInCarrots = 7;
constexpr double kRedrawPriceGrowth = 10;

// A level without a row gives an empty list, because the loop tests row before it asks for the
// size.
Cells DiceCells(const SavedData& save, int level) {
    const DiceInfo* row = Tables().m_DiceConfig->GetInfos(level);
    Cells cells;
    for (int face = 0; row && face < std::ssize(row->val); ++face)
        cells.push_back({row->GetVal(face), save.GetDiceVal(face) > 0});
    return cells;
}

void ThrowDie(SavedData& save) {
    save.SetDiceVal(talents::kDice);
}

Cells DrinkCells(const SavedData& save, int level) {
    const EnergyInfo* row = Tables().m_EnergyConfig->GetInfos(level);
    Cells cells;
    for (int drink = 0; row && drink < std::ssize(row->val); ++drink) {
        // The values of these two drinks are divided by 100, so 250 is shown as 2.5. Both arms of
        // the choice below yield a float, which keeps the fraction even for whole table values.
        const bool isChance = drink == drinks::kRedWine || drink == drinks::kBlackTea;
        cells.push_back({row->GetVal(drink) / (isChance ? kChancePerPercent : 1), save.GetEnergyVal(drink) > 0});
    }
    return cells;
}

void DrawDrink(SavedData& save) {
    save.SetEnergyVal(talents::kEnergyDrink);
    // The robot remembers its speed, and the drink may have been the grape wine.
    if (Field::Exists())
        Field::Get().SetMoveSpeed();
}

Cells CandleCells(const SavedData& save, int /*level*/) {
    return {{save.FlowerVal, save.FlowerVal > 0},
            {save.FlowerAD * SavedData::kCandleBoost, save.FlowerAD > 0},
            {save.FlowerGI * SavedData::kCandleBoost, save.FlowerGI > 0}};
}

// Nothing is drawn: the day's counts are themselves the bonus.
void FeedCandle(SavedData&) {
    Tables().m_AchievementConfig->SetUnlockTypeValue(UnlockType::A7, 1);
}

// Each relight makes the next one ten times dearer: if GetCrops10001 gives 5, the price is 35 at a
// FlowerGC of 0, 350 at 1 and 3500 at 2.
double RelightPrice(const SavedData& save) {
    return Tables().m_UnitConfig->GetCrops10001() * kFirstRedrawInCarrots * std::pow(kRedrawPriceGrowth, save.FlowerGC);
}

// The comparison is strict, so the offer ends once FlowerVal reaches val2. A level without a row
// gets no offer.
bool CanBurnBrighter(const SavedData& save, int level) {
    const FlowerInfo* range = Tables().m_FlowerConfig->GetInfos(level);
    return range && save.FlowerVal < range->val2;
}

void Relight(SavedData& save) {
    ++save.FlowerGC;
    save.SetFlowerVal(ADType::GC, talents::kCandle);
}

constexpr DailyBoost::Redraw kRelighting{RelightPrice, CanBurnBrighter, Relight};

// clang-format off
constexpr DailyBoost kBoosts[] = {
    {.view = ViewType::DiceView, .talent = talents::kDice, .help = TextType::VMText26,
     .adType = ADType::AD_Dice, .adsPerDay = 3, .goldBrickDrawsPerDay = 2, .price = 4,
     .byAd = &SavedData::DiceAD, .byGoldBricks = &SavedData::DiceGI,
     .firstCell = 0, .cells = DiceCells, .draw = ThrowDie},
    {.view = ViewType::EnergyView, .talent = talents::kEnergyDrink, .help = TextType::VMText27,
     .adType = ADType::AD_Energy, .adsPerDay = 2, .goldBrickDrawsPerDay = 2, .price = 4,
     .byAd = &SavedData::EnergyAD, .byGoldBricks = &SavedData::EnergyGI,
     .firstCell = 0, .cells = DrinkCells, .draw = DrawDrink},
    {.view = ViewType::FlowerView, .talent = talents::kCandle, .help = TextType::VMText28,
     .adType = ADType::AD_Flower, .adsPerDay = 3, .goldBrickDrawsPerDay = 1, .price = 3,
     .byAd = &SavedData::FlowerAD, .byGoldBricks = &SavedData::FlowerGI,
     .firstCell = 1, .cells = CandleCells, .draw = FeedCandle, .redraw = &kRelighting},
};
// clang-format on

} // namespace

// The array and kRelighting have static storage, so the span stays valid, and so does the redraw
// pointer in a copied row.
std::span<const DailyBoost> DailyBoosts() {
    return kBoosts;
}

} // namespace velmora
