#pragma once

#include <string>

namespace velmora {

/// How a picture meets what is behind it: covering it by its alpha, or adding its light.
enum class BlendMode { Alpha, Additive };

/// A way of drawing. Materials belong to Assets and live as long as the engine.
struct Material {
    std::string name;
    BlendMode blend = BlendMode::Alpha;
};

} // namespace velmora
