#pragma once

#include <string>

namespace Fablekit {

/// The string cipher that the slot machine's data travels in: AES-CBC, then Base64 twice.
class EncryptionHelper {
public:
    /// The pass phrase and the Base64 text of the vector, which must be the game server's. Throws `FormatError` for a
    /// vector that is not 16 bytes.
    static void Configure(const std::string& salt, const std::string& iv);

    static std::string Encrypt(const std::string& text);
    /// The padding stays at the end of the text. Throws `FormatError` for what is no cipher text.
    static std::string Decrypt(const std::string& cipherText);

private:
    static inline std::string SALT;
    static inline std::string IV;
};

} // namespace Fablekit
