#pragma once

#include "platform/scene/Component.h"

namespace velmora {

/// Base of the eight full-screen panels. A panel's own node stays active for the whole scene, so that its routines run;
/// what opens and closes is its child "View".
class Panel : public Component {
public:
    /// Builds the panel if this is the first call. Then, only if `active` changes its visibility, opens or closes it
    /// and refreshes it.
    void Show(bool active);

    /// Closes without a refresh, as the panel's own close button does.
    void OnClose();

    /// Null until the panel is built.
    Node* GetView() const { return m_View; }
    bool IsShown() const;

protected:
    /// Finds "View", hides it and runs Init; once. For a panel that must be ready before its first Show.
    void Build();

    /// Finds the children of `m_View`, sets the fixed texts and binds the buttons.
    virtual void Init() = 0;

    /// Runs when Show has opened the panel, and also when it has closed it.
    virtual void SetData() = 0;

    Node* m_View = nullptr;
};

} // namespace velmora
