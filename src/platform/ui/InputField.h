#pragma once

#include "platform/ui/Widget.h"

#include <string>

namespace velmora {

/// One line that the player types at the end of. What has been typed is in the child "Text"; "Placeholder" shows while
/// there is nothing, "Caret" while the field has the focus, and "Composition" holds what an input method is working on.
class InputField : public Control {
public:
    /// In characters.
    explicit InputField(std::size_t maxLength) : m_MaxLength(maxLength) {}

    const std::string& GetText() const;
    void SetText(std::string_view text);

    void OnClick() override;
    void OnKeyboard(const InputEvent& event) override;

private:
    void LateUpdate() override;

    std::size_t m_MaxLength;
};

} // namespace velmora
