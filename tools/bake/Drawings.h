#pragma once

#include <filesystem>
#include <map>
#include <string>

namespace velmora::bake {

/// Whole SVG documents by resource path, with includes and variants worked in. Those whose path has a piece that
/// starts with `_` are there to be used by others and do not become sprites.
using Drawings = std::map<std::string, std::string>;

/// The entry that holds no document but the `<style>` which a drawing gets when it is used as a motif.
inline constexpr const char* kMotifStyle = "_icons/motif-style";

/// Reads `sprites/` and `icons/` under the assets folder.
Drawings LoadDrawings(const std::filesystem::path& assets);

bool IsSprite(const std::string& path);

/// The value of an attribute of the `<svg>` element, or an empty text.
std::string RootAttribute(const std::string& svg, const std::string& name);

} // namespace velmora::bake
