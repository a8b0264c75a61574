#include "Platform/Quick/RasterItem.h"

#include "Platform/Quick/Stage.h"

#include <QPointer>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QSGRectangleNode>

#include <unordered_set>

namespace Fablekit {
namespace {

constexpr int AheadPerFrame = 2;

std::unordered_set<RasterItem*> all;
std::unordered_set<RasterItem*> outOfView;
std::vector<QPointer<RasterItem>> toPaintAhead;
bool paintingAhead = false;
std::function<void(const RasterItem&, bool)> listener;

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
        item->_paintsAhead =
            !gone && item->IsInView(AheadReach) && (item->IsInView() || ++ahead <= AheadPerFrame) && !item->IsCovered();
        const bool due = gone || item->_paintsAhead;
        if (due)
            item->update();
        return due;
    });
}

void RasterItem::PaintAhead() {
    if (!window() && _ahead.isNull() && _drawn && !IsPlainFill() && IsOnScreenWhenShown())
        toPaintAhead.emplace_back(this);
}

bool RasterItem::PaintSomeAhead() {
    const QSize screen = (Stage::Root().size() * Stage::Density()).toSize();
    qint64 budget = qint64{screen.width()} * screen.height();
    bool painted = false;
    const auto restore = qScopeGuard([] { paintingAhead = false; });
    paintingAhead = true;
    while (!toPaintAhead.empty() && budget > 0) {
        RasterItem* const item = toPaintAhead.front();
        toPaintAhead.erase(toPaintAhead.begin());
        const QSize pixels = item ? PixelsOf(item->PaintedRect()) : QSize();
        if (!item || (item->window() && !item->IsCovered()) || !item->_ahead.isNull() || pixels.isEmpty())
            continue;
        item->_ahead = item->Paint(pixels);
        item->_aheadPixels = pixels;
        if (listener)
            listener(*item, true);
        painted = true;
        budget -= qint64{pixels.width()} * pixels.height();
    }
    return painted;
}

void RasterItem::SetListener(std::function<void(const RasterItem&, bool)> newListener) {
    listener = std::move(newListener);
}

void RasterItem::ForgetPaintedAhead() {
    toPaintAhead.clear();
    for (RasterItem* item : all)
        item->_ahead = {};
}

bool RasterItem::IsPaintingAhead() { return paintingAhead; }

void RasterItem::Repaint() {
    _ahead = {};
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

bool RasterItem::IsOnScreenWhenShown() const {
    // A window that is off is out of the tree, and one that is on fills the root.
    const QQuickItem* top = this;
    for (const QQuickItem* parent = parentItem(); parent && parent != &Stage::Root(); parent = parent->parentItem())
        top = parent;
    return isVisible() && mapRectToItem(top, PaintedRect()).intersects(QRectF(QPointF(), Stage::Root().size()));
}

bool RasterItem::IsCovered() const {
    const QQuickItem* top = this;
    for (QQuickItem* parent = parentItem(); parent && parent != &Stage::Root(); parent = parent->parentItem())
        top = parent;
    if (top->parentItem() != &Stage::Root())
        return false;
    // A margin of a pixel, as the layer's edges are mapped through the design screen's scale.
    const QRectF screen = QRectF(QPointF(), window()->size()).adjusted(1, 1, -1, -1);
    const auto hides = [&](const QQuickItem* item) {
        const auto* raster = qobject_cast<const RasterItem*>(item);
        return raster && raster->IsOpaque() && raster->isVisible() && raster->opacity() >= 1 &&
               raster->mapRectToScene(raster->PaintedRect()).contains(screen);
    };
    return std::ranges::any_of(Stage::Root().childItems(), [&](const QQuickItem* layer) {
        return layer->z() > top->z() && layer->isVisible() && layer->opacity() >= 1 &&
               std::ranges::any_of(layer->childItems(), hides);
    });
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
    if (!std::exchange(_paintsAhead, false) && (!IsInView() || IsCovered())) {
        // What a full-screen layer hides, as a window made ready under a preloader, is painted on a quiet frame.
        outOfView.insert(this);
        if (IsInView() && _ahead.isNull() &&
            std::ranges::none_of(toPaintAhead, [this](const auto& queued) { return queued == this; }))
            toPaintAhead.emplace_back(this);
        return nullptr;
    }
    _stale = false;
    if (IsPlainFill()) {
        QSGRectangleNode* fill = window()->createRectangleNode();
        fill->setColor(_color);
        fill->setRect(rect);
        return fill;
    }
    const bool paintedAhead = !_ahead.isNull() && _aheadPixels == pixels;
    const QImage image = paintedAhead ? _ahead : Paint(pixels);
    _ahead = {};
    if (listener && !paintedAhead)
        listener(*this, false);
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
