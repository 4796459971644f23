#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace velmora {

/// A key, a cipher text or a Base64 text that cannot be used. The message never holds any of them.
struct CipherError : std::runtime_error {
    using runtime_error::runtime_error;
};

/// AES-128 in CBC mode with PKCS#7 padding; `key` and `iv` are 16 bytes each. Nothing is authenticated: only bad
/// padding gives a wrong key or a changed text away.
std::string AesEncrypt(std::string_view bytes, std::string_view key, std::string_view iv);
std::string AesDecrypt(std::string_view bytes, std::string_view key, std::string_view iv);

/// The standard alphabet, padded, on one line. Decoding skips white space.
std::string ToBase64(std::string_view bytes);
std::string FromBase64(std::string_view text);

} // namespace velmora
