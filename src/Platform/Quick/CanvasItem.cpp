/*
 * Moves the content between this item, the stage's root and no visual parent at all, as order,
 * visibility and activity change.
 */
#include "Platform/Quick/CanvasItem.h"

#include "Platform/Quick/Stage.h"

namespace Fablekit {

CanvasItem::CanvasItem() {
    // Ownership stays here whatever the visual parent is, even when Place sets that to null.
    _content->setParent(this);
    connect(this, &CanvasItem::changed, this, &CanvasItem::Place);
    connect(this, &QQuickItem::opacityChanged, this, &CanvasItem::Place);
    connect(this, &QQuickItem::enabledChanged, this, &CanvasItem::Place);
    connect(&Stage::Root(), &QQuickItem::widthChanged, this, &CanvasItem::Place);
    connect(&Stage::Root(), &QQuickItem::heightChanged, this, &CanvasItem::Place);
}

// Base destructors may still emit signals, which must not reach Place once this class's members
// are gone.
CanvasItem::~CanvasItem() { disconnect(this, nullptr, this, nullptr); }

void CanvasItem::geometryChange(const QRectF& now, const QRectF& before) {
    NodeItem::geometryChange(now, before);
    _content->setSize(now.size());
}

void CanvasItem::Place() {
    const bool sorted = _order >= 0;
    if (sorted) {
        setSize(Stage::Root().size());
        _content->setZ(_order);
        // Under the root, the content no longer inherits this item's opacity and enabled state, so
        // both are copied.
        _content->setOpacity(opacity());
        _content->setEnabled(isEnabled());
    }
    QQuickItem* const holder = sorted ? &Stage::Root() : this;
    _content->setParentItem(_shown && State().ActiveInHierarchy() ? holder : nullptr);
}

} // namespace Fablekit
