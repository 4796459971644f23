#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace velmora {

/// Text files that survive a crash or a full disk. A new text goes to path + ".tmp" first, and the one that it replaces
/// is kept as path + ".bak", so that the file or its backup is whole at every moment. Failures are logged, never
/// thrown.
class SafeFileUtil {
public:
    static constexpr const char* kBackupSuffix = ".bak";

    static void SafeWriteAllText(const std::string& path, std::string_view content);

    /// The file, or with `isTxt` false its backup; nothing when that is missing, empty or unreadable.
    static std::optional<std::string> SafeReadAllText(const std::string& path, bool isTxt);
};

} // namespace velmora
