#pragma once

#include <string>
#include <string_view>

namespace velmora {

/// The cipher of save files: AES-128-CBC with the build's key and a zero IV, as Base64. It keeps casual hands off the
/// save and no more; the same text always gives the same result. Both throw when they cannot do their work.
class EncryptionHelper {
public:
    static std::string Encrypt(std::string_view plainText);
    static std::string Decrypt(std::string_view base64);
};

} // namespace velmora
