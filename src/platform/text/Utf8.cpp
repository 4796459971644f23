/*
 * Decodes UTF-8 one character at a time, and cuts off more than the first byte only once the whole
 * sequence has proved valid, so a caller's loop resumes right after a bad lead byte.
 */
#include "platform/text/Utf8.h"

#include <bit>

namespace velmora {

char32_t TakeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    if (lead < 0x80)
        return lead;

    const std::size_t following = std::countl_one(lead) - 1;
    if (following < 1 || following > 3 || following > text.size())
        return kReplacementCharacter;
    // For E4 B8 AD two bytes follow, so the mask is 0x0f and the value grows from 4 to 0x138 to
    // 0x4e2d.
    char32_t character = lead & 0x3f >> following;
    for (const char byte : text.substr(0, following)) {
        if ((byte & 0xc0) != 0x80)
            return kReplacementCharacter;
        character = character << 6 | (byte & 0x3f);
    }

    // Indexed by the number of following bytes. C0 80 decodes to 0, which is below 0x80, so this
    // overlong form is refused.
    constexpr char32_t kSmallest[] = {0, 0x80, 0x800, 0x10000};
    const bool surrogate = character >= 0xd800 && character <= 0xdfff;
    if (character < kSmallest[following] || character > 0x10ffff || surrogate)
        return kReplacementCharacter;
    text.remove_prefix(following);
    return character;
}

} // namespace velmora
