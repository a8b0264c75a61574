#pragma once

#include "Platform/Base/Log.h"
#include "Platform/Runtime/Component.h"
#include "Platform/Runtime/Scenes.h"

namespace Fablekit {

/// The one component of its class, placed in a scene or created explicitly. `Instance()` never creates it.
template <class T> class GenericMBSingletone : public Component {
public:
    static Ref<T> Instance() { return _instance; }
    static bool InstanceExist() { return static_cast<bool>(_instance); }

    static void CreateInstance() {
        if (!_instance)
            SceneObject::Create(TypeName<T>()).template AddComponent<T>();
    }

    static void CreateUndestroyableInstance() {
        if (_instance)
            return;
        CreateInstance();
        _instance->Object().KeepAcrossScenes();
    }

protected:
    /// Runs on a duplicate too, just before it goes.
    virtual void OnAwakeAction() {}
    virtual void OnStartAction() {}
    virtual void OnDestroyAction() {}

private:
    void Awake() final {
        if (_instance) {
            Log::Warning(TypeName<T>() + " _instance == null. Destroying");
            Object().Destroy();
        } else {
            _instance = static_cast<T*>(this);
        }
        OnAwakeAction();
    }
    void Start() final { OnStartAction(); }
    void OnDestroy() final { OnDestroyAction(); }

    static inline Ref<T> _instance;
};

/// The one component of its class, kept across scenes. `Instance()` finds or creates it.
template <class T> class DontDestroyOnLoadSingleton : public Component {
public:
    static Ref<T> Instance() {
        if (!instance)
            instance = Scenes::Find<T>();
        if (!instance)
            SceneObject::Create(TypeName<T>()).template AddComponent<T>();
        return instance;
    }

    static bool InstanceExist() { return static_cast<bool>(instance); }

protected:
    virtual void OnAwake() {}

private:
    void Awake() final {
        if (instance)
            return Object().Destroy();
        instance = static_cast<T*>(this);
        Object().KeepAcrossScenes();
        OnAwake();
    }

    static inline Ref<T> instance;
};

/// A plain object that must be created before its first use, and then lives for the whole run.
template <class T> class ObjectInstance {
public:
    static T* Instance() {
        if (!_instance)
            throw NullReferenceError("Instance of " + TypeName<T>() + " doesn't exist");
        return _instance.get();
    }

    static bool InstanceExist() { return _instance != nullptr; }

    static void CreateInstance() {
        if (!_instance)
            _instance = std::make_shared<T>();
    }

private:
    static inline std::shared_ptr<T> _instance;
};

/// A plain object that is created on first access, and then lives for the whole run.
template <class T> class SimpleSingletone : public ObjectInstance<T> {
public:
    static T* Instance() {
        ObjectInstance<T>::CreateInstance();
        return ObjectInstance<T>::Instance();
    }
};

} // namespace Fablekit
