#pragma once

#include <memory>
#include <string>
#include <string_view>

struct evp_md_ctx_st;

/// Digests, ciphers and encodings over bytes held in strings.
namespace Fablekit::Crypto {

/// 32 lower-case hexadecimal digits.
std::string Md5Hex(std::string_view bytes);

/// The MD5 digest of bytes that come in pieces, such as a download that is not held whole.
class Md5 {
public:
    Md5();
    void Add(std::string_view bytes);
    /// 32 lower-case hexadecimal digits, of all that was added.
    std::string Hex();

private:
    std::shared_ptr<evp_md_ctx_st> _context;
};

std::string ToBase64(std::string_view bytes);
/// Ignores white space; throws `FormatError` for anything else that is not Base64.
std::string FromBase64(std::string_view text);

/// AES-256 in CBC mode with PKCS #7 padding.
std::string AesCbcEncrypt(std::string_view key, std::string_view iv, std::string_view bytes);
/// Leaves the padding in place. Throws `FormatError` when the bytes are not whole blocks.
std::string AesCbcDecrypt(std::string_view key, std::string_view iv, std::string_view bytes);

/// Hexadecimal digits from the system's generator, untouched by the app's seed.
std::string RandomHex(int bytes);

} // namespace Fablekit::Crypto
