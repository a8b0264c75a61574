/*
 * Paints items into pictures and hands them to the scene graph as nodes, kept until look or size
 * makes them stale. In updatePaintNode an item out of view, or covered by a full-screen layer,
 * gets no node and waits in outOfView. PaintWhatCameIntoView goes through that set and sends back
 * what is now near enough, within a pixel budget. PaintSomeAhead fills _ahead instead, from the
 * toPaintAhead queue or else from what rests near the view, and updatePaintNode later takes that
 * picture if its size still fits. Largely opaque pictures are drawn in parts, regrouped without
 * painting when the scale changes.
 */
#include "Platform/Quick/RasterItem.h"

#include "Platform/Quick/Stage.h"

#include <QPointer>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QSGRectangleNode>

#include <span>
#include <tuple>
#include <unordered_set>

namespace Fablekit {
namespace {

/// What comes near the view is painted ahead up to this share of the window's pixels a frame, and at least one item:
/// about a cover and its title, so that a flick paints no two large pictures in one frame.
constexpr qreal AheadShareOfFrame = 0.1;
/// A run of wholly opaque rows at least this share of a picture is drawn apart from the rest, copied rather than
/// blended, and what it hides is not drawn at all.
constexpr double LeastOpaqueShare = 0.5;

std::unordered_set<RasterItem*> all;
std::unordered_set<RasterItem*> outOfView;
std::vector<QPointer<RasterItem>> toPaintAhead;
// Items that keep a picture in _inParts, watched for a change between drawn scaled and unscaled.
std::unordered_set<RasterItem*> inParts;
/// Whether what lies near the view was found painted since the screen last changed.
bool nearViewPainted = false;
bool paintingAhead = false;
std::function<void(const RasterItem&, bool)> listener;

/// The longest run of rows in which every pixel is opaque, as the middle of a picture with round corners.
std::pair<int, int> OpaqueRows(const QImage& image) {
    // Other formats report no opaque rows, so their pictures are drawn whole.
    if (image.format() != QImage::Format_ARGB32_Premultiplied && image.format() != QImage::Format_ARGB32)
        return {0, 0};
    // A half-open range: of ten rows with only the first and last see-through, the result is 1 to
    // 9. Between runs of equal length the upper one stays.
    std::pair<int, int> longest{0, 0};
    for (int y = 0, start = 0; y < image.height(); ++y) {
        const std::span row(reinterpret_cast<const QRgb*>(image.constScanLine(y)), image.width());
        if (!std::ranges::all_of(row, [](QRgb pixel) { return qAlpha(pixel) == 255; }))
            start = y + 1;
        else if (y + 1 - start > longest.second - longest.first)
            longest = {start, y + 1};
    }
    return longest;
}

/// Rows of a picture that share its pixels, which are kept as long as the rows are.
QImage RowsOf(const QImage& image, int from, int to, QImage::Format format) {
    // The heap copy shares the pixels and holds them alive; the returned image's cleanup function
    // deletes it once the last user of the rows lets go.
    auto* const kept = new QImage(image);
    return {kept->constScanLine(from),
            kept->width(),
            to - from,
            kept->bytesPerLine(),
            format,
            [](void* held) { delete static_cast<QImage*>(held); },
            kept};
}

} // namespace

RasterItem::RasterItem() {
    setFlag(ItemHasContents);
    all.insert(this);
    connect(this, &RasterItem::lookChanged, this, &RasterItem::Repaint);
}

// The sets hold bare pointers, so the item must leave them here; the queue holds guarded ones that
// clear themselves.
RasterItem::~RasterItem() {
    all.erase(this);
    outOfView.erase(this);
    inParts.erase(this);
}

void RasterItem::RepaintAll() {
    for (RasterItem* item : all)
        item->Repaint();
}

void RasterItem::PaintWhatCameIntoView() {
    for (RasterItem* item : inParts)
        if (item->_drawnInParts != item->IsDrawnUnscaled()) {
            item->_regroup = true;
            item->update();
        }
    const QSize screen = (Stage::Root().size() * Stage::Density()).toSize();
    // On a screen of 1000 by 2000 pixels this allows 200,000 a call.
    qint64 aheadPixels = qint64{screen.width()} * screen.height() * AheadShareOfFrame;
    bool paintedAhead = false;
    nearViewPainted = false;
    // A picture already painted at the right size costs nothing. The first item that needs
    // painting gets its turn whatever its size, or one larger than the budget would never be let
    // through; later ones must fit into what is left.
    const auto takesAheadTurn = [&](const RasterItem& item) {
        const QSize pixels = PixelsOf(item.PaintedRect());
        if (!item._ahead.isNull() && item._aheadPixels == pixels)
            return true;
        const qint64 area = qint64{pixels.width()} * pixels.height();
        if (paintedAhead && area > aheadPixels)
            return false;
        aheadPixels -= area;
        return paintedAhead = true;
    };
    std::erase_if(outOfView, [&](RasterItem* item) {
        const bool gone = !item->window() || !item->isVisible();
        // The test for a window comes first, as IsInView reads the window's size. What is truly in
        // view needs no turn and uses no budget.
        item->_paintsAhead =
            !gone && item->IsInView(AheadReach) && (item->IsInView() || takesAheadTurn(*item)) && !item->IsCovered();
        // A hidden item also leaves the set; if it is shown again while still away,
        // updatePaintNode puts it back.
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
    // The flag stays up through the call to PaintSomeNearView in the return below, so Paint sees
    // it there too.
    const auto restore = qScopeGuard([] { paintingAhead = false; });
    paintingAhead = true;
    // The budget is checked before an item and charged after it, so the last one may overrun it.
    while (!toPaintAhead.empty() && budget > 0) {
        RasterItem* const item = toPaintAhead.front();
        toPaintAhead.erase(toPaintAhead.begin());
        const QSize pixels = item ? PixelsOf(item->PaintedRect()) : QSize();
        // An item that already has a window and is not covered is left to updatePaintNode.
        if (!item || (item->window() && !item->IsCovered()) || !item->_ahead.isNull() || pixels.isEmpty())
            continue;
        item->_ahead = item->Paint(pixels);
        item->_aheadPixels = pixels;
        if (listener)
            listener(*item, true);
        painted = true;
        budget -= qint64{pixels.width()} * pixels.height();
    }
    return painted || PaintSomeNearView();
}

bool RasterItem::PaintSomeNearView() {
    if (nearViewPainted)
        return false;
    const QSize screen = (Stage::Root().size() * Stage::Density()).toSize();
    qint64 budget = qint64{screen.width()} * screen.height() * AheadShareOfFrame;
    bool painted = false;
    for (RasterItem* item : outOfView) {
        if (!item->window() || !item->isVisible() || !item->_drawn || item->IsPlainFill() || !item->_ahead.isNull() ||
            !item->IsInView(RestingReach) || item->IsCovered())
            continue;
        const QSize pixels = PixelsOf(item->PaintedRect());
        const qint64 area = qint64{pixels.width()} * pixels.height();
        if (pixels.isEmpty())
            continue;
        // Returning here leaves nearViewPainted unset, so the next quiet frame goes on with the
        // rest.
        if (painted && area > budget)
            return true;
        item->_ahead = item->Paint(pixels);
        item->_aheadPixels = pixels;
        if (listener)
            listener(*item, true);
        painted = true;
        budget -= area;
    }
    // Only a pass that found nothing to paint ends the search, until PaintWhatCameIntoView clears
    // the flag.
    nearViewPainted = !painted;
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

// A picture painted ahead shows the old look, so it goes too. A hidden item is only marked stale;
// itemChange asks for the update once it is shown.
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
    // At a density of 2, an item of 100.4 by 50 units gets 201 by 100 pixels.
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
    // Only a layer strictly above this item's own counts, and only an opaque item directly inside
    // it can hide the screen.
    return std::ranges::any_of(Stage::Root().childItems(), [&](const QQuickItem* layer) {
        return layer->z() > top->z() && layer->isVisible() && layer->opacity() >= 1 &&
               std::ranges::any_of(layer->childItems(), hides);
    });
}

bool RasterItem::IsInView(qreal reach) const {
    const QSizeF size = window()->size();
    // With a reach of 0.5, a window of 1000 by 2000 gives a view from -500, -1000 that is 2000
    // wide and 4000 high.
    const QRectF view(QPointF(size.width(), size.height()) * -reach, size * (1 + 2 * reach));
    return mapRectToScene(PaintedRect()).intersects(view);
}

void RasterItem::geometryChange(const QRectF& now, const QRectF& before) {
    NodeItem::geometryChange(now, before);
    // A mere move keeps the picture, as its pixels depend on the size alone.
    if (now.size() != before.size())
        Repaint();
}

void RasterItem::itemChange(ItemChange change, const ItemChangeData& data) {
    NodeItem::itemChange(change, data);
    if (change == ItemVisibleHasChanged)
        update();
}

QSGNode* RasterItem::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
    const bool regroup = std::exchange(_regroup, false);
    if (old && !_stale && isVisible() && !regroup)
        return old;
    delete old;
    // Only the grouping changed, so the kept picture gets new nodes without being painted again.
    if (regroup && !_stale && isVisible() && !_inParts.whole.isNull())
        return PartsNode();
    ForgetParts();
    const QRectF rect = PaintedRect();
    const qreal density = Stage::Density();
    const QSize pixels = PixelsOf(rect);
    if (!_drawn || !isVisible() || pixels.isEmpty())
        return nullptr;
    // PaintWhatCameIntoView grants this pass for one update, which lets an item near the view
    // through before it is in it. Without it the item returns while still stale, so a later update
    // paints it.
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
    // A trimmed picture is placed by its offset: at a density of 2, an offset of 20 pixels moves
    // it by 10 units.
    const QRectF shown(rect.topLeft() + QPointF(image.offset()) / density, QSizeF(image.size()) / density);
    // Drawn at a scale, the picture is filtered, and parts would meet at a seam.
    const auto [top, bottom] = IsDrawnUnscaled() ? OpaqueRows(image) : std::pair(0, 0);
    // In a picture of 100 rows, an opaque run of 80 is drawn apart, while one of 40 leaves the
    // picture whole.
    if (bottom - top < image.height() * LeastOpaqueShare)
        return ImageNode(image, shown);
    _inParts = {image, shown, top, bottom};
    inParts.insert(this);
    return PartsNode();
}

QSGNode* RasterItem::PartsNode() {
    // Remembered so that PaintWhatCameIntoView can tell when the scale has changed since.
    _drawnInParts = IsDrawnUnscaled();
    const auto& [whole, shown, top, bottom] = _inParts;
    if (!_drawnInParts)
        return ImageNode(whole, shown);
    auto* const node = new QSGNode;
    const qreal unitsPerRow = shown.height() / whole.height();
    // The middle rows are relabelled as having no alpha, which holds only because OpaqueRows found
    // 255 in all their pixels. Empty strips get no node.
    for (const auto [from, to, format] :
         {std::tuple(0, top, whole.format()), std::tuple(top, bottom, QImage::Format_RGB32),
          std::tuple(bottom, whole.height(), whole.format())})
        if (from < to)
            node->appendChildNode(
                ImageNode(RowsOf(whole, from, to, format),
                          {shown.left(), shown.top() + from * unitsPerRow, shown.width(), (to - from) * unitsPerRow}));
    return node;
}

void RasterItem::ForgetParts() {
    _inParts = {};
    inParts.erase(this);
}

bool RasterItem::IsDrawnUnscaled() const { return itemTransform(nullptr, nullptr).type() <= QTransform::TxTranslate; }

QSGImageNode* RasterItem::ImageNode(const QImage& image, const QRectF& shown) const {
    QSGImageNode* node = window()->createImageNode();
    node->setTexture(window()->createTextureFromImage(image));
    // The texture goes with the node, so deleting the old node in updatePaintNode frees both.
    node->setOwnsTexture(true);
    node->setFiltering(QSGTexture::Linear);
    node->setSourceRect(QRectF(image.rect()));
    node->setRect(shown);
    return node;
}

} // namespace Fablekit
