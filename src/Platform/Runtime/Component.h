#pragma once

#include "Platform/Runtime/Routine.h"
#include "Platform/Runtime/SceneObject.h"

namespace Fablekit {

class Binder;
class Container;

/// Behaviour attached to a scene object. A template names its class in `component`.
/// When a template is instantiated, all its components are bound, then woken (children first, active or not), then
/// the active ones are enabled. Each is injected and started before its first frame.
class Component : public std::enable_shared_from_this<Component> {
public:
    Component() = default;
    Component(const Component&) = delete;
    virtual ~Component() = default;

    const SceneObject& Object() const { return _object; }

    /// Runs the first step inside the call. The routine stops when the object is deactivated or destroyed, and does
    /// not start on an inactive one.
    RoutineHandle StartCoroutine(Routine routine);
    void StopAllCoroutines() { Routines::StopAllOf(this); }
    RoutineHandle Delay(double seconds, Action action) { return StartCoroutine(After(seconds, std::move(action))); }

    /// Wraps a callback so that it is dropped once this component is destroyed.
    template <class Fn> auto Guard(Fn callback) {
        return [self = weak_from_this(), callback = std::move(callback)]<class... Args>(
                   Args&&... arguments) mutable -> std::void_t<std::invoke_result_t<Fn&, Args...>> {
            if (const auto alive = self.lock())
                callback(std::forward<Args>(arguments)...);
        };
    }

protected:
    /// Takes fields from the template and offers it actions. An override calls its base's.
    virtual void Bind(Binder&) {}
    virtual void Awake() {}
    /// Runs for every component of a scene that has just loaded, before any is injected.
    virtual void InstallBindings(Container&) {}
    virtual void Inject(const Container&) {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void OnApplicationPause(bool) {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

private:
    friend class World;

    SceneObject _object;
    bool _awake = false;
    bool _enabled = false;
    bool _injected = false;
    bool _started = false;
};

/// Lets templates name component classes.
namespace ComponentTypes {

void Add(const std::type_info& type, std::shared_ptr<Component> (*make)());

template <class... Types> void Register() {
    (Add(typeid(Types), []() -> std::shared_ptr<Component> { return std::make_shared<Types>(); }), ...);
}

} // namespace ComponentTypes

} // namespace Fablekit
