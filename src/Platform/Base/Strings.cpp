/*
 * Works on UTF-8 bytes where it can and goes through Qt's UTF-16 strings where Unicode knowledge
 * is needed, as for case and categories. Lengths and cuts rest on spotting the byte that begins a
 * character. The number parsers share one template over `std::from_chars`, which ignores the
 * locale, and `Fill` reads its placeholders with the integer one. No function keeps state between
 * calls.
 */
#include "Platform/Base/Strings.h"

#include <QList>
#include <QString>
#include <QUtf8StringView>
#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace Fablekit::Strings {
namespace {

// Bytes of the form 10xxxxxx continue a character. In "é", C3 A9, the first byte counts and the
// second does not.
bool StartsCharacter(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) != 0x80; }

// Bytes that are not valid UTF-8 become replacement characters, so a change of case does not give
// them back as they were.
QString Decode(std::string_view text) { return QString::fromUtf8(text.data(), std::ssize(text)); }

template <class Number> std::optional<Number> ParseNumber(std::string_view text) {
    const std::string trimmed = Trim(text);
    std::string_view digits = trimmed;
    // `from_chars` takes a minus but no plus. "+-5" keeps its plus and so fails, where it would
    // otherwise read as -5.
    if (digits.starts_with('+') && !digits.starts_with("+-"))
        digits.remove_prefix(1);
    Number value{};
    const auto [end, error] = std::from_chars(digits.begin(), digits.end(), value);
    // Stopping before the end is a failure too: "12px" gives nothing, and so does a number too
    // large for the type.
    return error == std::errc() && end == digits.end() ? std::optional(value) : std::nullopt;
}

/// Letters and symbols that draw nothing.
constexpr char32_t BlankFillers[] = {U'\u115F', U'\u1160', U'\u2800', U'\u3164', U'\uFFA0'};

bool IsVisible(char32_t character) {
    switch (QChar::category(character)) {
    case QChar::Separator_Space:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
    case QChar::Other_Control:
    case QChar::Other_Format:
    case QChar::Other_Surrogate:
    case QChar::Other_NotAssigned:
    case QChar::Mark_NonSpacing:
    case QChar::Mark_Enclosing:
        return false;
    default:
        return std::ranges::find(BlankFillers, character) == std::end(BlankFillers);
    }
}

} // namespace

int Length(std::string_view text) { return static_cast<int>(std::ranges::count_if(text, StartsCharacter)); }
bool IsUtf8(std::string_view text) { return QUtf8StringView(text.data(), std::ssize(text)).isValidUtf8(); }
int Utf16Length(std::string_view text) { return static_cast<int>(Decode(text).size()); }

std::string Utf16Left(std::string_view text, int units) {
    // A character of four bytes in UTF-8 is one beyond the first 65,536.
    const auto end = std::ranges::find_if(text, [&](char byte) {
        if (!StartsCharacter(byte))
            return false;
        // A character that would overrun is left out whole: an emoji with one unit to spare takes
        // the count to -1, and the cut falls before it.
        units -= static_cast<unsigned char>(byte) >= 0xF0 ? 2 : 1;
        return units < 0;
    });
    return {text.begin(), end};
}

std::string Left(std::string_view text, int characters) {
    // The count drops only where a character starts. For 2 and "abc" it is 2 at a, 1 at b and 0 at
    // c, where the cut falls.
    const auto end = std::ranges::find_if(text, [&](char byte) { return StartsCharacter(byte) && characters-- <= 0; });
    return {text.begin(), end};
}

std::string ToLower(std::string_view text) { return Decode(text).toLower().toStdString(); }
std::string ToUpper(std::string_view text) { return Decode(text).toUpper().toStdString(); }

std::string Trim(std::string_view text) {
    constexpr std::string_view Blanks = " \t\r\n\v\f";
    const size_t first = text.find_first_not_of(Blanks);
    if (first == std::string_view::npos)
        return {};
    return std::string(text.substr(first, text.find_last_not_of(Blanks) - first + 1));
}

bool Contains(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // An empty `from` would match at 0 forever. Each match is consumed, so what `to` puts in is
    // not searched again: "aaa" with "aa" turned to "b" gives "ba".
    for (size_t at; !from.empty() && (at = text.find(from)) != std::string_view::npos;) {
        result.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return result.append(text);
}

bool HasVisibleCharacter(std::string_view text) {
    // Whole code points are tested, since the two halves of an emoji's surrogate pair would each
    // count as invisible.
    return std::ranges::any_of(Decode(text).toUcs4(), [](uint character) { return IsVisible(character); });
}

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    for (size_t at; (at = text.find(separator)) != std::string_view::npos; text.remove_prefix(at + 1))
        pieces.emplace_back(text.substr(0, at));
    // The rest is a piece even when empty: "a," gives "a" and "", and an empty text gives one
    // empty piece.
    pieces.emplace_back(text);
    return pieces;
}

std::string Join(const std::vector<std::string>& pieces, std::string_view separator) {
    return fmt::to_string(fmt::join(pieces, separator));
}

std::optional<int> ParseInt(std::string_view text) { return ParseNumber<int>(text); }
std::optional<int64_t> ParseInt64(std::string_view text) { return ParseNumber<int64_t>(text); }

std::optional<double> ParseDouble(std::string_view text) {
    const auto value = ParseNumber<double>(text);
    // `from_chars` also reads "inf" and "nan", which are refused here.
    return value && std::isfinite(*value) ? value : std::nullopt;
}

std::string From(double number) { return fmt::format("{}", number); }
// A float widened to double would show the digits it gained: 0.1f would not print as 0.1.
std::string From(float number) { return fmt::format("{}", number); }

std::string Fill(std::string_view format, const std::vector<std::string>& arguments) {
    std::string result;
    while (!format.empty()) {
        // Doubled braces are taken before placeholders, so "{{0}}" prints as "{0}" and is not
        // filled.
        if (format.starts_with("{{") || format.starts_with("}}")) {
            result += format.front();
            format.remove_prefix(2);
            continue;
        }
        const size_t close = format.front() == '{' ? format.find('}') : std::string_view::npos;
        // The index ends at the brace or at a colon before it, and what follows the colon is
        // ignored: "{0:N2}" is filled as "{0}" is.
        const auto index = close == std::string_view::npos
                               ? std::nullopt
                               : ParseInt(format.substr(1, std::min(close, format.find(':')) - 1));
        if (index && *index >= 0 && *index < std::ssize(arguments)) {
            result += arguments[*index];
            format.remove_prefix(close + 1);
        } else {
            // Only one byte is passed over, so a placeholder behind a stray brace is still found:
            // "{x{0}" keeps "{x" and fills the rest.
            result += format.front();
            format.remove_prefix(1);
        }
    }
    return result;
}

} // namespace Fablekit::Strings
