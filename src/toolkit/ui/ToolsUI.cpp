/*
 * Dresses buttons and text blocks by looking up children under fixed names and filling them with
 * texts and icons from DisplayTables. The button methods build on one another: the plain SetButton
 * makes a button active and interactable, and the other forms call it first and then change what
 * differs. Children or controls that a node lacks are passed over without a log. Two queries tell
 * whether a point or the pointer is over the interface.
 */
#include "toolkit/ui/ToolsUI.h"

#include "platform/render/Screen.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Input.h"
#include "platform/ui/Text.h"
#include "toolkit/MyResources.h"
#include "toolkit/Providers.h"
#include "toolkit/TextType.h"
#include "toolkit/ToolsManager.h"

namespace velmora {
namespace {

template <class T>
T* FindAt(const Node& node, std::string_view path) {
    const Node* child = node.Find(path);
    return child ? child->Get<T>() : nullptr;
}

// Null when there are no tables, and SetIcon passes that null on to the image.
const Sprite* IconOf(const std::string& key) {
    return DisplayTables::Exists() ? DisplayTables::Get().LookUpIcon(key) : nullptr;
}

void SetText(const Node& node, std::string_view path, const std::string& content) {
    if (Text* text = FindAt<Text>(node, path))
        text->SetText(content);
}

void SetIcon(Image* image, const std::string& key) {
    if (image)
        image->SetSprite(IconOf(key));
}

void ShowPrice(const Node& button, bool shown) {
    for (const char* name : {"Price", "Icon"})
        if (Node* child = button.Find(name))
            child->SetActive(shown);
}

} // namespace

// False while there is no Ui, so the point then counts as free.
bool ToolsUI::IsPointerOverUI(Vec2 screenPosition) {
    return Ui::Exists() && Ui::Get().HitTest(screenPosition);
}

bool ToolsUI::IsPointerOverUI() {
    return Input::Exists() && IsPointerOverUI(Input::Get().GetPointerPosition());
}

Node* ToolsUI::FindOrCreateChild(Node& node, const std::string& name) {
    return MyResources::GetOrCreateChild(node, name, "UIPrefabs/SmallGameView/");
}

void ToolsUI::SetButton(Node& button, TextType label, const std::string& face) {
    button.SetActive(true);
    SetText(button, "Text", DisplayTables::TextOrEmpty(label));
    SetIcon(button.Get<Image>(), face);
    if (Button* control = button.Get<Button>()) {
        // The other looks are found by suffix: a face "Blue" needs icons named "BlueDown" and
        // "BlueInactive".
        control->m_PressedSprite = IconOf(face + "Down");
        control->m_DisabledSprite = IconOf(face + "Inactive");
        control->SetInteractable(true);
    }
}

void ToolsUI::SetButton(Node& button, TextType label, const std::string& face, double price, double held,
                        const std::string& priceIcon) {
    // Compares the raw numbers, not the shortened text. A price equal to what is held can be paid:
    // 100 of 100 is fine, 100.5 of 100 is not.
    const bool tooDear = price > held;
    const std::string amount = ToolsManager::NumFormat(price);
    SetButton(button, label, face);
    // Needed for a button that SetButtonCloseNotCoin dressed before, as that hides the price and
    // its icon.
    ShowPrice(button, true);
    // When the price is too high, the NumHong text serves as the pattern into which the amount is
    // put.
    SetText(button, "Price", tooDear ? Format(DisplayTables::TextOrEmpty(TextType::NumHong), amount) : amount);
    SetIcon(FindAt<Image>(button, "Icon"), priceIcon);
    // Has to follow SetButton, which makes every button interactable and would undo this.
    SetButtonInteractable(button, !tooDear);
}

void ToolsUI::SetButtonOpen(Node& button, TextType label, const std::string& face) {
    SetButton(button, label, face);
    // Replaces the plain face that SetButton has just put on, so it must come second. The pressed
    // and disabled sprites stay those of the plain face.
    SetIcon(button.Get<Image>(), face + "Hover");
}

void ToolsUI::SetButtonClose(Node& button, TextType label, const std::string& face) {
    SetButton(button, label, face);
    // The button stays visible and only stops responding.
    SetButtonInteractable(button, false);
}

void ToolsUI::SetButtonCloseNotCoin(Node& button, TextType label, const std::string& face) {
    SetButtonClose(button, label, face);
    ShowPrice(button, false);
}

void ToolsUI::SetButtonInteractable(Node& button, bool interactable) {
    if (Button* control = button.Get<Button>())
        control->SetInteractable(interactable);
}

// Leaves the block's icon as it is; the form with `icon` sets that as well.
void ToolsUI::SetFunctionTextView(Node& block, TextType title, TextType desc) {
    block.SetActive(true);
    SetText(block, "Title", DisplayTables::TextOrEmpty(title));
    SetText(block, "Desc", DisplayTables::TextOrEmpty(desc));
}

void ToolsUI::SetFunctionTextView(Node& block, TextType title, TextType desc, const std::string& icon) {
    SetFunctionTextView(block, title, desc);
    SetIcon(FindAt<Image>(block, "Icon"), icon);
}

void ToolsUI::SetButtonX(Node& button) {
    constexpr float kNarrowScreenWidth = 1752;
    constexpr Vec2 kWithinReach{-35.5f, -350};
    // The limit itself counts as narrow: a width of 1752 moves the button, 1753 does not. Nothing
    // here moves it back if the screen later grows wider.
    if (Screen::Get().GetSize().x <= kNarrowScreenWidth)
        button.SetWorldPosition(kWithinReach);
}

} // namespace velmora
