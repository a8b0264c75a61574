#pragma once

#include "Platform/Assets/Assets.h"
#include "Platform/Runtime/Component.h"
#include "Platform/Runtime/Template.h"
#include "Platform/Ui/AnimationCurve.h"

#include <concepts>

class QVariant;

namespace Fablekit {

/// The value of a template's property, or the argument of an action.
class FieldValue {
public:
    explicit FieldValue(const QVariant& value);

    bool IsAbsent() const;

    void Read(bool& to) const;
    void Read(int& to) const;
    void Read(float& to) const;
    void Read(std::string& to) const;
    void Read(Color& to) const;
    /// From a `point` or a `size`.
    void Read(Vector2& to) const;
    /// From the path of a built-in resource.
    void Read(Sprite& to) const;
    void Read(SpriteAtlas& to) const;
    void Read(AudioClip& to) const;
    /// From a list of points: `[Qt.point(0, 0), Qt.point(1, 1)]`.
    void Read(AnimationCurve& to) const;
    /// From a `Component` property, or the name of a template's file.
    void Read(Template& to) const;
    void Read(SceneObject& to) const;

    template <class T> void Read(Ref<T>& to) const {
        SceneObject object;
        Read(object);
        to = object.GetComponent<T>();
        if (!to)
            throw TemplateError("the object has no " + TypeName<T>());
    }

    template <class T> void Read(std::vector<T>& to) const {
        to.clear();
        for (const FieldValue& element : Elements())
            element.Read(to.emplace_back());
    }

private:
    std::vector<FieldValue> Elements() const;

    std::shared_ptr<const QVariant> _value;
};

/// Joins a component to the item that carries it: fields are that item's properties, and actions are what the
/// template calls with `send("Name")` or `send("Name", argument)`.
class Binder {
public:
    explicit Binder(SceneObject object) : _object(std::move(object)) {}

    /// Throws when the template lacks the property or it holds something else.
    template <class T> void Field(const char* name, T& field) const {
        if (!OptionalField(name, field))
            Fail(name, "it is missing");
    }

    /// Leaves the field as it is, and answers false, when the template lacks the property.
    template <class T> bool OptionalField(const char* name, T& field) const {
        const FieldValue value = Find(name);
        if (value.IsAbsent())
            return false;
        try {
            value.Read(field);
        } catch (const TemplateError& error) {
            Fail(name, error.what());
        }
        return true;
    }

    void Action(const std::string& name, std::function<void()> handler) const;

    /// An action with an argument: `view.Action<bool>("Show", [this](bool show) { … })`.
    template <class Argument, class Fn> void Action(const std::string& name, Fn handler) const {
        AddAction(name, [handler](const FieldValue& value) {
            Argument argument{};
            value.Read(argument);
            handler(argument);
        });
    }

private:
    FieldValue Find(const char* name) const;
    void AddAction(const std::string& name, std::function<void(const FieldValue&)> handler) const;
    [[noreturn]] void Fail(const char* name, const std::string& problem) const;

    SceneObject _object;
};

} // namespace Fablekit
