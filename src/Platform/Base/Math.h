#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>

namespace Fablekit {

/// A position, size or scale in design units. In positions, y points up.
struct Vector2 {
    float x = 0;
    float y = 0;

    bool operator==(const Vector2&) const = default;
    Vector2 operator+(Vector2 other) const { return {x + other.x, y + other.y}; }
    Vector2 operator-(Vector2 other) const { return {x - other.x, y - other.y}; }
    Vector2 operator*(float factor) const { return {x * factor, y * factor}; }
};

/// A colour with components from 0 to 1.
struct Color {
    float r = 0;
    float g = 0;
    float b = 0;
    float a = 0;

    bool operator==(const Color&) const = default;
    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }

    /// Reads "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" or an HTML colour name.
    static std::optional<Color> ParseHtml(const std::string& text);
};

constexpr float Clamp01(float value) { return value > 0 ? (value < 1 ? value : 1) : 0; }

/// Interpolation does not clamp, so that easings may overshoot.
constexpr float Lerp(float from, float to, float t) { return from + (to - from) * t; }
inline Vector2 Lerp(Vector2 from, Vector2 to, float t) { return from + (to - from) * t; }
constexpr Color Lerp(Color from, Color to, float t) {
    return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}

/// Numbers from a server are summed in a wider type and then held to the range of an int.
constexpr int ClampToInt(int64_t value) {
    return static_cast<int>(
        std::clamp<int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}
constexpr int SaturatingAdd(int value, int delta) { return ClampToInt(int64_t{value} + delta); }
/// The change that pays a price: the least int has no opposite.
constexpr int Negated(int value) { return ClampToInt(-int64_t{value}); }

/// The nearest integer, halves going to the even neighbour.
int RoundToInt(double value);

} // namespace Fablekit
