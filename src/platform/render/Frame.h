#pragma once

namespace velmora {

class DrawList;

/// Fills the list anew with all that the screen shows now: the world through the main camera, the canvases over it, and
/// the bars around both. The list's text is good until the next frame is drawn.
void DrawFrame(DrawList& list);

} // namespace velmora
