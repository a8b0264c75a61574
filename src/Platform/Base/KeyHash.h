#pragma once

#include <cstdint>
#include <string_view>

/// A hash of texts under a key drawn afresh each run, for indexes of keys that a server or a book chooses: without
/// the key, no one can find texts that collide.
namespace Fablekit::KeyHash {

uint64_t Of(std::string_view text);

/// For the standard containers.
struct Hasher {
    using is_transparent = void;
    size_t operator()(std::string_view text) const { return Of(text); }
};

} // namespace Fablekit::KeyHash
