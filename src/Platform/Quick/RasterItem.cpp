#include "Platform/Quick/RasterItem.h"

#include "Platform/Quick/Stage.h"

#include <QQuickWindow>
#include <QSGImageNode>
#include <QSGRectangleNode>

#include <unordered_set>

namespace Fablekit {
namespace {

constexpr int LargestSide = 8192;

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
    std::erase_if(outOfView, [](RasterItem* item) {
        const bool due = !item->window() || !item->isVisible() || item->IsInView();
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

bool RasterItem::IsInView() const {
    const QRectF view(QPointF(), window()->size());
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
    const QSize pixels = (rect.size() * density).toSize().boundedTo({LargestSide, LargestSide});
    if (!_drawn || !isVisible() || pixels.isEmpty())
        return nullptr;
    if (!IsInView()) {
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
    node->setRect(QRectF(rect.topLeft(), QSizeF(image.size()) / density));
    return node;
}

} // namespace Fablekit
