#pragma once

#include "Platform/Base/EnumNames.h"

namespace Fablekit {

/// What a wardrobe item changes in the hero's look.
enum class CustomizeType { none, character, head, outfit };

constexpr auto NameTable(CustomizeType) {
    using enum CustomizeType;
    return std::to_array<EnumName<CustomizeType>>({
        {none, "none"},
        {character, "character"},
        {head, "head"},
        {outfit, "outfit"},
    });
}

} // namespace Fablekit
