#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace velmora {

struct Sprite;

/// Base of the rows that have a name or a description. A text holds one variant for each language, separated by
/// backticks; the first is shown.
struct BaseInfo {
    int Id = 0;
    std::vector<std::string> m_Name;
    std::vector<std::string> m_Desc;

    void InitName(std::string_view text);
    void InitDesc(std::string_view text);
    std::string GetName() const;
    std::string GetDesc() const;
};

} // namespace velmora
