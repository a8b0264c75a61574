#pragma once

#include <QTextLayout>

namespace Fablekit {

/// A text with its tags `b`, `i`, `color` and `size` taken out. Anything else in angle brackets stays as written.
struct RichText {
    /// After "<", keeps what follows from being a tag. It is never shown.
    static constexpr char16_t Escape = 0x2060;

    static RichText Parse(const QString& markup);

    QString plain;
    QList<QTextLayout::FormatRange> formats;
};

} // namespace Fablekit
