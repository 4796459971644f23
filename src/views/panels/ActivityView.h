#pragma once

#include "core/frame/Panel.h"
#include "core/frame/ViewType.h"
#include "platform/base/OrderedMap.h"

#include <string>

namespace velmora {

/// The entertainment panel: a list of entries that each open a popup. The mini-game's is there once it is bought.
class ActivityView final : public Panel {
public:
    /// The new entry is named after the popup with "Entry" appended. Of the template's "Posters" it shows the one that
    /// is named after the popup with "Poster" appended.
    Node& AddActivityView(ViewType viewType, const std::string& name, const std::string& icon);
    void ShowALL(ViewType viewType, bool active);
    void OnButton(ViewType viewType);

private:
    void Awake() override { Build(); }
    void Start() override;
    void Init() override;
    void SetData() override;

    Node* m_List = nullptr;
    Node* m_Image = nullptr; ///< The template of an entry.
    OrderedMap<ViewType, Node*> m_ALL;
};

} // namespace velmora
