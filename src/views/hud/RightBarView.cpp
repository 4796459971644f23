/*
 * Drives the buttons of the timed boosts. Awake sets up one for each boost that has an entry in
 * MyTreeConfig and files it in m_Dic, and Start begins a loop that refreshes them all. A refresh
 * that finds a boost running also starts a second routine, which waits for the end and then calls
 * the field's SetUnit.
 */
#include "views/hud/RightBarView.h"

#include "core/frame/UIControl.h"
#include "core/player/Field.h"
#include "core/player/UserControl.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "tables/GameConfig.h"
#include "tables/MyTreeConfig.h"
#include "tables/TextConfig.h"
#include "toolkit/OutLog.h"
#include "toolkit/ui/ToolsListener.h"
#include "views/popups/TimedBoosts.h"

namespace velmora {

void RightBarView::Awake() {
    for (const TimedBoost& boost : TimedBoosts())
        Init(boost.ability);
}

void RightBarView::Start() {
    StartRoutine(KeepRefreshing());
}

void RightBarView::Init(EffectType node) {
    // A node without an entry never gets into m_Dic, and RefreshGO passes over it for that reason.
    const MyTreeInfo* info = Tables().m_MyTreeConfig->GetInfos(node);
    if (!info)
        return;
    Node& button = GetNode().At(NameOf(node));
    button.SetActive(true);
    for (const char* child : {"S", "EdgeGlow", "RedDot", "Text"})
        button.At(child).SetActive(false);
    button.At<Image>().SetSprite(info->sprite);
    ToolsListener::BindClick(
        button, [node] { OnButton(node); }, AudioClipType::skill);
    m_Dic[node].button = &button;
}

Routine RightBarView::KeepRefreshing() {
    while (true) {
        // Refreshing before the wait brings the buttons up to date as soon as the loop starts.
        Refresh();
        co_await Seconds(static_cast<float>(m_UpdataTimer));
    }
}

void RightBarView::Refresh() {
    for (const TimedBoost& boost : TimedBoosts())
        RefreshGO(boost.ability, Player().GetSData().GetBoost(boost.ability).Timer);
}

void RightBarView::RefreshGO(EffectType node, int endTime) {
    Entry* entry = m_Dic.Find(node);
    if (!entry)
        return;
    Node& button = *entry->button;
    button.SetActive(Player().GetMyTreeValue(node) > 0);
    if (!button.IsActive())
        return;

    const int remaining = Player().CheckUTStart(endTime);
    button.At("S").SetActive(remaining > 0);
    button.At("EdgeGlow").SetActive(remaining > 0);
    // Here only the glow and the timer have been switched off. Telling the field is left to the
    // AwaitEnd that is already under way.
    if (remaining <= 0)
        return;
    button.At<Text>("S/Timer").SetText(Def::Lc()->GetText(TextType::MeiMiao, ToText(remaining)));
    // Refresh comes round again and again while the boost runs, and without this test each pass
    // would start another wait. Once the wait has finished, a later boost gets a new one.
    if (!entry->endTimer.IsRunning())
        entry->endTimer = StartRoutine(AwaitEnd(node));
}

// The end is read off the game clock. A wait for the seconds left would stand still while the app is in the background,
// and the field would keep the boost for that much longer.
Routine RightBarView::AwaitEnd(EffectType node) {
    const Until over([node] { return !Player().IsBoostRunning(node); });
    co_await over;
    co_await Seconds(1);
    // Asked only after the waits, because the field may have gone in the meantime.
    if (Field::Exists())
        Field::Get().SetUnit();
}

void RightBarView::OnButton(EffectType node) {
    for (const TimedBoost& boost : TimedBoosts())
        if (boost.ability == node)
            return UIControl::Instance->ShowView(boost.view, true);
    // Reached only when no boost matched, since a match returns from inside the loop.
    OutLog::LogErrorFormat("{0}:{1}", node, static_cast<int>(node));
}

} // namespace velmora
