#pragma once

#include <string>

namespace velmora {

/// Keeps the id that this installation, and so its player and its save, is known by.
class UtilsManager {
public:
    /// "Android_" and 32 hexadecimal digits, made at the first call and kept in the preferences.
    static std::string GetGUID();
};

} // namespace velmora
