/*
 * Encrypts and decrypts through OpenSSL's EVP functions and turns bytes into Base64 and back. Both
 * AES directions share RunAes and differ only in its flag. Input lengths pass through LengthOf
 * before they reach OpenSSL as ints, and a failure leaves as a CipherError with no partial result.
 */
#include "platform/system/Cipher.h"

#include <openssl/evp.h>

#include <algorithm>
#include <memory>

namespace velmora {
namespace {

constexpr std::size_t kBlockSize = 16;

/// OpenSSL counts in ints.
constexpr std::size_t kMaxLength = 1 << 30;

const unsigned char* In(std::string_view bytes) {
    return reinterpret_cast<const unsigned char*>(bytes.data());
}

unsigned char* Out(std::string& bytes) {
    return reinterpret_cast<unsigned char*>(bytes.data());
}

int LengthOf(std::string_view bytes) {
    if (bytes.size() > kMaxLength)
        throw CipherError("The text is too long.");
    return static_cast<int>(bytes.size());
}

std::string RunAes(bool encrypt, std::string_view bytes, std::string_view key, std::string_view iv) {
    if (key.size() != kBlockSize || iv.size() != kBlockSize)
        throw CipherError("The key and the initialisation vector must be 16 bytes long.");

    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  EVP_CIPHER_CTX_free);
    // PKCS#7 adds 1 to 16 bytes, so one spare block is enough: 15 bytes encrypt to 16, and 16
    // bytes to 32.
    std::string result(bytes.size() + kBlockSize, '\0');
    int body = 0;
    int tail = 0;
    if (!context || !EVP_CipherInit_ex(context.get(), EVP_aes_128_cbc(), nullptr, In(key), In(iv), encrypt) ||
        !EVP_CipherUpdate(context.get(), Out(result), &body, In(bytes), LengthOf(bytes)))
        throw CipherError("The cipher is not available.");
    // The last block goes right behind the body. When decrypting, this is also where the padding
    // is checked and dropped, so `tail` may be less than a block.
    if (!EVP_CipherFinal_ex(context.get(), Out(result) + body, &tail))
        throw CipherError("The padding is invalid.");
    result.resize(body + tail);
    return result;
}

} // namespace

std::string AesEncrypt(std::string_view bytes, std::string_view key, std::string_view iv) {
    return RunAes(true, bytes, key, iv);
}

std::string AesDecrypt(std::string_view bytes, std::string_view key, std::string_view iv) {
    return RunAes(false, bytes, key, iv);
}

std::string ToBase64(std::string_view bytes) {
    // Each group of 3 bytes, even a partial one, gives 4 digits, and EVP_EncodeBlock adds a
    // terminating zero. For 4 bytes that is 6 / 3 * 4 + 1 = 9, which the resize cuts to 8.
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(EVP_EncodeBlock(Out(text), In(bytes), LengthOf(bytes)));
    return text;
}

std::string FromBase64(std::string_view text) {
    std::string digits(text);
    std::erase_if(digits, [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });

    // OpenSSL decodes "=" as a zero wherever it stands, and counts the padding in.
    const std::size_t end = std::min(digits.find('='), digits.size());
    // For "QQ==" `end` is 2 and `padding` is 2. OpenSSL then reports 3 bytes, the full size of the
    // buffer, and the last resize leaves the 1 real byte.
    const std::size_t padding = digits.size() - end;
    const bool wellPadded = digits.size() % 4 == 0 && padding <= 2 && digits.find_first_not_of('=', end) == digits.npos;

    std::string bytes(digits.size() / 4 * 3, '\0');
    if (!wellPadded || EVP_DecodeBlock(Out(bytes), In(digits), LengthOf(digits)) != LengthOf(bytes))
        throw CipherError("The text is not Base64.");
    bytes.resize(bytes.size() - padding);
    return bytes;
}

} // namespace velmora
