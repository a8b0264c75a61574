#pragma once

#include "Platform/Runtime/Component.h"

class QQuickItem;

namespace Fablekit {

/// The scene graph's side of the runtime: the life of components, the scenes, and the order of a frame.
class World {
public:
    static void LoadScene(const std::string& name);
    static QQuickItem& SceneRoot();

    /// Makes, binds, wakes and enables the components of a tree that was just instantiated.
    static void Wake(const SceneObject& root);
    static void AddComponent(const SceneObject& object, const std::shared_ptr<Component>& component);
    /// Enables or disables a component to match its object.
    static void FollowActivity(Component& component);
    static void Keep(const SceneObject& object);
    static void DestroyLater(const SceneObject& object);

    static void RunFrame(double seconds);
    static void SetPaused(bool paused);
    static bool IsPaused();
    static void Shutdown();

private:
    static void Attach(const SceneObject& object, const std::shared_ptr<Component>& component);
    static void BindAndWake(const std::vector<std::shared_ptr<Component>>& fresh);
    static void InjectNewcomers();
    static void StartNewcomers();
    static void CallStarted(void (Component::*callback)());
    static void DestroyNow(const SceneObject& object);
};

} // namespace Fablekit
