/*
 * Encrypts and decrypts texts with the salt and vector that Configure keeps in static fields, so
 * Configure must run first. Decrypt undoes the steps of Encrypt in reverse.
 */
#include "Core/Helpers/EncryptionHelper.h"

#include "Platform/Base/Crypto.h"
#include "Platform/Base/Errors.h"
#include "Platform/Storage/Files.h"

namespace Fablekit {

using namespace Crypto;

void EncryptionHelper::Configure(const std::string& salt, const std::string& iv) {
    constexpr size_t VectorSize = 16;
    // The check precedes both assignments, so a refused vector leaves the former settings whole.
    if (FromBase64(iv).size() != VectorSize)
        throw FormatError("IV must be the Base64 text of 16 bytes");
    SALT = salt;
    IV = iv;
}

std::string EncryptionHelper::Encrypt(const std::string& text) {
    // The key is the salt's MD5 as 32 hex characters, not its 16 raw bytes.
    return ToBase64(ToBase64(AesCbcEncrypt(Md5Hex(SALT), FromBase64(IV), text)));
}

std::string EncryptionHelper::Decrypt(const std::string& cipherText) {
    return Files::DecodeText(AesCbcDecrypt(Md5Hex(SALT), FromBase64(IV), FromBase64(FromBase64(cipherText))));
}

} // namespace Fablekit
