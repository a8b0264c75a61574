/*
 * Takes the state machine from the container and sets it going when the scene starts. Inject must
 * have run before Start, which dereferences the stored machine.
 */
#pragma once

#include "Platform/Runtime/Component.h"
#include "Platform/Runtime/Container.h"
#include "VemraSDK/States/BootstrapState.h"
#include "VemraSDK/States/GameStateMachine.h"

namespace Fablekit {

/// Enters the first boot state when the start-up scene starts.
class GameBootstrap : public Component {
public:
    void Construct(std::shared_ptr<GameStateMachine> stateMachine) { _stateMachine = std::move(stateMachine); }

protected:
    void Inject(const Container& container) override { Construct(container.Resolve<GameStateMachine>()); }

    void Start() override {
        // Comes before the first state, as the boot states go on to load another scene.
        Object().KeepAcrossScenes();
        _stateMachine->Enter<BootstrapState>();
    }

private:
    std::shared_ptr<GameStateMachine> _stateMachine;
};

} // namespace Fablekit
