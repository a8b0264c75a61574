#pragma once

#include <optional>
#include <string>

namespace Fablekit::Server {

std::string Md5Hex(const std::string& bytes);

/// The cipher of the slot machine's data: AES-256-CBC, written in Base64 twice.
class Cipher {
public:
    Cipher(const std::string& salt, const std::string& base64Vector);

    static bool IsVector(const std::string& base64);

    std::string Encrypt(const std::string& text) const;
    /// Absent when the text is not a cipher text of this key.
    std::optional<std::string> Decrypt(const std::string& cipherText) const;

private:
    std::optional<std::string> Run(const std::string& input, bool encrypt) const;

    std::string _key;
    std::string _vector;
};

} // namespace Fablekit::Server
