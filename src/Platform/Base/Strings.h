#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Operations on UTF-8 texts. Lengths and cuts count characters; numbers read and print the same in every locale.
namespace Fablekit::Strings {

int Length(std::string_view text);
/// False for bytes that are not UTF-8, such as an overlong form of a character or a sequence cut short.
bool IsUtf8(std::string_view text);
/// Where a rule counts as a phone's text does: a character beyond the first 65,536, such as an emoji, counts twice.
int Utf16Length(std::string_view text);
/// The longest head of whole characters whose `Utf16Length` is no more than `units`.
std::string Utf16Left(std::string_view text, int units);
std::string Left(std::string_view text, int characters);
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
std::string Trim(std::string_view text);
bool Contains(std::string_view text, std::string_view part);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);
/// False for a text of blanks, controls, format characters such as zero-width ones, lone marks and blank fillers.
bool HasVisibleCharacter(std::string_view text);
/// Empty pieces are kept.
std::vector<std::string> Split(std::string_view text, char separator);
std::string Join(const std::vector<std::string>& pieces, std::string_view separator);

/// The whole text must be the number, but for a sign and surrounding blanks.
std::optional<int> ParseInt(std::string_view text);
std::optional<int64_t> ParseInt64(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);

inline std::string From(std::string_view text) { return std::string(text); }
std::string From(double number);
std::string From(float number);
template <std::integral T> std::string From(T value) {
    if constexpr (std::same_as<T, bool>)
        return value ? "True" : "False";
    else
        return std::to_string(value);
}
/// An absent value prints as nothing.
template <class T> std::string From(const std::optional<T>& value) { return value ? From(*value) : std::string(); }

std::string Fill(std::string_view format, const std::vector<std::string>& arguments);

} // namespace Fablekit::Strings

namespace Fablekit {

/// Fills "{0}", "{1}"… of a format, which may come from content: whatever it cannot fill stays as written.
template <class... Args> std::string Format(std::string_view format, const Args&... arguments) {
    return Strings::Fill(format, {Strings::From(arguments)...});
}

} // namespace Fablekit
