/*
 * Splits a row's text into its language variants when the table is built, and picks the variant to
 * show each time it is read.
 */
#include "tables/BaseInfo.h"

#include "toolkit/ToolsManager.h"

namespace velmora {

void BaseInfo::InitName(std::string_view text) {
    m_Name = ToolsManager::SetTextLanguage(text);
}

void BaseInfo::InitDesc(std::string_view text) {
    m_Desc = ToolsManager::SetTextLanguage(text);
}

std::string BaseInfo::GetName() const {
    return ToolsManager::GetTextLanguage(m_Name);
}

std::string BaseInfo::GetDesc() const {
    return ToolsManager::GetTextLanguage(m_Desc);
}

} // namespace velmora
