#pragma once

#include "platform/base/OrderedMap.h"
#include "toolkit/TextType.h"
#include "toolkit/ToolsManager.h"

namespace velmora {

/// The interface's shared words and formats. A key without a text is logged and reads "unknown".
class TextConfig {
public:
    void Init();

    /// A second text for one key is logged and dropped.
    void InitText(TextType type, std::string_view text);

    std::string GetText(TextType type) const;

    /// With another text for {0}; empty when that one is.
    std::string GetText(TextType type, TextType type2) const;

    /// With the arguments for {0}, {1} and {2}: texts as they are, numbers through NumFormat.
    template <class... Args>
    std::string GetText(TextType type, const Args&... args) const {
        return Format(GetText(type), Shown(args)...);
    }

    std::string GetTextLanguage(TextType type, int language) const;

    /// Every text split into its languages, by key.
    const OrderedMap<TextType, std::vector<std::string>>& GetTexts() const { return m_Text; }
    void SetTexts(OrderedMap<TextType, std::vector<std::string>> texts) { m_Text = std::move(texts); }

private:
    static std::string Shown(double number) { return ToolsManager::NumFormat(number); }
    static std::string_view Shown(std::string_view text) { return text; }

    OrderedMap<TextType, std::vector<std::string>> m_Text;
};

/// The views' short way to their texts: `Def::Lc()->GetText(TextType::LV, level)`.
class Def {
public:
    /// Null while there is no registry.
    static const TextConfig* Lc();
};

} // namespace velmora
