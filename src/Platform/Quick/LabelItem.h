#pragma once

#include "Platform/Quick/RasterItem.h"

#include <QTextLayout>

namespace Fablekit {

/// `Label`: rich text. It wraps when it has a width, and ends in "…" when its height or `maxLines` cannot hold it.
/// Of a longer text it lays out only the rows that it shows, and a few more that tell how tall the text would be.
class LabelItem : public Fablekit::RasterItem {
    Q_OBJECT
    QML_NAMED_ELEMENT(Label)
    Q_PROPERTY(QString text MEMBER _text NOTIFY contentChanged)
    /// A key of the interface's text table; the window fills `text` from it.
    Q_PROPERTY(QString textKey MEMBER _textKey NOTIFY textKeyChanged)
    Q_PROPERTY(QFont font MEMBER _font NOTIFY contentChanged)
    /// Replaces the font's size when above 0.
    Q_PROPERTY(int fontSize MEMBER _fontSize NOTIFY contentChanged)
    /// Best fit: when above 0, the size shrinks as far as this until the text fits with no word broken.
    Q_PROPERTY(int minimumSize MEMBER _minimumSize NOTIFY contentChanged)
    Q_PROPERTY(int maxLines MEMBER _maxLines NOTIFY contentChanged)
    /// In font sizes.
    Q_PROPERTY(qreal lineHeight MEMBER _lineHeight NOTIFY contentChanged)
    /// `Text.AlignLeft` and its kin.
    Q_PROPERTY(int horizontalAlignment MEMBER _horizontalAlignment NOTIFY lookChanged)
    Q_PROPERTY(int verticalAlignment MEMBER _verticalAlignment NOTIFY lookChanged)
    /// A dark shadow, for text over pictures.
    Q_PROPERTY(bool shadow MEMBER _shadow NOTIFY lookChanged)

public:
    /// How a text falls into this label's box.
    struct Setting {
        std::unique_ptr<QTextLayout> layout;
        int fontSize = 0;
        int shownLines = 0;
        /// The whole text without markup, of which the layout holds only the first rows.
        QString plain;
        qsizetype characters = 0;
        /// In UTF-16 units of the layout's text.
        int shownCharacters = 0;
        qreal widestLine = 0;
        qreal height = 0;
        bool breaksWord = false;
        bool cut = false;

        bool IsCut() const { return layout && cut; }
    };

    LabelItem();

    /// Lays out the rows that the box holds, or `countedRows` when that is more.
    Setting Set(const QString& markup, int countedRows = 0) const;
    const Setting& Current() const { return _setting; }
    QString PlainText() const;
    QRectF PaintedRect() const override;

signals:
    void contentChanged();
    void textKeyChanged();

protected:
    void componentComplete() override;
    void geometryChange(const QRectF& now, const QRectF& before) override;
    QImage Paint(QSize pixels) override;

private:
    Setting SetAtSize(const QString& markup, int fontSize, bool wraps, int countedRows = 0) const;
    int FullSize() const { return _fontSize > 0 ? _fontSize : std::max(_font.pixelSize(), 1); }
    void Relayout();
    void DrawLines(QPainter& painter, QPointF origin) const;
    qreal AlignedLeft(qreal lineWidth) const;

    QString _text;
    QString _textKey;
    QFont _font{"Noto Sans"};
    int _fontSize = 0;
    int _minimumSize = 0;
    int _maxLines = 0;
    qreal _lineHeight = 1.3;
    int _horizontalAlignment = Qt::AlignLeft;
    int _verticalAlignment = Qt::AlignTop;
    bool _shadow = false;
    bool _layingOut = false;
    Setting _setting;
};

} // namespace Fablekit
