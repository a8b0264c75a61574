/*
 * Hashes a text with SipHash under a random 128-bit key, drawn on the first call and kept for the
 * rest of the run. Hashes agree within a run but not between runs, so they must not be stored.
 */
#include "Platform/Base/KeyHash.h"

#include <array>
#include <bit>
#include <cstring>
#include <random>

namespace Fablekit::KeyHash {
namespace {

/// SipHash-1-3: a keyed function that is quick on short texts.
class SipHash {
public:
    explicit SipHash(const std::array<uint64_t, 2>& key)
        : _v{key[0] ^ 0x736f6d6570736575ULL, key[1] ^ 0x646f72616e646f6dULL, key[0] ^ 0x6c7967656e657261ULL,
             key[1] ^ 0x7465646279746573ULL} {}

    // Uses up the state: a second call on the same object would start from what the first left, so
    // the free `Of` makes a new one each time.
    uint64_t Of(std::string_view text) {
        const size_t whole = text.size() & ~size_t(7);
        for (size_t at = 0; at < whole; at += 8) {
            uint64_t word;
            std::memcpy(&word, text.data() + at, 8);
            Compress(word);
        }
        // The length fills the top byte, above the up to seven left-over bytes, so that trailing
        // zero bytes still count. Of 11 bytes, 8 go through the loop and 3 are shifted by 0, 8 and
        // 16.
        uint64_t last = static_cast<uint64_t>(text.size()) << 56;
        for (size_t at = whole; at < text.size(); ++at)
            last |= static_cast<uint64_t>(static_cast<unsigned char>(text[at])) << (8 * (at - whole));
        Compress(last);
        _v[2] ^= 0xff;
        Round(), Round(), Round();
        return _v[0] ^ _v[1] ^ _v[2] ^ _v[3];
    }

private:
    void Compress(uint64_t word) {
        _v[3] ^= word;
        Round();
        _v[0] ^= word;
    }

    void Round() {
        auto& [v0, v1, v2, v3] = _v;
        v0 += v1, v1 = std::rotl(v1, 13), v1 ^= v0, v0 = std::rotl(v0, 32);
        v2 += v3, v3 = std::rotl(v3, 16), v3 ^= v2;
        v0 += v3, v3 = std::rotl(v3, 21), v3 ^= v0;
        v2 += v1, v1 = std::rotl(v1, 17), v1 ^= v2, v2 = std::rotl(v2, 32);
    }

    std::array<uint64_t, 4> _v;
};

/// Drawn from the system, not from the app's seeded generator, which a replay repeats.
std::array<uint64_t, 2> DrawKey() {
    std::random_device device;
    const auto draw = [&] { return uint64_t(device()) << 32 | device(); };
    return {draw(), draw()};
}

} // namespace

uint64_t Of(std::string_view text) {
    static const std::array<uint64_t, 2> key = DrawKey();
    return SipHash(key).Of(text);
}

} // namespace Fablekit::KeyHash
