/*
 * Turns calls on a weak handle into reads and changes of the Qt Quick item behind it. The methods
 * reach the item through State(), which locks the handle or throws, so a call on a destroyed
 * object fails before it touches the item. Offset, scale and tilt go through the state's pose,
 * while size, rotation, opacity and input go straight to the item. Qt measures y downwards and
 * angles clockwise, so the methods for world position and rotation flip signs on the way in and
 * out. Destroying, keeping and attaching components are handed to World.
 */
#include "Platform/Runtime/SceneObject.h"

#include "Platform/Quick/Conversions.h"
#include "Platform/Quick/NodeItem.h"
#include "Platform/Quick/Stage.h"
#include "Platform/Runtime/World.h"

#include <algorithm>

namespace Fablekit {
namespace {

// Goes depth first, so that a layout inside another settles its own size before the outer one
// arranges it by that size.
void Polish(QQuickItem& item) {
    for (QQuickItem* child : ObjectState::ChildrenOf(item))
        Polish(*child);
    item.ensurePolished();
}

/// To the design screen, y pointing down. Works for the content of a canvas that is off, too.
QTransform ToStage(QQuickItem* item) {
    QTransform transform;
    // Each step appends the map from an item to its parent, so the product leads from the item's
    // own coordinates to the stage. For an unscaled item at (10, 5) in a parent at (100, 50), the
    // origin goes to (10, 5) and then to (110, 55). A null item, or the stage itself, gives the
    // identity.
    for (; item && item != &Stage::Root(); item = ObjectState::ParentOf(*item))
        transform *= item->itemTransform(item->parentItem(), nullptr);
    return transform;
}

} // namespace

SceneObject SceneObject::Create(const std::string& name) {
    const SceneObject object = ObjectState::Of(*new NodeItem(&World::SceneRoot())).Handle();
    object.SetName(name);
    object.State().Refresh();
    return object;
}

SceneObject SceneObject::CreateApart(const SceneObject& owner, const std::string& name) {
    auto* item = new NodeItem();
    // This sets the QObject parent alone, which decides who deletes the item. Without a visual
    // parent the item belongs to no window.
    item->setParent(&owner.State().Item());
    const SceneObject object = ObjectState::Of(*item).Handle();
    object.SetName(name);
    return object;
}

// The shared pointer locked here is gone on return, so the reference keeps nothing alive. Do not
// hold it across a call that may destroy the object.
ObjectState& SceneObject::State() const {
    if (const auto state = _state.lock())
        return *state;
    throw NullReferenceError("The scene object is absent");
}

std::string SceneObject::Name() const { return State().Item().objectName().toStdString(); }
void SceneObject::SetName(const std::string& name) const { State().Item().setObjectName(ToQt(name)); }

void SceneObject::SetActive(bool active) const { State().SetActive(active); }
bool SceneObject::ActiveSelf() const { return State().Active(); }
bool SceneObject::ActiveInHierarchy() const { return State().ActiveInHierarchy(); }

void SceneObject::Destroy() const { World::DestroyLater(*this); }
void SceneObject::KeepAcrossScenes() const { World::Keep(*this); }

SceneObject SceneObject::Parent() const { return ObjectState::HandleOf(ObjectState::ParentOf(State().Item())); }

void SceneObject::SetParent(const SceneObject& parent) const {
    // Both handles are resolved before anything moves, so an absent object or parent throws with
    // the tree unchanged.
    ObjectState::Adopt(parent.State().Item(), State().Item());
    State().Refresh();
}

std::vector<SceneObject> SceneObject::Children() const {
    std::vector<SceneObject> children;
    for (QQuickItem* child : ObjectState::ChildrenOf(State().Item()))
        children.push_back(ObjectState::HandleOf(child));
    return children;
}

int SceneObject::SiblingIndex() const {
    return static_cast<int>(ObjectState::ChildrenOf(Parent().State().Item()).indexOf(&State().Item()));
}

// The index is the place wanted after the move, so the item is first taken out of the list. Among
// A, B, C, moving A to 1 leaves B, C and stacks A before C, which gives B, A, C. A negative index
// means first, one past the others means last, and an only child stays as it is.
void SceneObject::SetSiblingIndex(int index) const {
    QQuickItem& item = State().Item();
    QList<QQuickItem*> others = ObjectState::ChildrenOf(Parent().State().Item());
    others.removeOne(&item);
    if (index < others.size())
        item.stackBefore(others[std::max(index, 0)]);
    else if (!others.isEmpty())
        item.stackAfter(others.last());
}

void SceneObject::SetAsLastSibling() const { SetSiblingIndex(std::numeric_limits<int>::max()); }

Vector2 SceneObject::AnchoredPosition() const { return State().CurrentPose().offset; }
void SceneObject::SetAnchoredPosition(Vector2 position) const { State().Change(&Pose::offset, position); }

Vector2 SceneObject::WorldPosition() const {
    QQuickItem& item = State().Item();
    // The centre is mapped with all the transforms above it, then its y is measured from the
    // bottom: on a stage 800 high, a centre 300 below the top answers 500.
    const QPointF centre = ToStage(&item).map(QPointF(item.width(), item.height()) / 2);
    return FromQt(QSizeF(centre.x(), Stage::Root().height() - centre.y()));
}

// Works by difference, so it need not know what anchors or a layout contribute: the shift from the
// present centre is turned into the parent's coordinates and added to the offset. In a parent
// scaled by 2, a shift of (10, 20) becomes (5, -10) with y down, and the offset grows by (5, 10).
void SceneObject::SetWorldPosition(Vector2 position) const {
    const Vector2 shift = position - WorldPosition();
    const QTransform toParent = ToStage(ObjectState::ParentOf(State().Item())).inverted();
    // Subtracting the mapped origin removes the parent's translation and keeps its scale and
    // rotation, since a shift is a direction and not a point.
    const QPointF local = toParent.map(QPointF(shift.x, -shift.y)) - toParent.map(QPointF());
    SetAnchoredPosition(AnchoredPosition() + FromQt(QSizeF(local.x(), -local.y())));
}

// The item's own size, before its scale or that of its parents.
Vector2 SceneObject::Size() const { return FromQt(State().Item().size()); }
void SceneObject::SetWidth(float width) const { State().Item().setWidth(width); }
void SceneObject::SetHeight(float height) const { State().Item().setHeight(height); }

void SceneObject::SetSize(Vector2 size) const {
    SetWidth(size.x);
    SetHeight(size.y);
}

Vector2 SceneObject::Scale() const { return State().CurrentPose().scale; }
void SceneObject::SetScale(Vector2 scale) const { State().Change(&Pose::scale, scale); }
float SceneObject::Rotation() const { return static_cast<float>(-State().Item().rotation()); }
void SceneObject::SetRotation(float degrees) const { State().Item().setRotation(-degrees); }
float SceneObject::Tilt() const { return State().CurrentPose().tilt; }
void SceneObject::SetTilt(float degrees) const { State().Change(&Pose::tilt, degrees); }
float SceneObject::Alpha() const { return static_cast<float>(State().Item().opacity()); }
// Qt holds opacity within 0 to 1, so a value beyond that reads back clamped.
void SceneObject::SetAlpha(float alpha) const { State().Item().setOpacity(alpha); }
void SceneObject::SetReceivesInput(bool receives) const { State().Item().setEnabled(receives); }

bool SceneObject::HasLayout() const {
    // Asked by class name, because these C++ classes are private to Qt. The first is the base of
    // Row, Column, Grid and Flow, the second that of the types in QtQuick.Layouts.
    return State().Item().inherits("QQuickBasePositioner") || State().Item().inherits("QQuickLayout");
}

void SceneObject::RebuildLayout() const { Polish(State().Item()); }

float SceneObject::Number(const char* property) const { return State().Get(property).toFloat(); }
void SceneObject::SetNumber(const char* property, float value) const { State().Set(property, double{value}); }
bool SceneObject::Flag(const char* property) const { return State().Get(property).toBool(); }
void SceneObject::SetFlag(const char* property, bool value) const { State().Set(property, value); }
std::string SceneObject::String(const char* property) const { return State().Get(property).toString().toStdString(); }
void SceneObject::SetString(const char* property, const std::string& value) const {
    State().Set(property, ToQt(value));
}

const std::vector<std::shared_ptr<Component>>& SceneObject::Components() const { return State().components; }
void SceneObject::Attach(const std::shared_ptr<Component>& component) const { World::AddComponent(*this, component); }

} // namespace Fablekit
