#pragma once

#include <fmt/format.h>

#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace velmora::bake {

/// Ends the bake with a message for whoever made the source.
template <typename... Args>
[[noreturn]] void Fail(fmt::format_string<Args...> format, Args&&... args) {
    throw std::runtime_error(fmt::format(format, std::forward<Args>(args)...));
}

std::string ReadFile(const std::filesystem::path& file);
void WriteFile(const std::filesystem::path& file, std::string_view text);

/// The files in and under `folder` that end in `extension`, sorted; none when the folder is missing.
std::vector<std::filesystem::path> FindFiles(const std::filesystem::path& folder, std::string_view extension);

/// Drawings have ASCII names, so any other name is an emoji.
inline bool IsEmoji(const std::string& name) {
    return static_cast<unsigned char>(name[0]) >= 0x80;
}

std::string Trim(std::string_view text);

/// The trimmed pieces between separators, without the empty ones.
std::vector<std::string> Split(std::string_view text, char separator);

/// What stands before and after the first separator, both trimmed. Fails when there is none.
std::pair<std::string, std::string> SplitOnce(std::string_view text, char separator);

/// Replaces every `open`…`close`, both included, by what `replace` makes of the text between them.
std::string ReplaceBetween(std::string_view text, std::string_view open, std::string_view close,
                           const std::function<std::string(const std::string&)>& replace);

} // namespace velmora::bake
