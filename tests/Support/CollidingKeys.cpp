#include "Support/CollidingKeys.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace Fablekit {

// The standard hash undoes: for any first word of 8 bytes there is a second that brings its state back to the same
// value, and a few in a few hundred of those keys are plain ASCII.
std::vector<std::string> KeysOfOneStdHash(size_t count) {
    constexpr uint64_t Mul = 0xc6a4a7935bd1e995ULL;
    constexpr uint64_t Seed = 0xc70f6907ULL;
    uint64_t inverse = Mul;
    for (int step = 0; step < 5; ++step)
        inverse *= 2 - Mul * inverse;
    const auto shiftMix = [](uint64_t v) { return v ^ (v >> 47); };
    const uint64_t start = Seed ^ (16 * Mul);
    std::vector<std::string> keys;
    for (uint64_t counter = 0; keys.size() < count; ++counter) {
        std::string key(16, 'a');
        for (int at = 0; at < 8; ++at)
            key[at] = static_cast<char>('a' + (counter >> (3 * at) & 7));
        uint64_t first = 0;
        std::memcpy(&first, key.data(), 8);
        const uint64_t state = (start ^ (shiftMix(first * Mul) * Mul)) * Mul;
        const uint64_t second = shiftMix(state * inverse) * inverse;
        std::memcpy(key.data() + 8, &second, 8);
        if (std::ranges::all_of(key, [](char c) { return static_cast<unsigned char>(c) < 0x80; }))
            keys.push_back(key);
    }
    return keys;
}

std::string ObjectOfKeys(const std::vector<std::string>& keys) {
    std::string text = "{";
    for (const std::string& key : keys) {
        text += text.size() > 1 ? ",\"" : "\"";
        for (const char c : key)
            if (c < 0x20 || c == '"' || c == '\\')
                text += "\\u00" + std::string{"0123456789abcdef"[c >> 4], "0123456789abcdef"[c & 15]};
            else
                text += c;
        text += "\":0";
    }
    return text + "}";
}

} // namespace Fablekit
