#pragma once

#include "platform/scene/Component.h"

namespace velmora {

/// The popup that ends the tutorial. Both of its buttons, "Button" and "ButtonX", close it.
class NoviceEndView : public Component {
public:
    void Show() { Init(); }
    void SetData() { Init(); }
    static void OnClose();

private:
    void OnEnable() override { Init(); }
    void Init();
};

} // namespace velmora
