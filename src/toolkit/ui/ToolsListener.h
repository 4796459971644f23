#pragma once

#include "toolkit/AudioClipType.h"
#include "toolkit/Callbacks.h"

#include <type_traits>

namespace velmora {

class Button;
class Toggle;

/// Wires the game's buttons and toggles: a tap plays a sound and then calls back. Binding a node again replaces what it
/// did before. A node without the control is logged, a missing node is not, and neither is bound.
class ToolsListener {
public:
    /// What Node::At or Node::Find gives.
    struct Target {
        Target(Node* found) : node(found) {}
        Target(Node& promised) : node(&promised) {}

        Node* node;
    };

    /// A callback that takes those values. It does not take part in deducing them, so a lambda will do.
    template <class... Values>
    using Taking = std::type_identity_t<std::function<void(Values...)>>;

    static constexpr AudioClipType kDefaultSound = AudioClipType::DefaultButton;

    /// The node's control, rid of its listeners, for a caller that adds its own. A button is also enabled.
    static Button* PrepareButton(Target target);
    static Toggle* PrepareToggle(Target target);
    static Button* OnClickAddListener(Target target) { return PrepareButton(target); }
    static Toggle* OnClickToggleAddListener(Target target) { return PrepareToggle(target); }

    /// Logs nothing when the node has no button.
    static Button* OnRemoveAllListeners(Target target);

    static void PlayClickAudio(AudioClipType type);

    /// An empty callback leaves the control unbound. A toggle calls back only when it is switched on.
    static void BindClick(Target target, MyDelegateFun callback, AudioClipType audio = kDefaultSound);
    static void BindToggle(Target target, MyDelegateFun callback, AudioClipType audio);

    /// The callback gets copies of the values given here (a node is given as `std::ref(node)`), and a sound may follow
    /// them: `OnClickAddListener(card, onCard, id)`, `OnClickAddListener(boost, onBoost, id, AudioClipType::skill)`.
    template <class Callback, class... Values>
    static void OnClickAddListener(Target target, Callback callback, Values... values) {
        Binding binding = Keep(std::move(callback), std::move(values)...);
        BindClick(target, std::move(binding.call), binding.audio);
    }

    template <class Callback, class... Values>
    static void OnClickToggleAddListener(Target target, Callback callback, Values... values) {
        Binding binding = Keep(std::move(callback), std::move(values)...);
        BindToggle(target, std::move(binding.call), binding.audio);
    }

    template <class A>
    static void BindClick(Target target, Taking<A> callback, A value, AudioClipType audio = kDefaultSound) {
        OnClickAddListener(target, std::move(callback), std::move(value), audio);
    }

    template <class A, class B>
    static void BindClick(Target target, Taking<A, B> callback, A first, B second,
                          AudioClipType audio = kDefaultSound) {
        OnClickAddListener(target, std::move(callback), std::move(first), std::move(second), audio);
    }

private:
    struct Binding {
        MyDelegateFun call;
        AudioClipType audio;
    };

    template <class... Values>
    static MyDelegateFun Close(Taking<Values...> callback, Values... values) {
        return [callback, values...] {
            if (callback)
                callback(values...);
        };
    }

    static Binding Keep(MyDelegateFun callback, AudioClipType audio = kDefaultSound) {
        return {Close<>(callback), audio};
    }

    template <class A>
    static Binding Keep(Taking<A> callback, A value, AudioClipType audio = kDefaultSound) {
        return {Close<A>(callback, value), audio};
    }

    template <class A, class B>
    static Binding Keep(Taking<A, B> callback, A first, B second, AudioClipType audio = kDefaultSound) {
        return {Close<A, B>(callback, first, second), audio};
    }
};

} // namespace velmora
