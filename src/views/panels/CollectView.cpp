/*
 * Runs the automatic sale and the panel that upgrades it. Start builds the panel, has SetData
 * store the sale's duration in m_Timer, and only then starts PlayAndWait, which counts up to that
 * time and calls Sell. Both upgrade tracks share one path: TrackOf gathers a track's level, limit
 * and price, ShowTrack offers the matching button, and Raise writes the new level and refreshes.
 * The levels live in the save, so an upgrade reaches the running routine through SetData and Sell.
 */
#include "views/panels/CollectView.h"

#include "core/frame/TipsControl.h"
#include "core/player/Amounts.h"
#include "core/player/UserControl.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "tables/AchievementConfig.h"
#include "tables/CollectConfig.h"
#include "tables/DiceConfig.h"
#include "tables/GameConfig.h"
#include "tables/TextConfig.h"
#include "tables/UnitConfig.h"
#include "toolkit/ui/ToolsListener.h"

namespace velmora {
namespace {

/// How often the sale routine looks whether the trade has been unlocked.
constexpr float kLockedSeconds = 10;

// ShowButton goes through this list to show one button and hide the rest, so a name that is
// missing here would never be switched.
constexpr std::string_view kButtons[] = {"ButtonGC", "ButtonGI", "ButtonAD", "ButtonMax"};

// Reads the saved level at each call, so a sale always uses the latest upgrade. Null when the
// table has no such level.
const CollectInfo* CurrentSale() {
    return Tables().m_CollectConfig->GetInfos(Player().GetSData().CollectLv);
}

// Each lot is the same number of crops at a different price: 20 crops worth 5 coins each make 100.
CollectView::Lots LotsOf(const CollectInfo& sale) {
    UnitConfig& crops = *Tables().m_UnitConfig;
    return {crops.GetCrops10001() * sale.num, crops.GetCrops10002() * sale.num, crops.GetCrops10003() * sale.num};
}

double WithBonuses(double coins) {
    // The dice value is a percentage on top, so 100 doubles the coins. UT305 is a plain factor, so
    // 1 leaves them unchanged.
    if (Player().GetMyTreeLevel(EffectType::UT304) > 0)
        coins *= 1 + Tables().m_DiceConfig->GetDiceVal() / 100;
    return coins * Player().GetMyTreeValue(EffectType::UT305);
}

} // namespace

/// Either track, where the player stands on it.
struct CollectView::Track {
    ADType adType;
    std::string_view levelText;
    std::string_view suffix; ///< Of its buttons' names.
    // Refers to the level in the save itself. Writing it changes the save, even through a const
    // Track.
    int& level;
    int maxLevel;

