/*
 * Keeps a count of remaining ticks for each key: Check starts a count or refuses, and Update runs
 * the counts down and frees the keys.
 */
#include "toolkit/ui/ClickDelayManager.h"

#include "toolkit/OutLog.h"
#include "toolkit/Providers.h"
#include "toolkit/TextType.h"

namespace velmora {

bool ClickDelayManager::Check(const std::string& name, int timer) {
    constexpr float kAlertSeconds = 1.5f;
    if (!m_Dic.contains(name)) {
        Add(name, timer);
        return false;
    }
    if (Alerts::Exists())
        Alerts::Get().ShowAlert(DisplayTables::TextOrEmpty(TextType::BText102), kAlertSeconds);
    return true;
}

void ClickDelayManager::Add(const std::string& name, int timer) {
    if (!m_Dic.emplace(name, ButtonInfo{timer}).second)
        OutLog::LogError("name:" + name);
}

void ClickDelayManager::Update() {
    m_OtherStus.clear();
    // Keys are gathered first because erasing one here would invalidate the loop's iterator. A
    // timer of 3 is freed on the third tick.
    for (auto& [name, info] : m_Dic)
        if (info.timer-- <= 1)
            m_OtherStus.push_back(name);
    for (const std::string& name : m_OtherStus)
        m_Dic.erase(name);
}

} // namespace velmora
