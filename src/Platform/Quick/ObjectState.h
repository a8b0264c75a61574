#pragma once

#include "Platform/Runtime/SceneObject.h"

#include <QQuickItem>

#include <functional>
#include <unordered_map>

namespace Fablekit {

class FieldValue;

/// How an object is moved, scaled and tilted away from where its template puts it.
struct Pose {
    Vector2 offset;
    Vector2 scale{1, 1};
    float tilt = 0;
};

/// What makes an item a scene object: its activity, pose, components and actions. It dies with the item.
class ObjectState final : public QQuickTransform {
    Q_OBJECT

public:
    ~ObjectState() override;

    static ObjectState& Of(QQuickItem& item);
    static ObjectState* Find(const QQuickItem& item);
    static SceneObject HandleOf(QQuickItem* item) { return item ? Of(*item).Handle() : SceneObject(); }

    /// The tree as templates write it, in which a canvas holds its content whether it is on or off.
    static QQuickItem* ParentOf(const QQuickItem& item);
    static QList<QQuickItem*> ChildrenOf(QQuickItem& item);
    static void Adopt(QQuickItem& parent, QQuickItem& child);

    SceneObject Handle() const { return SceneObject(_self); }
    QQuickItem& Item() const { return _item; }
    /// Names the template for an error message.
    std::string Describe() const;

    bool Active() const { return _active; }
    bool ActiveInHierarchy() const { return _activeInHierarchy; }
    void SetActive(bool active);
    /// Works out the activity of this tree anew and tells those for whom it changed.
    void Refresh();

    const Pose& CurrentPose() const { return _pose; }
    template <class T> void Change(T Pose::*part, T value) {
        if (std::exchange(_pose.*part, value) != value)
            ShowPose();
    }
    void applyTo(QMatrix4x4* matrix) const override;

    /// Both throw when the item lacks the property.
    QVariant Get(const char* property) const;
    void Set(const char* property, const QVariant& value);

    void Send(const std::string& action, const QVariant& argument);
    /// Calls the listener whenever the item emits the signal, as in "clicked()".
    void Listen(const char* signal, std::function<void()> listener);
    void StopListening(const char* signal);

    std::vector<std::shared_ptr<Component>> components;
    std::unordered_map<std::string, std::function<void(const FieldValue&)>> actions;

private:
    explicit ObjectState(QQuickItem& item);

    static bool IsActiveAbove(const QQuickItem& item);
    static void Spread(QQuickItem& item, bool activeAbove, std::vector<SceneObject>& changed);
    int SignalIndex(const char* signal) const;
    void ShowPose();
    Q_SLOT void Relay();

    QQuickItem& _item;
    std::shared_ptr<ObjectState> _self{this, [](ObjectState*) {}};
    bool _active = true;
    bool _activeInHierarchy = false;
    bool _posed = false;
    Pose _pose;
    std::unordered_map<int, std::vector<std::function<void()>>> _listeners;
};

} // namespace Fablekit
