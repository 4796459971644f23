#pragma once

#include <functional>
#include <vector>

namespace velmora {

/// The listeners of one event. A listener may replace the listeners while it runs; that counts from the next event on.
template <class... Args>
class Signal {
public:
    /// Gives the number by which the listener can be removed.
    int AddListener(std::function<void(Args...)> listener) {
        m_Listeners.emplace_back(++m_LastId, std::move(listener));
        return m_LastId;
    }

    void RemoveListener(int id) {
        std::erase_if(m_Listeners, [id](const auto& entry) { return entry.first == id; });
    }

    void RemoveAllListeners() { m_Listeners.clear(); }

    void Invoke(Args... args) const {
        for (const auto listeners = m_Listeners; const auto& [id, listener] : listeners)
            listener(args...);
    }

private:
    std::vector<std::pair<int, std::function<void(Args...)>>> m_Listeners;
    int m_LastId = 0;
};

} // namespace velmora
