#include "Platform/Quick/LabelItem.h"

#include "Platform/Quick/RichText.h"
#include "Platform/Quick/Stage.h"

#include <QPainter>

namespace Fablekit {
namespace {

constexpr int DefaultSize = 40;
constexpr int ShrinkStep = 2;
/// Many screens full. Laying out all of a longer text would stall the app.
constexpr qsizetype LongestText = 20'000;
/// Room for accents, italics and the shadow.
constexpr qreal Margin = 12;
/// A line that is not wrapped is laid out no wider than this many screens, which is more than any label shows.
constexpr qreal WidestLineInScreens = 2;
/// The narrowest that a character is, in UTF-16 units per font size: a row of a text holds at most this many units
/// per size of its width. Only what the counted rows can hold is laid out, so that a line of any length, of
/// pictures that cost much to measure or of scripts that change at every letter, costs a few rows.
constexpr qreal UnitsPerSize = 4;

qsizetype CodePoints(QStringView text) {
    return text.size() - std::ranges::count_if(text, [](QChar unit) { return unit.isLowSurrogate(); });
}

/// Keeps the first `length` units, and no half of a pair.
void Truncate(RichText& text, qsizetype length) {
    if (length >= text.plain.size())
        return;
    if (length > 0 && text.plain[length - 1].isHighSurrogate())
        --length;
    text.plain.truncate(length);
    for (QTextLayout::FormatRange& range : text.formats)
        range.length = std::clamp<int>(static_cast<int>(length) - range.start, 0, range.length);
}

} // namespace

LabelItem::LabelItem() {
    _font.setPixelSize(DefaultSize);
    connect(this, &LabelItem::contentChanged, this, &LabelItem::Relayout);
}

LabelItem::Setting LabelItem::SetAtSize(const QString& markup, int fontSize, bool wraps, int countedRows) const {
    QString start = markup.left(LongestText);
    RichText text =
        start.contains('<') ? RichText::Parse(start) : RichText{start.replace('\n', QChar::LineSeparator), {}};
    const qreal widest = WidestLineInScreens * Stage::Root().width();
    const qreal lineWidth = wraps ? width() + 1 : widest;
    const qreal rowStep = fontSize * _lineHeight;
    // The rows of the box, and one that tells whether the text goes on.
    int rows =
        std::max(countedRows, static_cast<int>((heightValid() ? height() : Stage::Root().height()) / rowStep) + 1);
    if (_maxLines > 0)
        rows = std::min(rows, _maxLines + 1);
    const QString plain = text.plain;
    Truncate(text, static_cast<qsizetype>(rows * std::ceil(UnitsPerSize * lineWidth / fontSize)));

    QFont font = _font;
    font.setPixelSize(fontSize);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::NoSubpixelAntialias);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    option.setUseDesignMetrics(true);

    Setting setting{std::make_unique<QTextLayout>(text.plain, font), fontSize};
    setting.plain = plain;
    setting.characters = CodePoints(plain);
    QTextLayout& layout = *setting.layout;
    layout.setTextOption(option);
    layout.setFormats(text.formats);
    layout.setCacheEnabled(true);
    const qreal stretch = fontSize * _lineHeight / QFontMetricsF(font).height();
    qreal top = 0;
    layout.beginLayout();
    // A line that is made is laid out, if need be to the text's end, so none is made past the rows.
    for (int row = 0; row < rows; ++row) {
        QTextLine line = layout.createLine();
        if (!line.isValid())
            break;
        line.setLineWidth(lineWidth);
        const qreal step = line.height() * stretch;
        line.setPosition({0, top + (step - line.height()) / 2});
        top += step;
        const int end = line.textStart() + line.textLength();
        setting.breaksWord |= end > 0 && end < plain.size() && plain[end - 1].isLetterOrNumber();
        const bool hasRoom =
            (!heightValid() || top <= height() + step / 4) && (_maxLines <= 0 || line.lineNumber() < _maxLines);
        if (!hasRoom && line.lineNumber() > 0)
            continue;
        ++setting.shownLines;
        setting.shownCharacters = end;
        setting.height = top;
        setting.widestLine = std::max(setting.widestLine, line.naturalTextWidth());
        // A line wider than the box is laid out again, wrapped.
        if (!wraps && widthValid() && setting.widestLine > width() + 1)
            break;
    }
    layout.endLayout();
    setting.cut = setting.shownCharacters < plain.size() || markup.size() > LongestText;
    return setting;
}

