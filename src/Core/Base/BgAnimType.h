#pragma once

#include "Platform/Base/EnumNames.h"

namespace Fablekit {

/// How a background gives way to the next: `none` fades through a colour, `disolve` cross-dissolves.
enum class BgAnimType { none, disolve };

constexpr auto NameTable(BgAnimType) {
    using enum BgAnimType;
    return std::to_array<EnumName<BgAnimType>>({
        {none, "none"},
        {disolve, "disolve"},
    });
}

} // namespace Fablekit