    // Of the step to the next level. Null when the table lacks the level.
    const BaseInfo* step;
    const CollectPrice* price;
};

// Takes a fresh look at the save, so that a late answer works from the current level. Any type
// other than AD_Collect1 gets the time track. The row is given twice because it serves both as
// BaseInfo and as CollectPrice.
CollectView::Track CollectView::TrackOf(ADType adType) {
    const CollectConfig& table = *Tables().m_CollectConfig;
    SavedData& save = Player().GetSData();
    if (adType == ADType::AD_Collect1) {
        const CollectInfo* row = table.GetInfos(save.CollectLv);
        return {ADType::AD_Collect1, "Lv1", "", save.CollectLv, table.GetMaxLevel(), row, row};
    }
    const CollectInfo2* row = table.GetInfos2(save.CollectLv2);
    return {ADType::AD_Collect2, "Lv2", "2", save.CollectLv2, table.GetMaxLevel2(), row, row};
}

void CollectView::Start() {
    Build();
    // Must precede the routine: with m_Timer still 0 it would skip the countdown and go straight
    // to a sale.
    SetData();
    StartRoutine(PlayAndWait());
}

void CollectView::Init() {
    m_Text = &m_View->At<Text>("Text");
    m_Progress = &m_View->At<Slider>("Progress");
    m_View->At<Text>("Title/Text").SetText(Def::Lc()->GetText(TextType::VMText6));
    ToolsListener::BindClick(m_View->At("ButtonX"), [this] { OnClose(); });
}

void CollectView::SetData() {
    const CollectInfo* sale = CurrentSale();
    const CollectInfo2* time = sale ? Tables().m_CollectConfig->GetInfos2(Player().GetSData().CollectLv2) : nullptr;
    // Both rows are needed. If either is missing, the panel and m_Timer keep their last state, and
    // ShowTrack can rely on step and price.
    if (!time)
        return;
    m_Timer = time->timer;

    const auto show = [this](std::string_view path, TextType text, auto... numbers) {
        m_View->At<Text>(path).SetText(Def::Lc()->GetText(text, numbers...));
    };
    const Lots lots = LotsOf(*sale);
    show("Gred/Text1", TextType::VMText16);
    show("Gred/Text2", TextType::VMText17, sale->num);
    show("Gred/Text3", TextType::VMText18, sale->GetDescEx(sale->pro1), WithBonuses(lots.m_GC10001));
    show("Gred/Text4", TextType::VMText19, sale->GetDescEx(sale->pro2), WithBonuses(lots.m_GC10002));
    show("Gred/Text5", TextType::VMText20, sale->GetDescEx(sale->pro3), WithBonuses(lots.m_GC10003));
    show("Gred/Text6", TextType::VMText21, time->timer);
    show("Gred/Text7", TextType::VMText15);
    ShowTrack(TrackOf(ADType::AD_Collect1));
    ShowTrack(TrackOf(ADType::AD_Collect2));
}

void CollectView::ShowTrack(const Track& track) {
    m_View->At<Text>(track.levelText).SetText(Def::Lc()->GetText(TextType::LV2, track.level, track.maxLevel));
    // Returns before the price is read, as there is no further level to buy.
    if (track.level >= track.maxLevel) {
        ShowButton(track, "ButtonMax", "");
        return;
    }

    const ADType adType = track.adType;
    const std::string caption = track.step->GetDesc();
    const auto offer = [&](std::string_view name, double price, AudioClipType sound, std::function<bool()> pay) {
        Node& button = ShowButton(track, name, caption);
        button.At<Text>("Reward/Text").SetText(Def::Lc()->GetText(TextType::FontStyle1, price));
        // Keeps only the type and the payment, not the Track, which is gone by the time of the
        // click. The track is taken anew after paying, and a payment that fails raises nothing.
        const auto buy = [this, adType, pay] {
            if (pay())
                Raise(TrackOf(adType));
        };
        ToolsListener::BindClick(button, buy, sound);
    };
    // The first price above zero decides: gc, then gi, and with neither the step costs a video. A
    // row with gc 0 and gi 20 shows ButtonGI.
    if (const double gc = track.price->gc; gc > 0)
        offer("ButtonGC", gc, AudioClipType::purchase, [gc] { return Player().ReduceGC(gc); });
    else if (const double gi = track.price->gi; gi > 0)
        offer("ButtonGI", gi, AudioClipType::DefaultButton, [gi] { return Player().ReduceGI(ToCount(gi)); });
    else
        ToolsListener::BindClick(ShowButton(track, "ButtonAD", caption), [this, adType] {
            Player().GetAdsManager()->ShowAD(adType, AnswerTo(*this, &CollectView::ButtonCallBack));
        });
}

// The button that stays is never hidden in between: a sale must not let go of it under the player's finger.
Node& CollectView::ShowButton(const Track& track, std::string_view name, std::string_view caption) {
    const auto button = [&](std::string_view kind) -> Node& {
        // The suffix tells the tracks apart: "Buttons/ButtonGC" belongs to the first,
        // "Buttons/ButtonGC2" to the second.
        return m_View->At(Format("Buttons/{0}{1}", kind, track.suffix));
    };
    for (const std::string_view kind : kButtons)
        button(kind).SetActive(kind == name);
    button(name).At<Text>("Text").SetText(caption);
    return button(name);
}

void CollectView::SetCollectLv1() {
    Raise(TrackOf(ADType::AD_Collect1));
}

void CollectView::SetCollectLv2() {
    Raise(TrackOf(ADType::AD_Collect2));
}

void CollectView::Raise(const Track& track) {
    if (!track.step)
        return;
    // The cap matters for late answers: at level 10 of 10 another raise leaves 10.
    track.level = std::min(track.level + 1, track.maxLevel);
    SetData();
}

void CollectView::ButtonCallBack(CallbackType callbackType, ADType adType, int /*value*/) {
    // A cancelled video leads to an offer to pay price->ad instead. The same method takes the
    // answer to that offer, so accepting it raises the track by the branches below.
    if (callbackType == CallbackType::Cancel) {
        if (const CollectPrice* price = TrackOf(adType).price)
            TipsControl::Instance->ShowConfirmAD(Def::Lc()->GetText(TextType::VMText35, price->ad),
                                                 AnswerTo(*this, &CollectView::ButtonCallBack), adType, 0, price->ad);
    } else if (adType == ADType::AD_Collect1) {
        SetCollectLv1();
    } else if (adType == ADType::AD_Collect2) {
        SetCollectLv2();
    } else {
        SetData();
    }
}

// Texts are laid out only when they are seen, so with the panel closed a step costs next to nothing.
Routine CollectView::PlayAndWait() {
    const Seconds locked(kLockedSeconds);
    const Seconds step(m_Tmp);
    // m_Timer is read anew at each step, so an upgrade works at once: if it falls from 4 to 2.5
    // with 3 seconds elapsed, the next pass sells. While the trade is locked, elapsed stands
    // still.
    for (float elapsed = 0;;) {
        if (Player().GetMyTreeLevel(EffectType::UT132) <= 0) {
            co_await locked;
        } else if (elapsed < m_Timer) {
            elapsed += m_Tmp;
            // The last step may overshoot: a timer of 1 with steps of 0.4 ends at 1.2, and the
            // clamp keeps the text from going below zero.
            ShowCountdown(ToolsManager::NumFormat(std::max(m_Timer - elapsed, 0.0f), true), elapsed / m_Timer);
            co_await step;
        } else {
            elapsed = 0;
            ShowCountdown(ToolsManager::NumFormat(0), 1);
            // Leaves the full bar on screen for one step before the sale.
            co_await step;
            Sell();
        }
    }
}

void CollectView::ShowCountdown(const std::string& seconds, float progress) {
    m_Text->SetText(Def::Lc()->GetText(TextType::MeiMiao, seconds));
    m_Progress->SetValue(progress);
}

void CollectView::Sell() {
    const CollectInfo* sale = CurrentSale();
    if (!sale)
        return;
    // The bonuses apply to the drawn lot alone. A result of 0 changes neither the money nor
    // OffLineTime, but the panel is still refreshed.
    if (const double coins = WithBonuses(LotsOf(*sale).Drawn(*sale, ToolsManager::GetRandom10000())); coins > 0) {
        Player().AddGC(coins);
        Player().GetSData().OffLineTime = Player().GetTime();
        Tables().m_AchievementConfig->SetUnlockTypeValue(UnlockType::A_14, coins);
    }
    SetData();
}

// The chances lie end to end on the roll's range, and what they leave over sells nothing: with
// 5000, 3000 and 1000, a roll of 7000 gives the second crop and 9500 gives 0.
double CollectView::Lots::Drawn(const CollectInfo& sale, int roll) const {
    if (roll < sale.pro1)
        return m_GC10001;
    if (roll <= sale.pro1 + sale.pro2)
        return m_GC10002;
    return roll <= sale.pro1 + sale.pro2 + sale.pro3 ? m_GC10003 : 0;
}

} // namespace velmora
