#pragma once

#include "core/frame/Panel.h"
#include "core/player/ADType.h"
#include "platform/base/OrderedMap.h"
#include "tables/EffectType.h"
#include "toolkit/Callbacks.h"

#include <vector>

namespace velmora {

class Image;
class ScrollView;
class Text;
struct MyTreeInfo;
struct MyTreeLevelInfo;

/// The panel of the growth tree: a button for every node that is unlocked, lines to the nodes that it needs, and the
/// details of the selected one, whose next level can be bought. It is redrawn when it is shown and after a selection or
/// a purchase, not when coins come in.
class MyTreeView final : public Panel {
public:
    static constexpr EffectType kRoot = EffectType::UT001;

    void Close();

    /// Selects the node.
    void ButtonTree(EffectType effectType);
    void ButtonBuy(EffectType effectType);

    /// How paying for a level of the node `id` ended. Cancel, from an ad, offers the level for gold bricks instead.
    void ButtonCallBack(CallbackType callbackType, ADType adType, int id);

    void UpdateInherits();
    void SwitchIconBG(EffectType effectType, Node& go, int treeLv);
    static bool CheckNeedID(const MyTreeInfo& myTreeInfo);

private:
    void Init() override;
    void SetData() override;

    void AddNode(const MyTreeInfo& info);
    Node* FindSlot(int id) const;
    void KeepTreeInView();

    void ShowPrice(const MyTreeLevelInfo& step);
    void ShowBuyButton(const std::string& face, const std::string& currency, const std::string& text);

    ScrollView* m_ScrollView = nullptr;
    Node* m_Item = nullptr;
    Node* m_Line = nullptr;
    Node* m_Obj = nullptr;
    Image* m_InfomationNameImage = nullptr;
    Text* m_InfomationNameText = nullptr;
    Text* m_InfomationDesc = nullptr;
    Text* m_InfomationLv = nullptr;

    int m_CurrentID = 0; ///< The selected node; 0 before the first.
    std::unordered_map<std::string, Node*> m_Slots;
    OrderedMap<EffectType, Node*> m_Dics;
    std::unordered_map<int, std::vector<Node*>> m_DicsLine;
};

} // namespace velmora
