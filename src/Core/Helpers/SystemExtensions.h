#pragma once

#include <optional>
#include <string>

namespace Fablekit {

/// Small helpers for texts and numbers.
class SystemExtensions {
public:
    static bool IsNullOrEmpty(const std::optional<std::string>& text) { return !text || text->empty(); }

    /// A number in short: 9999, 12.3K, 1.2M. "MAX" when it cannot be shown.
    static std::string ToDecimalDisplay(double number, int digit = 1);
    /// The same, with the unit apart.
    static std::string ToDecimalDisplay(double number, int digit, std::string& unitString);
};

} // namespace Fablekit
