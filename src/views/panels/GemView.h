#pragma once

#include "core/frame/Panel.h"

namespace velmora {

/// The panel that lists the ten gems with their levels and effects. Gems collected while it is open show the next time.
class GemView final : public Panel {
public:
    void OnButton(int /*id*/) { SetData(); }

private:
    void Init() override;
    void SetData() override;
};

} // namespace velmora
