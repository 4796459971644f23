/*
 * Edits one line of UTF-8 text that is held by the child Text, so the field keeps no copy of its
 * own. Typed text and Backspace both go through SetText, which filters and cuts the whole line
 * anew. LateUpdate derives the placeholder and the caret from focus and content.
 */
#include "platform/ui/InputField.h"

#include "platform/system/Clock.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Input.h"
#include "platform/ui/Text.h"

namespace velmora {
namespace {

constexpr double kBlinkSeconds = 1;

bool StartsCharacter(char byte) {
    // In UTF-8 the bytes after a character's first have the form 10xxxxxx.
    return (byte & 0xc0) != 0x80;
}

} // namespace

const std::string& InputField::GetText() const {
    return GetNode().At<Text>("Text").GetText();
}

void InputField::SetText(std::string_view text) {
    std::string line;
    std::size_t length = 0;
    for (const char byte : text) {
        // Where char is signed, bytes from 0x80 up would be negative and drop out here without the
        // cast.
        if (static_cast<unsigned char>(byte) < ' ')
            continue;
        // Counting at first bytes stops before a character is begun, so none is cut: with a limit
        // of 2, "aéb" keeps "aé", which is three bytes.
        if (StartsCharacter(byte) && ++length > m_MaxLength)
            break;
        line += byte;
    }
    GetNode().At<Text>("Text").SetText(line);
}

void InputField::OnClick() {
    if (IsInteractable())
        Ui::Get().SetFocus(&GetNode());
}

void InputField::OnKeyboard(const InputEvent& event) {
    Text& composition = GetNode().At<Text>("Composition");
    switch (event.type) {
    case InputEvent::Type::Compose: composition.SetText(event.text); break;
    case InputEvent::Type::Enter: Ui::Get().SetFocus(nullptr); break;
    case InputEvent::Type::Text:
        composition.SetText("");
        SetText(GetText() + event.text);
        break;
    case InputEvent::Type::Backspace:
        // While a composition is pending, Backspace leaves the typed text alone.
        if (std::string_view text = GetText(); !text.empty() && composition.GetText().empty()) {
            while (text.size() > 1 && !StartsCharacter(text.back()))
                text.remove_suffix(1);
            SetText(text.substr(0, text.size() - 1));
        }
        break;
    default: break;
    }
}

void InputField::LateUpdate() {
    const Node& node = GetNode();
    const bool focused = Ui::Get().GetFocus() == &node;
    if (!focused)
        node.At<Text>("Composition").SetText("");
    node.At("Placeholder").SetActive(!focused && GetText().empty());
    node.At("Caret").SetOpacity(focused && std::fmod(Clock::Get().GetRealtime(), kBlinkSeconds) < kBlinkSeconds / 2);
}

} // namespace velmora