LabelItem::Setting LabelItem::Set(const QString& markup, int countedRows) const {
    for (int size = FullSize();; size -= ShrinkStep) {
        Setting setting = SetAtSize(markup, size, widthValid(), countedRows);
        if (_minimumSize <= 0 || size - ShrinkStep < _minimumSize || (!setting.IsCut() && !setting.breaksWord))
            return setting;
    }
}

QString LabelItem::PlainText() const {
    return _setting.layout ? QString(_setting.plain).replace(QChar::LineSeparator, '\n') : QString();
}

void LabelItem::Relayout() {
    if (!isComponentComplete() || std::exchange(_layingOut, true))
        return;
    // The natural width may be what the template takes the width from, so it is settled first.
    _setting = _text.isEmpty() ? Setting() : SetAtSize(_text, FullSize(), false);
    setImplicitWidth(std::ceil(_setting.widestLine));
    if (_setting.IsCut() || (_setting.layout && _setting.widestLine > width() + 1))
        _setting = Set(_text);
    setImplicitHeight(std::ceil(_setting.height));
    _layingOut = false;
    Repaint();
}

void LabelItem::componentComplete() {
    RasterItem::componentComplete();
    Relayout();
}

void LabelItem::geometryChange(const QRectF& now, const QRectF& before) {
    RasterItem::geometryChange(now, before);
    if (now.size() != before.size())
        Relayout();
}

qreal LabelItem::AlignedLeft(qreal lineWidth) const {
    if (_horizontalAlignment == Qt::AlignHCenter)
        return (width() - lineWidth) / 2;
    return _horizontalAlignment == Qt::AlignRight ? width() - lineWidth : 0;
}

QRectF LabelItem::PaintedRect() const {
    if (!_setting.layout)
        return {};
    const qreal spare = height() - _setting.height;
    const qreal top =
        _verticalAlignment == Qt::AlignVCenter ? spare / 2 : (_verticalAlignment == Qt::AlignBottom ? spare : 0);
    const qreal shown = _setting.IsCut() ? width() : _setting.widestLine;
    return QRectF(AlignedLeft(shown), top, shown, _setting.height).adjusted(-Margin, -Margin, Margin, Margin);
}

void LabelItem::DrawLines(QPainter& painter, QPointF origin) const {
    for (int index = 0; index < _setting.shownLines; ++index) {
        const QTextLine line = _setting.layout->lineAt(index);
        if (index + 1 < _setting.shownLines || !_setting.IsCut()) {
            line.draw(&painter, origin + QPointF(AlignedLeft(line.naturalTextWidth()), 0));
            continue;
        }
        const QFontMetricsF metrics(_setting.layout->font());
        // Twice the row is enough to fill it up to the "…".
        const QString rest = metrics.elidedText(
            PlainText().mid(line.textStart(), 2 * line.textLength() + 2).simplified(), Qt::ElideRight, width());
        painter.setFont(_setting.layout->font());
        painter.drawText(origin + QPointF(AlignedLeft(metrics.horizontalAdvance(rest)), line.y() + line.ascent()),
                         rest);
    }
}

QImage LabelItem::Paint(QSize pixels) {
    QImage image = Blank(pixels);
    QPainter painter(&image);
    painter.scale(Stage::Density(), Stage::Density());
    const QPointF origin(-PaintedRect().left(), Margin);
    if (_shadow) {
        painter.setPen(QColor(16, 4, 24, 170));
        DrawLines(painter, origin + QPointF(0, 4));
    }
    painter.setPen(_color);
    DrawLines(painter, origin);
    return image;
}

} // namespace Fablekit
