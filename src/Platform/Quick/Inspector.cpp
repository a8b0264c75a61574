/*
 * Flattens the window's item tree into a list in paint order, then goes through it once to record
 * the texts that show and the controls that a press can reach. An entry carries the clip and
 * opacity gathered from its ancestors. What comes later in the list counts as lying above, so the
 * tests for covered texts and blocked presses look only at later entries. Nearly transparent items
 * are not reported, yet stay in the list, since they can still take a press.
 */
#include "Platform/Quick/Inspector.h"

#include "Platform/Quick/LabelItem.h"
#include "Platform/Quick/TapItem.h"

#include <QQuickWindow>

#include <algorithm>

namespace Fablekit {
namespace {

constexpr qreal Invisible = 0.02;
/// Anything smaller, in pixels, is scaled away or scrolled out.
constexpr qreal SmallestSide = 4;
/// Where on a control a finger tries, the centre first.
constexpr std::array Spots{0.5, 0.3, 0.7, 0.1, 0.9};

QRectF BoxOf(const QQuickItem& item) { return {QPointF(), item.size()}; }

struct Placed {
    QQuickItem* item;
    QRectF clip;
    qreal opacity;

    QRectF Visible(const QRectF& local) const { return item->mapRectToScene(local) & clip; }
    bool Holds(QPointF point) const { return clip.contains(point) && item->contains(item->mapFromScene(point)); }
};

using PaintOrder = std::vector<Placed>;

// Lists an item before its children, and siblings by z, where the stable sort keeps equal ones in
// child order. An item that is not visible drops its whole subtree. Opacities multiply on the way
// down: 0.5 inside 0.5 gives 0.25.
void Collect(QQuickItem& item, QRectF clip, qreal opacity, PaintOrder& order) {
    if (!item.isVisible())
        return;
    if (item.clip())
        clip &= item.mapRectToScene(BoxOf(item));
    opacity *= item.opacity();
    QList<QQuickItem*> children = item.childItems();
    std::ranges::stable_sort(children, {}, &QQuickItem::z);
    order.push_back({&item, clip, opacity});
    for (QQuickItem* child : children)
        Collect(*child, clip, opacity, order);
}

bool IsLargeEnough(const QRectF& rect) { return rect.width() >= SmallestSide && rect.height() >= SmallestSide; }

// Qt's text items accept the left button for the sake of links but let other presses through, so
// they do not count.
bool TakesPresses(const QQuickItem& item) {
    return item.isEnabled() && item.acceptedMouseButtons().testFlag(Qt::LeftButton) && !item.inherits("QQuickText");
}

// Tests one point only, and only against raster items that call themselves opaque and are hardly
// faded.
bool IsCovered(const PaintOrder& order, size_t index, QPointF point) {
    return std::any_of(order.begin() + index + 1, order.end(), [&](const Placed& above) {
        const auto* raster = qobject_cast<RasterItem*>(above.item);
        return raster && raster->IsOpaque() && above.opacity > 1 - Invisible && above.Holds(point);
    });
}

// Tries up to 25 points, row by row. Later entries include the control's own descendants, so a
// child that takes presses blocks its parent wherever it lies.
std::optional<QPoint> ReachableSpot(const PaintOrder& order, size_t index) {
    const QRectF area = order[index].Visible(BoxOf(*order[index].item));
    if (!IsLargeEnough(area))
        return std::nullopt;
    for (const qreal y : Spots) {
        for (const qreal x : Spots) {
            const QPoint spot = (area.topLeft() + QPointF(area.width() * x, area.height() * y)).toPoint();
            const auto shields = [&](const Placed& above) { return TakesPresses(*above.item) && above.Holds(spot); };
            // The spot was rounded to whole pixels and the item may have a shape of its own, so
            // the item must be asked again.
            if (order[index].Holds(spot) && std::none_of(order.begin() + index + 1, order.end(), shields))
                return spot;
        }
    }
    return std::nullopt;
}

// Searches depth first and passes over invisible children. An empty label does not end the search:
// its parent goes on to the next child.
QString FirstTextIn(const QQuickItem& item) {
    if (const auto* label = qobject_cast<const LabelItem*>(&item))
        return label->PlainText();
    if (item.inherits("QQuickTextInput"))
        return item.property("text").toString();
    for (const QQuickItem* child : item.childItems())
        if (const QString text = child->isVisible() ? FirstTextIn(*child) : QString(); !text.isEmpty())
            return text;
    return {};
}

void AddText(const PaintOrder& order, size_t index, Driver::Screen& screen) {
    const QQuickItem& item = *order[index].item;
    const auto* label = qobject_cast<const LabelItem*>(&item);
    if (label ? !label->property("drawn").toBool() : !item.inherits("QQuickTextInput"))
        return;
    const std::string text = FirstTextIn(item).toStdString();
    const QRectF area = order[index].Visible(label ? label->PaintedRect() : BoxOf(item));
    if (text.empty() || !IsLargeEnough(area) || IsCovered(order, index, area.center()))
        return;
    screen.Texts.push_back(text);
    if (label && (label->Current().IsCut() || label->Current().breaksWord))
        screen.CutTexts.push_back(text);
}

void AddControl(const PaintOrder& order, size_t index, Driver::Screen& screen) {
    const QQuickItem& item = *order[index].item;
    const bool isControl =
        qobject_cast<const TapItem*>(&item) ? item.property("interactable").toBool() : item.inherits("QQuickTextInput");
    // The object name is what a control is reported by, so one without a name is left out.
    if (!isControl || item.objectName().isEmpty() || !item.isEnabled())
        return;
    if (const auto spot = ReachableSpot(order, index))
        screen.Controls.push_back(
            {item.objectName().toStdString(), FirstTextIn(item).toStdString(), spot->x(), spot->y()});
}

} // namespace

Driver::Screen Inspect(const QQuickWindow& window) {
    PaintOrder order;
    Collect(*window.contentItem(), QRectF(QPointF(), window.size()), 1, order);
    Driver::Screen screen;
    for (size_t index = 0; index < order.size(); ++index) {
        if (order[index].opacity < Invisible)
            continue;
        AddText(order, index, screen);
        AddControl(order, index, screen);
    }
    return screen;
}

} // namespace Fablekit
