#pragma once

#include "platform/base/Signal.h"
#include "platform/scene/Node.h"
#include "platform/ui/Widget.h"

namespace velmora {

struct Sprite;

/// Something to tap.
class Button : public Control {
public:
    /// Raised buttons sink when pressed and dim when not interactable; flat ones, such as a dimmer, never change.
    enum class Look { Raised, Flat };

    explicit Button(Look look = Look::Raised) : m_Look(look) {}

    void OnClick() override;
    void Prepare(Painter& painter) const override;

    Signal<> onClick;

    /// Shown by the node's Image in place of its own sprite, and in place of dimming, while they apply.
    const Sprite* m_PressedSprite = nullptr;
    const Sprite* m_DisabledSprite = nullptr;

private:
    Look m_Look;
};

/// A switch that a tap flips. Its child "Checkmark", if it has one, is active while it is on.
class Toggle : public Control {
public:
    bool IsOn() const { return m_On; }

    /// A change is told to the listeners, after those of the toggle that it switches off.
    void SetOn(bool on);
    void SetOnSilently(bool on);

    void OnClick() override;
    void Prepare(Painter& painter) const override { ShowPress(painter); }

    Signal<bool> onValueChanged;

private:
    void Awake() override { ShowState(); }
    void Set(bool on, bool notify);
    void ShowState();

    bool m_On = false;
};

/// Of the toggles that are children of its node, at most one is on.
class ToggleGroup : public Component {
public:
    /// What a tap does to the toggle that is on.
    enum class Retap { Nothing, SwitchesOff, NotifiesAgain };

    explicit ToggleGroup(Retap retap = Retap::Nothing) : m_Retap(retap) {}

    Retap m_Retap;
};

} // namespace velmora
