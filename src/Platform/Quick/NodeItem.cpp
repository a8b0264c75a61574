/*
 * Yields component names as a list, after completion has turned a script value, if one was given,
 * into a plain variant.
 */
#include "Platform/Quick/NodeItem.h"

#include <QJSValue>

namespace Fablekit {

QStringList NodeItem::ComponentNames() const {
    return _component.isValid() ? _component.value<QStringList>() : QStringList();
}

void NodeItem::componentComplete() {
    QQuickItem::componentComplete();
    if (_component.metaType() == QMetaType::fromType<QJSValue>())
        _component = _component.value<QJSValue>().toVariant();
}

} // namespace Fablekit
