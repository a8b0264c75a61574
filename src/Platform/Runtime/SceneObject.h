#pragma once

#include "Platform/Base/Math.h"
#include "Platform/Runtime/Ref.h"

#include <string>
#include <vector>

namespace Fablekit {

class Component;
class ObjectState;

/// A weak handle on an item of a template. A default or destroyed one is false, and using it throws.
/// The widgets' handles (`Text`, `Image`, `Button`…) derive from it.
class SceneObject {
public:
    SceneObject() = default;
    explicit SceneObject(std::weak_ptr<ObjectState> state) : _state(std::move(state)) {}

    /// A new, empty object at the top of the present scene.
    static SceneObject Create(const std::string& name);
    /// A new, empty object that `owner` keeps out of the window, and destroys with itself. What is made in it is
    /// neither drawn nor causes a redraw, as it is made or later, until it moves into the scene.
    static SceneObject CreateApart(const SceneObject& owner, const std::string& name);

    explicit operator bool() const { return !_state.expired(); }
    bool operator==(const SceneObject& other) const { return _state.lock() == other._state.lock(); }
    /// The same item through a widget's handle.
    template <class Widget> Widget As() const { return Widget(_state); }

    std::string Name() const;
    /// The name by which the driver finds a control.
    void SetName(const std::string& name) const;

    /// An inactive object is not drawn, takes no place in a layout, and its routines and animators stop.
    void SetActive(bool active) const;
    bool ActiveSelf() const;
    bool ActiveInHierarchy() const;

    /// Takes effect at the end of the frame.
    void Destroy() const;
    /// Spares the top-level object that holds this one when another scene loads.
    void KeepAcrossScenes() const;

    SceneObject Parent() const;
    void SetParent(const SceneObject& parent) const;
    std::vector<SceneObject> Children() const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index) const;
    void SetAsFirstSibling() const { SetSiblingIndex(0); }
    void SetAsLastSibling() const;

    /// The offset from where the template's anchors or layout put the object: `offsetX` and `offsetY` there.
    Vector2 AnchoredPosition() const;
    void SetAnchoredPosition(Vector2 position) const;
    /// Of the object's centre, from the bottom left corner of the screen.
    Vector2 WorldPosition() const;
    void SetWorldPosition(Vector2 position) const;

    Vector2 Size() const;
    void SetSize(Vector2 size) const;
    void SetWidth(float width) const;
    void SetHeight(float height) const;

    /// `zoom`, `scaleX` and `scaleY` in a template.
    Vector2 Scale() const;
    void SetScale(Vector2 scale) const;
    void SetScale(float scale) const { SetScale({scale, scale}); }
    /// Degrees, counter-clockwise.
    float Rotation() const;
    void SetRotation(float degrees) const;
    /// Degrees about the horizontal axis.
    float Tilt() const;
    void SetTilt(float degrees) const;

    /// Fades the object with all that it holds, so any object serves as a canvas group.
    float Alpha() const;
    void SetAlpha(float alpha) const;
    /// When off, presses pass through the object and all that it holds.
    void SetReceivesInput(bool receives) const;

    /// Whether it arranges its children: a row, column, grid or flow.
    bool HasLayout() const;
    /// Arranges everything below it now, not just before the next drawing.
    void RebuildLayout() const;

    /// A property that the template declares for its own look. A missing one throws.
    float Number(const char* property) const;
    void SetNumber(const char* property, float value) const;
    bool Flag(const char* property) const;
    void SetFlag(const char* property, bool value) const;
    std::string String(const char* property) const;
    void SetString(const char* property, const std::string& value) const;

    template <class T> Ref<T> GetComponent() const {
        for (const auto& component : Components())
            if (auto wanted = std::dynamic_pointer_cast<T>(component))
                return wanted;
        return {};
    }

    /// The component wakes inside the call.
    template <class T> Ref<T> AddComponent() const {
        const auto component = std::make_shared<T>();
        Attach(component);
        return component;
    }

    /// For the platform layer.
    ObjectState& State() const;

private:
    const std::vector<std::shared_ptr<Component>>& Components() const;
    void Attach(const std::shared_ptr<Component>& component) const;

    std::weak_ptr<ObjectState> _state;
};

} // namespace Fablekit
