#pragma once

#include "platform/scene/Node.h"

namespace velmora {

class UnitBase;

/// The node at a path whose first name may be anywhere in the scene: the first match that is visible, or else the first
/// of all. A row of a recycled list ("Item12") is scrolled into being. Null when there is none.
Node* FindNode(std::string_view path);

/// Every visible node on a canvas that is `top` or under it, in the order in which they are drawn.
std::vector<Node*> VisibleNodes(Node& top);

/// The units that are on the field.
std::vector<UnitBase*> ActiveUnits();

/// What is wrong with the screen as it stands, a line each: texts that do not fit, lack a glyph, are too small or show
/// a raw tag or placeholder; images without a sprite; and controls that are too small or off the screen.
std::vector<std::string> FindScreenFaults();

} // namespace velmora
