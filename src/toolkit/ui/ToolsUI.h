#pragma once

#include "platform/base/Geometry.h"

#include <string>

namespace velmora {

class Node;
enum class TextType : int;

/// Tells touches on the interface from those on the field, and dresses buttons and title blocks. Dressing shows the
/// node and fills those of its children "Text", "Price", "Icon", "Title" and "Desc" that it has.
class ToolsUI {
public:
    /// At a point in screen pixels, or where the pointer is now.
    static bool IsPointerOverUI(Vec2 screenPosition);
    static bool IsPointerOverUI();

    /// The child of that name. The first time it is made, inactive, from "UIPrefabs/SmallGameView/" + name.
    static Node* FindOrCreateChild(Node& node, const std::string& name);

    /// `face` is an icon key; with "Down" and "Inactive" behind it, it gives the button's other states.
    static void SetButton(Node& button, TextType label, const std::string& face);

    /// With a price and its currency's icon. A price above `held` is red, and the button cannot be pressed.
    static void SetButton(Node& button, TextType label, const std::string& face, double price, double held,
                          const std::string& priceIcon);

    /// Can be pressed, and is lit with the "Hover" variant of its face.
    static void SetButtonOpen(Node& button, TextType label, const std::string& face);

    /// Cannot be pressed; the second also hides the price.
    static void SetButtonClose(Node& button, TextType label, const std::string& face);
    static void SetButtonCloseNotCoin(Node& button, TextType label, const std::string& face);
    static void SetButtonInteractable(Node& button, bool interactable);

    static void SetFunctionTextView(Node& block, TextType title, TextType desc);
    static void SetFunctionTextView(Node& block, TextType title, TextType desc, const std::string& icon);

    /// On a narrow screen, moves a close button to where it can be reached.
    static void SetButtonX(Node& button);
};

} // namespace velmora
