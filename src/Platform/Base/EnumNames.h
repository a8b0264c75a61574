#pragma once

#include "Platform/Base/Strings.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace Fablekit {

/// One row of an enumeration's name table. An enumeration offers its table through a function beside it:
///
///     constexpr auto NameTable(SocialType) {
///         return std::to_array<EnumName<SocialType>>({{SocialType::guest, "guest"}, ...});
///     }
template <class Enum> struct EnumName {
    Enum value;
    std::string_view name;
};

/// The value's name, or its number when it has none.
template <class Enum> std::string NameOf(Enum value) {
    for (const auto& row : NameTable(Enum{}))
        if (row.value == value)
            return std::string(row.name);
    return std::to_string(static_cast<int>(value));
}

/// The value with exactly this name. A number is no name.
template <class Enum> std::optional<Enum> ParseEnum(std::string_view name) {
    for (const auto& row : NameTable(Enum{}))
        if (row.name == name)
            return row.value;
    return std::nullopt;
}

/// The same, for the few places whose content may also give the value as a decimal number.
template <class Enum> std::optional<Enum> ParseEnumOrNumber(std::string_view text) {
    if (const auto value = ParseEnum<Enum>(text))
        return value;
    const auto number = Strings::ParseInt(text);
    return number ? std::optional(static_cast<Enum>(*number)) : std::nullopt;
}

} // namespace Fablekit
