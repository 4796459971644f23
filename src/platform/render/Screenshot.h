#pragma once

#include "platform/render/Bitmap.h"

#include <span>
#include <string>

namespace velmora {

struct Quad;

/// Draws the quads in software, the first at the back.
void Paint(Bitmap& target, std::span<const Quad> quads);

/// What a window of the screen's size would show now. It is drawn in software and needs no display.
Bitmap TakeScreenshot();

/// As a PNG file. Throws std::runtime_error when that cannot be written.
void SaveScreenshot(const std::string& file);

} // namespace velmora
