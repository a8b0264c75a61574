#pragma once

#include "Platform/Quick/NodeItem.h"

#include <QImage>

#include <functional>

class QSGImageNode;

namespace Fablekit {

/// An item that paints itself into a picture of exactly the window's resolution, which the renderer then only copies.
/// It paints when it first comes near the view, and again only when its look or size changes.
class RasterItem : public Fablekit::NodeItem {
    Q_OBJECT
    QML_ANONYMOUS
    /// Off, the item draws nothing but its children still do.
    Q_PROPERTY(bool drawn MEMBER _drawn NOTIFY lookChanged)
    Q_PROPERTY(QColor color MEMBER _color NOTIFY lookChanged)

public:
    /// A list that scrolls brings a whole row into view at once, so what lies within this many screens of the view is
    /// painted ahead, a little each frame.
    static constexpr qreal AheadReach = 0.5;
    /// At rest, what lies within this many screens of the view is painted ahead on quiet frames, so that a flick finds
    /// it painted.
    static constexpr qreal RestingReach = 1.5;

    RasterItem();
    ~RasterItem() override;

    static void RepaintAll();
    static void PaintWhatCameIntoView();
    /// Paints this ahead of showing, on a coming frame at rest, when its window is off and it would be seen where it
    /// now lies once the window is on. A change of its look before it shows drops that picture.
    void PaintAhead();
    /// Paints some of the items that wait to be painted ahead, at most about a screenful, or else some of what lies
    /// near the view; false when none waited.
    static bool PaintSomeAhead();
    /// Lets go of what was painted ahead and not yet shown, and of what waits to be, when memory runs short.
    static void ForgetPaintedAhead();
    /// Told of every item that paints its picture, and whether it painted it ahead of showing.
    static void SetListener(std::function<void(const RasterItem& item, bool ahead)> listener);

    /// Whether nothing behind it can show through.
    virtual bool IsOpaque() const { return false; }

signals:
    void lookChanged();

protected:
    static constexpr QSize LargestPicture{8192, 8192};

    /// The part of the item that it paints; it may reach outside.
    virtual QRectF PaintedRect() const { return boundingRect(); }
    virtual QImage Paint(QSize pixels) = 0;
    /// A single colour that fills the item needs no picture.
    virtual bool IsPlainFill() const { return false; }

    void Repaint();
    /// Whether the picture being painted is painted ahead of showing.
    static bool IsPaintingAhead();
    static QImage Blank(QSize pixels);
    /// The size of the picture that paints this part of the item.
    static QSize PixelsOf(const QRectF& painted);

    void geometryChange(const QRectF& now, const QRectF& before) override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override;

    bool _drawn = true;
    QColor _color = Qt::white;

private:
    /// Within this many window sizes of the view.
    bool IsInView(qreal reach = 0) const;
    /// Whether it would be on the screen if its window were shown.
    bool IsOnScreenWhenShown() const;
    /// Whether a full-screen layer over its own hides it wholly.
    bool IsCovered() const;
    QSGImageNode* ImageNode(const QImage& image, const QRectF& shown) const;
    /// The node of a picture kept in parts: drawn apart where the item is drawn unscaled, and whole elsewhere.
    QSGNode* PartsNode();
    void ForgetParts();
    /// Whether its pixels are the window's, one to one. Drawn at a scale, a picture is filtered, where parts would meet
    /// at a seam, and copying it gains little over blending it.
    bool IsDrawnUnscaled() const;
    static bool PaintSomeNearView();

    bool _stale = true;
    bool _paintsAhead = false;
    /// Painted ahead of showing, at this size.
    QImage _ahead;
    QSize _aheadPixels;
    /// A picture whose rows from `top` to `bottom` hide what lies under them.
    struct Parts {
        QImage whole;
        QRectF shown;
        int top = 0;
        int bottom = 0;
    } _inParts;
    bool _drawnInParts = false;
    /// Its scale changed from or to none since its node was made.
    bool _regroup = false;
};

} // namespace Fablekit
