#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Declares a 32-bit `enum class` that knows the names of its members, for NameOf and ParseEnum. Values are plain
/// decimal numbers: `VELMORA_ENUM(CallbackType, Empty = 0, Confirm, Cancel);`
#define VELMORA_ENUM(Name, ...)                                                                                        \
    enum class Name : int;                                                                                             \
    inline const ::velmora::EnumMembers& MembersOf(Name) {                                                             \
        static const ::velmora::EnumMembers members(#__VA_ARGS__);                                                     \
        return members;                                                                                                \
    }                                                                                                                  \
    enum class Name : int { __VA_ARGS__ }

namespace velmora {

/// The members of one enumeration, in the order of their declaration.
class EnumMembers {
public:
    struct Member {
        std::string_view name;
        int value;
    };

    explicit EnumMembers(std::string_view declaration);

    std::string NameOf(int value) const;
    std::optional<int> ValueOf(std::string_view name) const;

    auto begin() const { return m_Members.begin(); }
    auto end() const { return m_Members.end(); }

private:
    std::vector<Member> m_Members;
};

template <class E>
concept NamedEnum = requires(E value) {
    MembersOf(value);
};

/// The member's name, or the number for a value that is no member.
template <NamedEnum E>
std::string NameOf(E value) {
    return MembersOf(value).NameOf(static_cast<int>(value));
}

/// The member of exactly that name.
template <NamedEnum E>
std::optional<E> ParseEnum(std::string_view name) {
    const std::optional<int> value = MembersOf(E{}).ValueOf(name);
    return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}

} // namespace velmora
