#pragma once

#include <optional>
#include <string>

namespace velmora {

/// The length of an Ogg Vorbis file, read from its two ends without decoding it. Nothing for any other file.
std::optional<float> ReadOggSeconds(const std::string& file);

} // namespace velmora
