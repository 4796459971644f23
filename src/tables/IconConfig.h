#pragma once

#include "platform/base/OrderedMap.h"

#include <string>
#include <utility>

namespace velmora {

struct Sprite;

/// The interface's shared pictures by name: currencies, crops, marks and the faces of buttons.
class IconConfig {
public:
    void Init();
    void InitIcons(const std::string& url, const std::string& name);

    /// The empty key gives null without being logged.
    const Sprite* GetIconsByKey(const std::string& key) const;

    const OrderedMap<std::string, const Sprite*>& GetIcons() const { return m_Icons; }
    void SetIcons(OrderedMap<std::string, const Sprite*> icons) { m_Icons = std::move(icons); }

private:
    OrderedMap<std::string, const Sprite*> m_Icons;
};

} // namespace velmora
