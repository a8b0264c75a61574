#pragma once

#include "Platform/Runtime/SceneObject.h"

namespace Fablekit {

/// Something to instantiate: a file of "resources/templates", or a `Component` property taken with `Binder::Field`.
class Template {
public:
    struct Source;

    Template() = default;
    /// "Library/BookCell" is "resources/templates/Library/BookCell.qml". It is read on first use.
    explicit Template(std::string name) : _name(std::move(name)) {}
    explicit Template(std::shared_ptr<Source> source) : _source(std::move(source)) {}
    /// For tests.
    static Template FromText(const std::string& qml);

    explicit operator bool() const { return _source || !_name.empty(); }

    /// Reads and compiles a file's template, with the templates that it names, unless that is done; its first instance
    /// then costs only its making.
    void Prepare() const;

    /// Makes the last child of `parent`. Its components have woken when the call returns.
    SceneObject Instantiate(const SceneObject& parent) const;

    template <class T> Ref<T> Instantiate(const SceneObject& parent) const {
        if (const Ref<T> component = Instantiate(parent).GetComponent<T>())
            return component;
        throw TemplateError("The template " + _name + " has no " + TypeName<T>() + " at its root");
    }

private:
    std::string _name;
    std::shared_ptr<Source> _source;
};

} // namespace Fablekit
