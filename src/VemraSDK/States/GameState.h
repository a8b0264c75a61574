#pragma once

#include "VemraSDK/Generic/StateMachine.h"

namespace Fablekit {

class GameStateMachine;

/// A boot state that is entered without a payload.
class GameState : public IState {
protected:
    explicit GameState(GameStateMachine& stateMachine) : _stateMachine(stateMachine) {}

    GameStateMachine& _stateMachine;
};

/// A boot state that is entered with a payload.
template <class TPayload> class PayloadedGameState : public IPayloadedState<TPayload> {
protected:
    explicit PayloadedGameState(GameStateMachine& stateMachine) : _stateMachine(stateMachine) {}

    GameStateMachine& _stateMachine;
};

} // namespace Fablekit
