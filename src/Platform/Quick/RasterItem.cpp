#include "Platform/Quick/RasterItem.h"

#include "Platform/Quick/Stage.h"

#include <QQuickWindow>
#include <QSGImageNode>
#include <QSGRectangleNode>

#include <unordered_set>

namespace Fablekit {
namespace {

/// A list that scrolls brings a whole row into view at once, so what is near is painted ahead, a little each frame.
constexpr qreal AheadReach = 0.5;
constexpr int AheadPerFrame = 2;

std::unordered_set<RasterItem*> all;
std::unordered_set<RasterItem*> outOfView;

} // namespace

RasterItem::RasterItem() {
    setFlag(ItemHasContents);
    all.insert(this);
    connect(this, &RasterItem::lookChanged, this, &RasterItem::Repaint);
}

RasterItem::~RasterItem() {
    all.erase(this);
    outOfView.erase(this);
}

void RasterItem::RepaintAll() {
    for (RasterItem* item : all)
        item->Repaint();
}

void RasterItem::PaintWhatCameIntoView() {
    int ahead = 0;
    std::erase_if(outOfView, [&](RasterItem* item) {
        const bool gone = !item->window() || !item->isVisible();
        item->_paintsAhead = !gone && item->IsInView(AheadReach) && (item->IsInView() || ++ahead <= AheadPerFrame);
        const bool due = gone || item->_paintsAhead;
        if (due)
            item->update();
        return due;
    });
}

void RasterItem::Repaint() {
    _stale = true;
    if (isVisible())
        update();
}

QImage RasterItem::Blank(QSize pixels) {
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

QSize RasterItem::PixelsOf(const QRectF& painted) {
    return (painted.size() * Stage::Density()).toSize().boundedTo(LargestPicture);
}

bool RasterItem::IsInView(qreal reach) const {
    const QSizeF size = window()->size();
    const QRectF view(QPointF(size.width(), size.height()) * -reach, size * (1 + 2 * reach));
    return mapRectToScene(PaintedRect()).intersects(view);
}

void RasterItem::geometryChange(const QRectF& now, const QRectF& before) {
    NodeItem::geometryChange(now, before);
    if (now.size() != before.size())
        Repaint();
}

void RasterItem::itemChange(ItemChange change, const ItemChangeData& data) {
    NodeItem::itemChange(change, data);
    if (change == ItemVisibleHasChanged)
        update();
}

QSGNode* RasterItem::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
    if (old && !_stale && isVisible())
        return old;
    delete old;
    const QRectF rect = PaintedRect();
    const qreal density = Stage::Density();
    const QSize pixels = PixelsOf(rect);
    if (!_drawn || !isVisible() || pixels.isEmpty())
        return nullptr;
    if (!std::exchange(_paintsAhead, false) && !IsInView()) {
        outOfView.insert(this);
        return nullptr;
    }
    _stale = false;
    if (IsPlainFill()) {
        QSGRectangleNode* fill = window()->createRectangleNode();
        fill->setColor(_color);
        fill->setRect(rect);
        return fill;
    }
    const QImage image = Paint(pixels);
    if (image.isNull())
        return nullptr;
    QSGImageNode* node = window()->createImageNode();
    node->setTexture(window()->createTextureFromImage(image));
    node->setOwnsTexture(true);
    node->setFiltering(QSGTexture::Linear);
    node->setSourceRect(QRectF(image.rect()));
    node->setRect(QRectF(rect.topLeft() + QPointF(image.offset()) / density, QSizeF(image.size()) / density));
    return node;
}

} // namespace Fablekit
