/*
 * Encrypts text with AES-256-CBC and wraps it in two layers of Base64, undoes the same, and makes
 * MD5 digests in hex. Encrypt and Decrypt both go through Run, which works on raw bytes, and add
 * or strip the Base64 around it. The key and vector are set at construction, while each run makes
 * its own OpenSSL context.
 */
#include "server/Cipher.h"

#include <openssl/evp.h>

#include <memory>

namespace Fablekit::Server {
namespace {

constexpr size_t BlockSize = 16;

const unsigned char* In(const std::string& text) { return reinterpret_cast<const unsigned char*>(text.data()); }
unsigned char* Out(std::string& text) { return reinterpret_cast<unsigned char*>(text.data()); }
int Length(const std::string& text) { return static_cast<int>(text.size()); }

std::string ToBase64(const std::string& bytes) {
    // Every 3 bytes begun become 4 characters, so 16 bytes give 18 / 3 * 4 = 24. The extra one
    // takes the NUL that EVP_EncodeBlock appends, and resize cuts it off.
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(EVP_EncodeBlock(Out(text), In(bytes), Length(bytes)));
    return text;
}

/// Empty for a text that is not Base64.
std::string FromBase64(const std::string& text) {
    std::string bytes(text.size(), '\0');
    // EVP_DecodeBlock counts padding as bytes: 24 characters ending in "==" yield 18, less 2 is
    // 16. Its -1 for bad input ends as 0.
    const int padding = text.ends_with("==") + text.ends_with('=');
    bytes.resize(std::max(0, EVP_DecodeBlock(Out(bytes), In(text), Length(text)) - padding));
    return bytes;
}

} // namespace

std::string Md5Hex(const std::string& bytes) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned length = 0;
    EVP_Digest(bytes.data(), bytes.size(), digest, &length, EVP_md5(), nullptr);
    std::string hex;
    for (unsigned index = 0; index < length; ++index)
        for (const int digit : {digest[index] / 16, digest[index] % 16})
            hex += "0123456789abcdef"[digit];
    return hex;
}

Cipher::Cipher(const std::string& salt, const std::string& base64Vector)
    : _key(Md5Hex(salt)), _vector(FromBase64(base64Vector)) {}

bool Cipher::IsVector(const std::string& base64) { return FromBase64(base64).size() == BlockSize; }

// A vector that is not 16 bytes long makes value() throw, so check it with IsVector first.
std::string Cipher::Encrypt(const std::string& text) const { return ToBase64(ToBase64(Run(text, true).value())); }

std::optional<std::string> Cipher::Decrypt(const std::string& cipherText) const {
    return Run(FromBase64(FromBase64(cipherText)), false);
}

std::optional<std::string> Cipher::Run(const std::string& input, bool encrypt) const {
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  EVP_CIPHER_CTX_free);
    std::string output(input.size() + BlockSize, '\0');
    int length = 0;
    int lastLength = 0;
    // OpenSSL reads 16 bytes of vector whatever the string holds, so its size is tested first. The
    // key is 32 hex digits, which is 256 bits.
    if (_vector.size() != BlockSize ||
        !EVP_CipherInit_ex(context.get(), EVP_aes_256_cbc(), nullptr, In(_key), In(_vector), encrypt) ||
        !EVP_CipherUpdate(context.get(), Out(output), &length, In(input), Length(input)) ||
        !EVP_CipherFinal_ex(context.get(), Out(output) + length, &lastLength))
        return std::nullopt;
    output.resize(length + lastLength);
    return output;
}

} // namespace Fablekit::Server
