#pragma once

#include <string>

namespace Fablekit {

/// An outfit and a head, written as "outfit;head".
struct ActorState {
    /// Throws `FormatError` for a text without a semicolon.
    explicit ActorState(const std::string& text);

    std::string ToString() const;

    std::string Cloth;
    std::string Head;
};

} // namespace Fablekit
