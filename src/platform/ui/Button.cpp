/*
 * Turns clicks into signals and shows the state of buttons and toggles. A button works out its
 * look anew whenever it is prepared for drawing, while a toggle stores its state and sends every
 * change through Set, which also switches off its siblings in a group.
 */
#include "platform/ui/Button.h"

#include "platform/render/Painter.h"
#include "platform/ui/Image.h"

namespace velmora {
namespace {

constexpr Color kPressedTint = Color::Hex(0xe0e0e0);
constexpr Color kDisabledTint = Color::Hex(0xd4d4d4);

} // namespace

void Button::OnClick() {
    if (IsInteractable())
        onClick.Invoke();
}

void Button::Prepare(Painter& painter) const {
    if (m_Look == Look::Flat)
        return;
    ShowPress(painter);

    const bool disabled = !IsInteractable();
    // Disabled wins over pressed. At rest this is null, which clears the state sprite that an
    // earlier frame gave to the Image.
    const Sprite* sprite = disabled ? m_DisabledSprite : IsPressed() ? m_PressedSprite : nullptr;
    if (Image* image = m_PressedSprite || m_DisabledSprite ? GetNode().Get<Image>() : nullptr)
        image->SetStateSprite(sprite);
    if (!sprite && (disabled || IsPressed()))
        painter.Tint(disabled ? kDisabledTint : kPressedTint);
}

void Toggle::SetOn(bool on) {
    Set(on, true);
}

void Toggle::SetOnSilently(bool on) {
    Set(on, false);
}

void Toggle::OnClick() {
    if (!IsInteractable())
        return;
    const ToggleGroup* group = GetNode().GetParent()->Get<ToggleGroup>();
    // In a group with Retap::Nothing, a tap on the toggle that is on matches neither branch and
    // changes nothing.
    if (!m_On || !group || group->m_Retap == ToggleGroup::Retap::SwitchesOff)
        SetOn(!m_On);
    else if (group->m_Retap == ToggleGroup::Retap::NotifiesAgain)
        onValueChanged.Invoke(true);
}

void Toggle::Set(bool on, bool notify) {
    if (on == m_On)
        return;
    // The loop meets this toggle as well, but it is still off here, so Set(false) returns at once.
    // Switching off never reaches this loop, which ends the recursion.
    if (const Node* parent = GetNode().GetParent(); on && parent && parent->Get<ToggleGroup>())
        for (const auto& sibling : parent->GetChildren())
            if (Toggle* other = sibling->Get<Toggle>())
                other->Set(false, notify);

    // Stored and shown before the signal, so that listeners already read the new state.
    m_On = on;
    ShowState();
    if (notify)
        onValueChanged.Invoke(on);
}

void Toggle::ShowState() {
    if (Node* checkmark = GetNode().Find("Checkmark"))
        checkmark->SetActive(m_On);
}

} // namespace velmora
