#pragma once

#include "Platform/Quick/ObjectState.h"

#include <QtQml/qqmlregistration.h>

namespace Fablekit {

/// `Node`: the base of the toolkit's items. It can be inactive, posed, and carry components.
/// Its subclasses name their base with its namespace, or qmllint cannot follow them.
class NodeItem : public QQuickItem {
    Q_OBJECT
    QML_NAMED_ELEMENT(Node)
    /// The name of a component class, or a list of them.
    Q_PROPERTY(QVariant component MEMBER _component)
    /// Use this, not `visible`, for whatever the code switches on and off.
    Q_PROPERTY(bool active READ Active WRITE SetActive NOTIFY activeChanged)
    Q_PROPERTY(qreal offsetX READ OffsetX WRITE SetOffsetX NOTIFY poseChanged)
    /// Points up.
    Q_PROPERTY(qreal offsetY READ OffsetY WRITE SetOffsetY NOTIFY poseChanged)
    Q_PROPERTY(qreal scaleX READ ScaleX WRITE SetScaleX NOTIFY poseChanged)
    Q_PROPERTY(qreal scaleY READ ScaleY WRITE SetScaleY NOTIFY poseChanged)
    /// Both scales at once. Use this, not `scale`, for whatever the code scales too.
    Q_PROPERTY(qreal zoom READ ScaleX WRITE SetZoom NOTIFY poseChanged)

public:
    explicit NodeItem(QQuickItem* parent = nullptr) : QQuickItem(parent), _state(ObjectState::Of(*this)) {}

    /// Calls an action of this item's components.
    Q_INVOKABLE void send(const QString& action, const QVariant& argument = {}) {
        _state.Send(action.toStdString(), argument);
    }

    QStringList ComponentNames() const;
    virtual void OnActivityChanged() {}

signals:
    void activeChanged();
    void poseChanged();

protected:
    void componentComplete() override;
    ObjectState& State() const { return _state; }

private:
    bool Active() const { return _state.Active(); }
    void SetActive(bool active) { _state.SetActive(active); }
    float OffsetX() const { return _state.CurrentPose().offset.x; }
    float OffsetY() const { return _state.CurrentPose().offset.y; }
    float ScaleX() const { return _state.CurrentPose().scale.x; }
    float ScaleY() const { return _state.CurrentPose().scale.y; }
    void SetOffsetX(float x) { _state.Change(&Pose::offset, {x, OffsetY()}); }
    void SetOffsetY(float y) { _state.Change(&Pose::offset, {OffsetX(), y}); }
    void SetScaleX(float x) { _state.Change(&Pose::scale, {x, ScaleY()}); }
    void SetScaleY(float y) { _state.Change(&Pose::scale, {ScaleX(), y}); }
    void SetZoom(float zoom) { _state.Change(&Pose::scale, {zoom, zoom}); }

    ObjectState& _state;
    QVariant _component;
};

} // namespace Fablekit
