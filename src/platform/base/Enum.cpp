/*
 * Turns the text of an enum's member list into name and value pairs, then searches them in order,
 * so the first of two equal values gives the name. The names are views into that text, which must
 * outlive the object.
 */
#include "platform/base/Enum.h"

#include <algorithm>
#include <charconv>

namespace velmora {

EnumMembers::EnumMembers(std::string_view declaration) {
    int value = 0;
    while (!declaration.empty()) {
        std::string_view entry = declaration.substr(0, declaration.find(','));
        declaration.remove_prefix(std::min(entry.size() + 1, declaration.size()));
        entry.remove_prefix(std::min(entry.find_first_not_of(' '), entry.size()));

        const std::string_view name = entry.substr(0, entry.find_first_of(" ="));
        // An explicit number replaces the running value and counting goes on from it: "A, B = 5,
        // C" gives 0, 5, 6.
        if (const auto digits = entry.find_first_not_of(" =", name.size()); digits != entry.npos)
            std::from_chars(entry.data() + digits, entry.data() + entry.size(), value);
        if (!name.empty())
            m_Members.push_back({name, value++});
    }
}

std::string EnumMembers::NameOf(int value) const {
    const auto member = std::ranges::find(m_Members, value, &Member::value);
    return member != end() ? std::string(member->name) : std::to_string(value);
}

std::optional<int> EnumMembers::ValueOf(std::string_view name) const {
    const auto member = std::ranges::find(m_Members, name, &Member::name);
    return member != end() ? std::optional(member->value) : std::nullopt;
}

} // namespace velmora
