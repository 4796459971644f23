#pragma once

#include <string>

namespace velmora {

/// How a picture meets what is behind it: covering it by its alpha, adding its light, or simply replacing it.
enum class BlendMode { Alpha, Additive, Opaque };

/// A way of drawing. Materials belong to Assets and live as long as the engine.
struct Material {
    std::string name;
    BlendMode blend = BlendMode::Alpha;
};

} // namespace velmora
