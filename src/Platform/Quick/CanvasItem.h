#pragma once

#include "Platform/Quick/NodeItem.h"

namespace Fablekit {

/// `CanvasLayer`: content that can be switched off while it runs on. Off, the content is out of the window, so it is
/// not drawn, takes no input, holds no pictures and causes no redraw. Children anchor to `parent`, not to its id.
class CanvasItem : public Fablekit::NodeItem {
    Q_OBJECT
    QML_NAMED_ELEMENT(CanvasLayer)
    Q_CLASSINFO("DefaultProperty", "content")
    Q_PROPERTY(QQmlListProperty<QObject> content READ ContentList)
    Q_PROPERTY(bool shown MEMBER _shown NOTIFY changed)
    /// From 0 on, the canvas fills the screen and lies over all canvases of a lower order, wherever it is in the
    /// tree. Otherwise it is drawn in its place.
    Q_PROPERTY(int order MEMBER _order NOTIFY changed)

public:
    CanvasItem();
    ~CanvasItem() override;

    QQuickItem& Content() const { return *_content; }
    void OnActivityChanged() override { Place(); }

signals:
    void changed();

protected:
    void geometryChange(const QRectF& now, const QRectF& before) override;

private:
    QQmlListProperty<QObject> ContentList() { return _content->property("data").value<QQmlListProperty<QObject>>(); }
    void Place();

    QQuickItem* _content = new QQuickItem();
    bool _shown = true;
    int _order = -1;
};

} // namespace Fablekit
