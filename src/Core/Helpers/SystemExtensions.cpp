/*
 * Shortens large numbers to thousands or millions with a unit letter. One overload returns number
 * and unit apart, and the other joins them.
 */
#include "Core/Helpers/SystemExtensions.h"

#include "Platform/Base/Strings.h"

#include <cmath>

namespace Fablekit {
namespace {

constexpr double SmallestShortened = 10'000;
constexpr double Thousand = 1e3;
constexpr double Million = 1e6;
constexpr int MostDigits = 15;

} // namespace

std::string SystemExtensions::ToDecimalDisplay(double number, int digit) {
    std::string unit;
    const std::string text = ToDecimalDisplay(number, digit, unit);
    return text + unit;
}

std::string SystemExtensions::ToDecimalDisplay(double number, int digit, std::string& unitString) {
    unitString.clear();
    // The negated comparison also sends NaN here. Small numbers are rounded down without a unit:
    // 9999.9 gives 9999.
    if (!(number >= SmallestShortened))
        return Strings::From(std::floor(number));
    // The unit is still empty here, so "MAX" stands alone in both overloads.
    if (digit < 0 || digit > MostDigits || std::isinf(number))
        return "MAX";
    unitString = number < Million ? "K" : "M";
    const double shift = std::pow(10.0, digit);
    // Scaling by a power of ten keeps the wanted decimals: 12,345 with one digit goes 12.345,
    // 123.45, 123, then 12.3.
    return Strings::From(std::nearbyint(number / (number < Million ? Thousand : Million) * shift) / shift);
}

} // namespace Fablekit
