#pragma once

#include "toolkit/BuildSettings.h"

namespace velmora {

/// The values that this build was configured with (cmake/BuildSettings.cmake).
struct Settings : BuildSettings {
    Settings();

    /// Empty for the stand-in ad library.
    std::string AdClassPath;
};

} // namespace velmora
