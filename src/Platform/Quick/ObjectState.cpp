/*
 * Keeps one state per item, found through a map by the item's address and made on first demand. A
 * state spreads activity down the tree, applies the pose as a transform, and leads actions and
 * signals to stored callbacks. A change of activity settles the flags of the whole subtree before
 * any item or component is told, so that callbacks never see it half updated. Tree walks go
 * through ParentOf and ChildrenOf, which make a canvas stand in for its content item.
 */
#include "Platform/Quick/ObjectState.h"

#include "Platform/Base/Log.h"
#include "Platform/Quick/CanvasItem.h"
#include "Platform/Runtime/Binder.h"
#include "Platform/Runtime/World.h"

#include <QMatrix4x4>
#include <QQmlContext>
#include <QtMath>

namespace Fablekit {
namespace {

/// A transform that cannot be inverted would make hit testing answer at random.
constexpr float SmallestScale = 1e-4f;

// Owns nothing: a state is a QObject child of its item, dies with it and erases its own entry.
std::unordered_map<const QQuickItem*, ObjectState*> states;

// Also drops the sign of a tiny scale: -0.00005 becomes 0.0001. Larger negative scales pass
// unchanged and mirror the item.
float Invertible(float scale) { return std::abs(scale) < SmallestScale ? SmallestScale : scale; }

QQuickItem& HolderOf(QQuickItem& item) {
    auto* canvas = qobject_cast<CanvasItem*>(&item);
    return canvas ? canvas->Content() : item;
}

} // namespace

// An item without a parent starts as inactive in the hierarchy, so a Refresh after it is placed
// finds a change to report.
ObjectState::ObjectState(QQuickItem& item) : QQuickTransform(&item), _item(item) {
    states[&item] = this;
    _activeInHierarchy = item.parentItem() && IsActiveAbove(item);
}

ObjectState::~ObjectState() {
    states.erase(&_item);
    for (const auto& component : components)
        component->StopAllCoroutines();
}

ObjectState& ObjectState::Of(QQuickItem& item) {
    ObjectState* state = Find(item);
    return state ? *state : *new ObjectState(item);
}

ObjectState* ObjectState::Find(const QQuickItem& item) {
    const auto state = states.find(&item);
    return state == states.end() ? nullptr : state->second;
}

// An item directly inside a canvas's content gets the canvas as its parent, not the content item.
QQuickItem* ObjectState::ParentOf(const QQuickItem& item) {
    QQuickItem* parent = item.parentItem();
    auto* canvas = parent ? qobject_cast<CanvasItem*>(parent->parent()) : nullptr;
    return canvas && &canvas->Content() == parent ? canvas : parent;
}

// A canvas's content item found among the children is left out, because the canvas itself
// represents it.
QList<QQuickItem*> ObjectState::ChildrenOf(QQuickItem& item) {
    QList<QQuickItem*> children = HolderOf(item).childItems();
    children.removeIf([](QQuickItem* child) {
        auto* canvas = qobject_cast<CanvasItem*>(child->parent());
        return canvas && &canvas->Content() == child;
    });
    return children;
}

// The first call settles who deletes the child, the second where it is shown; neither implies the
// other.
void ObjectState::Adopt(QQuickItem& parent, QQuickItem& child) {
    child.setParent(&HolderOf(parent));
    child.setParentItem(&HolderOf(parent));
}

std::string ObjectState::Describe() const {
    const QQmlContext* context = qmlContext(&_item);
    const QString file = context ? context->baseUrl().fileName() : "no template";
    return QString("%1 in %2").arg(_item.metaObject()->className(), file).toStdString();
}

// Visibility is written even when the flag stays the same. The flag must change before Refresh,
// which reads it.
void ObjectState::SetActive(bool active) {
    _item.setVisible(active);
    if (std::exchange(_active, active) == active)
        return;
    Refresh();
    if (auto* node = qobject_cast<NodeItem*>(&_item))
        emit node->activeChanged();
}

bool ObjectState::IsActiveAbove(const QQuickItem& item) {
    for (const QQuickItem* above = ParentOf(item); above; above = ParentOf(*above))
        if (const ObjectState* state = Find(*above); state && !state->_active)
            return false;
    return true;
}

// Children are handled before their parent, so the deepest changes come first in the list. An item
// without a state passes on what holds above it. A child that was already inactive by its own flag
// is not listed when its parent goes inactive.
void ObjectState::Spread(QQuickItem& item, bool activeAbove, std::vector<SceneObject>& changed) {
    ObjectState* state = Find(item);
    const bool active = activeAbove && (!state || state->_active);
    for (QQuickItem* child : ChildrenOf(item))
        Spread(*child, active, changed);
    if (state && std::exchange(state->_activeInHierarchy, active) != active)
        changed.push_back(state->Handle());
}

void ObjectState::Refresh() {
    std::vector<SceneObject> changed;
    Spread(_item, IsActiveAbove(_item), changed);
    for (const SceneObject& object : changed)
        if (auto* node = qobject_cast<NodeItem*>(&object.State().Item()))
            node->OnActivityChanged();
    // The component list is copied because a callback may add or remove components during the
    // loop.
    for (const SceneObject& object : changed)
        for (const auto& component : std::vector(object.State().components))
            World::FollowActivity(*component);
}

// The transform is attached at the first change of pose, so an item never posed carries none. The
// pivot depends on the item's size, hence the two connections.
void ObjectState::ShowPose() {
    if (!std::exchange(_posed, true)) {
        appendToItem(&_item);
        connect(&_item, &QQuickItem::widthChanged, this, &ObjectState::update);
        connect(&_item, &QQuickItem::heightChanged, this, &ObjectState::update);
    }
    update();
    if (auto* node = qobject_cast<NodeItem*>(&_item))
        emit node->poseChanged();
}

// Scales about the transform origin: with the pivot at 50 and a scale of 2, x = 60 lands on 70.
// The offset's y is negated because it points up while Qt's y points down. Tilt only flattens the
// height: 60 degrees halves it.
void ObjectState::applyTo(QMatrix4x4* matrix) const {
    const QVector3D pivot(_item.transformOriginPoint());
    matrix->translate(pivot + QVector3D(_pose.offset.x, -_pose.offset.y, 0));
    matrix->scale(Invertible(_pose.scale.x), Invertible(_pose.scale.y * std::cos(qDegreesToRadians(_pose.tilt))));
    matrix->translate(-pivot);
}

QVariant ObjectState::Get(const char* property) const {
    if (_item.metaObject()->indexOfProperty(property) < 0)
        throw TemplateError(Describe() + " has no property " + property);
    return _item.property(property);
}

// Get also checks the name; without it, setProperty would quietly create a dynamic property. An
// equal value is not written.
void ObjectState::Set(const char* property, const QVariant& value) {
    if (Get(property) != value)
        _item.setProperty(property, value);
}

// The lookup stands inside CatchFaults, so an unknown action is handled like a fault in the action
// itself.
void ObjectState::Send(const std::string& action, const QVariant& argument) {
    Log::CatchFaults([&] {
        const auto handler = actions.find(action);
        if (handler == actions.end())
            throw TemplateError(Describe() + " has no action " + action);
        Invoke(handler->second, FieldValue(argument));
    });
}

int ObjectState::SignalIndex(const char* signal) const {
    const int index = _item.metaObject()->indexOfSignal(signal);
    if (index < 0)
        throw TemplateError(Describe() + " has no signal " + signal);
    return index;
}

void ObjectState::Listen(const char* signal, std::function<void()> listener) {
    const int index = SignalIndex(signal);
    // One connection serves all listeners of a signal; a second would call each of them twice.
    // StopListening empties the list but keeps its entry, so this test still holds afterwards.
    if (!_listeners.contains(index))
        QMetaObject::connect(&_item, index, this, metaObject()->indexOfSlot("Relay()"));
    _listeners[index].push_back(std::move(listener));
}

void ObjectState::StopListening(const char* signal) {
    if (const auto listeners = _listeners.find(SignalIndex(signal)); listeners != _listeners.end())
        listeners->second.clear();
}

// Finds the listeners by the index of the signal that called it. They are copied, as one may add
// or clear listeners while it runs, and each is guarded separately so that a fault in one does not
// stop the rest.
void ObjectState::Relay() {
    for (const auto& listener : std::vector(_listeners[senderSignalIndex()]))
        Log::CatchFaults([&] { Invoke(listener); });
}

} // namespace Fablekit
