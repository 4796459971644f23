#pragma once

#include <string>
#include <string_view>

namespace velmora {

class RecordMembers;

/// A code as it is sent: without the white space around it and the zero-width spaces that copying from a chat brings.
std::string CleanGiftCode(std::string_view typed);

/// The server's answer to a gift code.
struct RetInfoSubmitCheck {
    void ListMembers(RecordMembers& members);

    /// Pays the gift, or tells the player why there is none. A gift that makes no sense is dropped without a word.
    void Redeem() const;

    std::string ret;   ///< "OK", or the reason for the refusal.
    std::string type;  ///< What is given.
    std::string id;    ///< Of a gem; 0 for any.
    std::string value; ///< How much.
};

} // namespace velmora
