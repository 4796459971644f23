#pragma once

#include <functional>
#include <vector>

namespace velmora {

/// The listeners of one event. A listener may replace the listeners while it runs; that counts from the next event on.
template <class... Args>
class Signal {
public:
    void AddListener(std::function<void(Args...)> listener) { m_Listeners.push_back(std::move(listener)); }
    void RemoveAllListeners() { m_Listeners.clear(); }

    void Invoke(Args... args) const {
        for (const auto listeners = m_Listeners; const auto& listener : listeners)
            listener(args...);
    }

private:
    std::vector<std::function<void(Args...)>> m_Listeners;
};

} // namespace velmora
