#pragma once

#include "Platform/Quick/NodeItem.h"

namespace Fablekit {

/// `TapArea`: takes the presses on it. With an `objectName` it is a control, which the driver lists;
/// without, it only shields what lies behind it.
class TapItem : public Fablekit::NodeItem {
    Q_OBJECT
    QML_NAMED_ELEMENT(TapArea)
    /// Off, it still takes presses but does nothing with them.
    Q_PROPERTY(bool interactable MEMBER _interactable NOTIFY interactableChanged)
    Q_PROPERTY(bool pressed MEMBER _pressed NOTIFY pressedChanged)
    /// Keeps a drag that a scroll view around it would take over.
    Q_PROPERTY(bool keepsDrag READ keepMouseGrab WRITE setKeepMouseGrab)
    /// Keeps the mouse wheel from a scroll view behind it.
    Q_PROPERTY(bool blocksWheel MEMBER _blocksWheel)

public:
    TapItem() { setAcceptedMouseButtons(Qt::LeftButton); }

signals:
    void clicked();
    void pointerDown();
    /// Also when the press is taken away.
    void pointerUp();
    /// On the press and on every move after it.
    void dragged(QPointF position);
    void interactableChanged();
    void pressedChanged();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseUngrabEvent() override;
    void wheelEvent(QWheelEvent* event) override { event->setAccepted(_blocksWheel); }

private:
    bool _interactable = true;
    bool _pressed = false;
    bool _blocksWheel = false;
};

} // namespace Fablekit
