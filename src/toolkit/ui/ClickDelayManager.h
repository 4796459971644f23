#pragma once

#include <map>
#include <string>
#include <vector>

namespace velmora {

/// A key that is cooling down.
struct ButtonInfo {
    int timer = 0; ///< Ticks left.
};

/// Keeps the player from repeating an action too soon. Its owner ticks it once a second, so a cool-down of n ticks
/// lasts between n − 1 and n seconds.
class ClickDelayManager {
public:
    /// True, with an alert, while `name` is cooling down. Otherwise false, and its cool-down starts.
    bool Check(const std::string& name, int timer);

    /// A key that is cooling down already is logged and left as it is.
    void Add(const std::string& name, int timer);
    void Update();

private:
    std::map<std::string, ButtonInfo> m_Dic;
    std::vector<std::string> m_OtherStus; ///< The keys that a tick frees.
};

} // namespace velmora
