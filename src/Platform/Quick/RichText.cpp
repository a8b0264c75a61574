/*
 * Goes through the markup from tag to tag and moves the text between them to `plain`, adding a
 * format range wherever a tag is open. Open formats are kept per tag name, so tags may close in
 * any order.
 */
#include "Platform/Quick/RichText.h"

#include "Platform/Quick/Conversions.h"

#include <QRegularExpression>

namespace Fablekit {
namespace {

constexpr int LargestSize = 400;

std::optional<QTextCharFormat> FormatOf(const QString& tag, const QString& value) {
    QTextCharFormat format;
    if (tag == "b") {
        format.setFontWeight(QFont::Bold);
    } else if (tag == "i") {
        format.setFontItalic(true);
    } else if (const auto color = Color::ParseHtml(value.toStdString()); tag == "color" && color) {
        format.setForeground(ToQt(*color));
    } else if (tag == "size" && value.toInt() > 0) {
        // Text that is not a number converts to 0 and is refused like 0 itself; 900 becomes 400.
        format.setProperty(QTextFormat::FontPixelSize, std::min(value.toInt(), LargestSize));
    } else {
        return std::nullopt;
    }
    return format;
}

} // namespace

RichText RichText::Parse(const QString& markup) {
    static const QRegularExpression tags(R"re(<(/?)(b|i|color|size)(?:="?([^<>"]*)"?)?>)re",
                                         QRegularExpression::CaseInsensitiveOption);
    RichText text;
    // By tag, the innermost last.
    QMap<QString, QList<QTextCharFormat>> open;
    const auto append = [&](QString piece) {
        // This comes after the tags were matched, so the escape has done its work, and before the
        // piece is measured, so ranges count the characters of `plain`.
        piece.remove(QChar(Escape)).remove('\r').replace('\n', QChar::LineSeparator);
        QTextCharFormat merged;
        for (const auto& formats : std::as_const(open))
            if (!formats.isEmpty())
                merged.merge(formats.last());
        // `plain` has not grown yet, so its size is where the piece starts: "a" followed by a bold
        // "cd" gives a range from 1 with length 2.
        if (merged.propertyCount() > 0 && !piece.isEmpty())
            text.formats.append({static_cast<int>(text.plain.size()), static_cast<int>(piece.size()), merged});
        text.plain += piece;
    };

    qsizetype done = 0;
    for (const QRegularExpressionMatch& match : tags.globalMatch(markup)) {
        const QString name = match.captured(2).toLower();
        const bool closes = match.capturedLength(1) > 0;
        const auto format = FormatOf(name, match.captured(3));
        // Skipping leaves `done` before the refused tag, which then goes out as text with the next
        // piece.
        if (closes ? open[name].isEmpty() : !format)
            continue;
        append(markup.mid(done, match.capturedStart() - done));
        done = match.capturedEnd();
        if (closes)
            open[name].removeLast();
        else
            open[name].append(*format);
    }
    append(markup.mid(done));
    return text;
}

} // namespace Fablekit
