#pragma once

#include "Platform/Runtime/Component.h"

namespace Fablekit {

/// Runs routines on behalf of plain objects.
class ICoroutineRunner {
public:
    virtual ~ICoroutineRunner() = default;
    virtual RoutineHandle StartCoroutine(Routine routine) = 0;
    virtual void StopCoroutine(const RoutineHandle& routine) = 0;
};

/// Runs them on itself, for as long as the app runs.
class CoroutineRunner final : public Component, public ICoroutineRunner {
public:
    RoutineHandle StartCoroutine(Routine routine) override { return Component::StartCoroutine(std::move(routine)); }
    void StopCoroutine(const RoutineHandle& routine) override { routine.Stop(); }

protected:
    void Awake() override { Object().KeepAcrossScenes(); }
};

} // namespace Fablekit
