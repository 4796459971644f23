/*
 * Draws one achievement family and pays out its tiers. dataIndex picks the family, and the tier is
 * looked up in table and save at every redraw instead of being kept, so a claim or a recycled row
 * leaves nothing stale. Both buttons first pass AcceptPress; a plain press then claims at once, a
 * video press only in ADCallBack. Both ways meet in AchievementsButton, which searches again,
 * pays, and marks the tier in the save with RewardType::E.
 */
#include "views/panels/AchievementItem.h"

#include "core/audio/AudioSourceControl.h"
#include "core/frame/TipsControl.h"
#include "core/player/UserControl.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "tables/AchievementConfig.h"
#include "tables/GameConfig.h"
#include "tables/TextConfig.h"
#include "tables/UnitConfig.h"
#include "toolkit/OutLog.h"
#include "toolkit/ui/ToolsListener.h"

namespace velmora {
namespace {

const AchievementConfig& Achievements() {
    return *Tables().m_AchievementConfig;
}

/// A tier's row in the table and its entry in the save; neither when there is no such tier.
struct Tier {
    const AchievementInfo* info = nullptr;
    // Points into the save, so writing through it records the claim.
    AchievementData* data = nullptr;

    // Testing one pointer is enough, since FirstUnclaimed sets both or neither.
    explicit operator bool() const { return info != nullptr; }
};

/// The save keeps a family's tiers in the order of the table.
template <class Condition>
Tier FirstUnclaimed(UnlockType family, Condition holds) {
    const AchievementConfig::Family* rows = Achievements().GetAchievementInfos(family);
    SavedData::AchievementTiers* saved = Player().GetAchievementDatasByType(family);
    // Only tiers present on both sides are looked at: 5 rows with 3 saved entries give 3, and a
    // missing side gives 0.
    const std::size_t count = rows && saved ? std::min(rows->size(), saved->size()) : 0;
    for (std::size_t i = 0; i < count; ++i)
        if (const Tier tier{&rows->At(i).second, &saved->At(i).second};
            tier.data->T != RewardType::E && holds(*tier.info))
            return tier;
    return {};
}

/// The tier to strive for, reached or not.
Tier GetBuy(UnlockType family) {
    // Accepts any unclaimed tier. With tiers at 10, 50 and 100 and the first one claimed, this is
    // the tier at 50 even if the player stands at 30.
    return FirstUnclaimed(family, [](const AchievementInfo&) { return true; });
}

/// The tier that can be claimed now.
Tier CheckAchievement(UnlockType family) {
    return FirstUnclaimed(family, [](const AchievementInfo& info) {
        return Achievements().SwitchUnlockType(info.unlockType, info.primary1);
    });
}

std::string RewardText(const AchievementInfo& tier) {
    const TextConfig& texts = *Def::Lc();
    switch (tier.rewardType) {
    // Coin rewards are stored in crops: a value of 3 with crops at 10 coins reads 30. The other
    // kinds show their value as it is.
    case RewardType::GC: return texts.GetText(TextType::BText122, Tables().m_UnitConfig->GetCropsCoin() * tier.value);
    case RewardType::GI: return texts.GetText(TextType::BText123, tier.value);
    case RewardType::S: return texts.GetText(TextType::BText124, tier.value);
    case RewardType::G: return texts.GetText(TextType::BText104, tier.value);
    default: return {};
    }
}

} // namespace

void AchievementItem::OnEnable() {
    ToolsListener::BindClick(m_ButtonTr, [this] { onClick(); });
    ToolsListener::BindClick(m_ButtonADTr, [this] { onClickAD(); });
}

void AchievementItem::OnDisable() {
    for (Node* button : {m_ButtonTr, m_ButtonADTr})
        ToolsListener::OnRemoveAllListeners(button);
}

void AchievementItem::Update() {
    // The exchange stores the current second and returns the previous one, so frames within the
    // same second do nothing. An unbound row leaves the timer alone.
    if (const int now = Tables().m_CurrentTimer(); IsBound() && std::exchange(m_UpdataTimer, now) != now)
        updateItem();
}

void AchievementItem::onUpdateItem(int position) {
    // AchievementView takes the list's length from the enum and not from this table, so a position
    // may lie past the last family. The row then keeps what it showed.
    if (position >= std::ssize(Achievements().GetAch()))
        return;
    dataIndex = position;
    updateItem();
}

UnlockType AchievementItem::GetFamily() const {
    return Achievements().GetAchTypeByIdx(dataIndex);
}

void AchievementItem::updateItem() {
    if (!IsBound())
        return;
    const auto& [family, tiers] = Achievements().GetAch().At(dataIndex);
    const Tier next = GetBuy(family);
    // With every tier claimed, the last one stays on show with a full bar, "MAX" and no buttons.
    // The family needs at least one tier for this.
    const AchievementInfo& tier = next ? *next.info : tiers.At(tiers.size() - 1).second;
    const double figure = Achievements().GetUnlockTypeValue(family);

    for (Node* button : {m_ButtonTr, m_ButtonADTr})
        button->SetActive(bool(next));
    m_ButtonTr->At("RedDot").SetActive(bool(CheckAchievement(family)));
    // Capped because the figure can pass the goal before the claim: 30 of 50 gives 0.6, 150 of 100
    // gives 1.
    Bar->SetValue(next ? static_cast<float>(std::min(figure / tier.primary1, 1.0)) : 1);
    BarText->SetText(next ? Def::Lc()->GetText(TextType::Symbol2, figure, tier.primary1) : "MAX");
    Name->SetText(tier.GetName());
    ItemIcon->SetSprite(tier.sprite);
    Desc1->SetText(tier.GetDescEx());
    Desc2->SetText(RewardText(tier));
}

bool AchievementItem::AcceptPress() const {
    if (!IsBound())
        return false;
    // The buttons are visible from the moment that an unclaimed tier exists, reached or not, so
    // the press has to be checked here.
    if (CheckAchievement(GetFamily()))
        return true;
    Alert(Def::Lc()->GetText(TextType::BText127));
    return false;
}

void AchievementItem::onClick() {
    if (!AcceptPress())
        return;
    AchievementsButton(GetFamily(), ADType::Empty);
    PlaySound(AudioClipType::receive);
}

void AchievementItem::onClickAD() {
    if (!AcceptPress())
        return;
    PlaySound(AudioClipType::DefaultButton);
    // The family travels as the video's value and comes back as the last argument of ADCallBack.
    Player().GetAdsManager()->ShowAD(ADType::AD_Achievement, AnswerTo(*this, &AchievementItem::ADCallBack),
                                     static_cast<int>(GetFamily()));
    updateItem();
}

void AchievementItem::ADCallBack(CallbackType callbackType, ADType adType, int family) {
    if (callbackType != CallbackType::Cancel)
        AchievementsButton(static_cast<UnlockType>(family), adType);
}

void AchievementItem::AchievementsButton(UnlockType family, ADType adType) {
    // Searched again because a tier may have been claimed while a video ran. If none is left,
    // nothing is paid and the row is only redrawn.
    if (const Tier tier = CheckAchievement(family)) {
        if (Player().ReceiveRewards(tier.info->rewardType, 0, tier.info->value, adType, true))
            tier.data->T = RewardType::E;
        else
            OutLog::LogErrorFormat("data id:{0}", tier.info->Id);
        Player().GetNoviceManager().SetNovice(NoviceType::S7, tier.info->Id, 1);
    }
    updateItem();
}

} // namespace velmora
