/*
 * Encrypt applies AES and then Base64, and Decrypt undoes them in reverse order. Both take the
 * same key and IV, so a change to either makes existing saves unreadable.
 */
#include "toolkit/save/EncryptionHelper.h"

#include "platform/system/Cipher.h"
#include "toolkit/BuildSettings.h"

namespace velmora {
namespace {

constexpr char kZeros[16] = {};
constexpr std::string_view kIv(kZeros, sizeof kZeros);

// Throws when no settings exist, before asking for them.
const std::string& Key() {
    if (!BuildSettings::Exists())
        throw CipherError("There are no build settings to take the key from.");
    return BuildSettings::Get().SaveKey;
}

} // namespace

std::string EncryptionHelper::Encrypt(std::string_view plainText) {
    return ToBase64(AesEncrypt(plainText, Key(), kIv));
}

std::string EncryptionHelper::Decrypt(std::string_view base64) {
    return AesDecrypt(FromBase64(base64), Key(), kIv);
}

} // namespace velmora
