#include "Platform/Base/Crypto.h"

#include "Platform/Base/Errors.h"

#include <fmt/format.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <algorithm>
#include <cctype>
#include <memory>
#include <vector>

namespace Fablekit::Crypto {
namespace {

constexpr size_t KeySize = 32;
constexpr size_t BlockSize = 16;
constexpr size_t Md5Size = 16;

const unsigned char* In(std::string_view bytes) { return reinterpret_cast<const unsigned char*>(bytes.data()); }
unsigned char* Out(std::string& bytes) { return reinterpret_cast<unsigned char*>(bytes.data()); }
int Size(std::string_view bytes) { return static_cast<int>(bytes.size()); }

std::string ToHex(const std::vector<unsigned char>& bytes) { return fmt::format("{:02x}", fmt::join(bytes, "")); }

std::string RunCipher(bool encrypt, std::string_view key, std::string_view iv, std::string_view bytes) {
    if (key.size() != KeySize || iv.size() != BlockSize)
        throw std::invalid_argument("The cipher needs a key of 32 bytes and a vector of 16");
    const std::unique_ptr<EVP_CIPHER_CTX, void (*)(EVP_CIPHER_CTX*)> cipher(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    std::string result(bytes.size() + BlockSize, '\0');
    int body = 0;
    int tail = 0;
    const bool done = EVP_CipherInit_ex(cipher.get(), EVP_aes_256_cbc(), nullptr, In(key), In(iv), encrypt) &&
                      EVP_CIPHER_CTX_set_padding(cipher.get(), encrypt) &&
                      EVP_CipherUpdate(cipher.get(), Out(result), &body, In(bytes), Size(bytes)) &&
                      EVP_CipherFinal_ex(cipher.get(), Out(result) + body, &tail);
    if (!done)
        throw FormatError("The cipher text is not a whole number of blocks");
    result.resize(body + tail);
    return result;
}

} // namespace

std::string Md5Hex(std::string_view bytes) {
    Md5 digest;
    digest.Add(bytes);
    return digest.Hex();
}

Md5::Md5() : _context(EVP_MD_CTX_new(), EVP_MD_CTX_free) {
    if (!_context || !EVP_DigestInit_ex(_context.get(), EVP_md5(), nullptr))
        throw std::runtime_error("MD5 is not available");
}

void Md5::Add(std::string_view bytes) { EVP_DigestUpdate(_context.get(), bytes.data(), bytes.size()); }

std::string Md5::Hex() {
    std::vector<unsigned char> digest(Md5Size);
    EVP_DigestFinal_ex(_context.get(), digest.data(), nullptr);
    return ToHex(digest);
}

std::string ToBase64(std::string_view bytes) {
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(EVP_EncodeBlock(Out(text), In(bytes), Size(bytes)));
    return text;
}

std::string FromBase64(std::string_view text) {
    std::string digits(text);
    std::erase_if(digits, [](unsigned char c) { return std::isspace(c); });
    const size_t padding = digits.size() - std::min(digits.find('='), digits.size());
    std::string bytes(digits.size(), '\0');
    const int size = EVP_DecodeBlock(Out(bytes), In(digits), Size(digits));
    if (size < 0 || digits.size() % 4 != 0 || padding > 2 || (padding > 0 && digits.back() != '='))
        throw FormatError("The text is not valid Base64");
    bytes.resize(size - padding);
    return bytes;
}

std::string AesCbcEncrypt(std::string_view key, std::string_view iv, std::string_view bytes) {
    return RunCipher(true, key, iv, bytes);
}

std::string AesCbcDecrypt(std::string_view key, std::string_view iv, std::string_view bytes) {
    return RunCipher(false, key, iv, bytes);
}

std::string RandomHex(int bytes) {
    std::vector<unsigned char> random(bytes);
    if (RAND_bytes(random.data(), bytes) != 1)
        throw std::runtime_error("The system has no randomness to give");
    return ToHex(random);
}

} // namespace Fablekit::Crypto
