#pragma once

#include "toolkit/Callbacks.h"

namespace velmora {

/// A tween's completion callback that hands the tween's own node to `handler`, which may be empty.
inline MyDelegateFun HandOver(Node& node, SceneObjectHandler handler) {
    return [&node, handler = std::move(handler)] {
        if (handler)
            handler(node);
    };
}

} // namespace velmora
