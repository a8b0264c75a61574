/*
 * Keeps the boot states in a map by type, from which the state machine gets them through its
 * factory.
 */
#pragma once

#include "VemraSDK/Generic/StateMachine.h"

#include <unordered_map>

namespace Fablekit {

struct GameConfig;

class GameStateFactory : public IStateFactory {
public:
    using States = std::unordered_map<std::type_index, std::shared_ptr<IExitable>>;

    // Filling is separate from construction because the states need a reference to the machine,
    // and the machine needs the factory.
    void Fill(States states) { _states = std::move(states); }

protected:
    IExitable* FindState(std::type_index type) override {
        const auto state = _states.find(type);
        if (state == _states.end())
            throw KeyNotFoundError(std::string("No boot state is registered as ") + type.name());
        // The pointer does not own the state, which the map keeps alive.
        return state->second.get();
    }

private:
    States _states;
};

/// Walks the boot states: `BootstrapState`, `LoadConfigState`, `LoadMainSceneState`, `LoadLocalizationState`.
class GameStateMachine : public StateMachine<IExitable> {
public:
    /// What one state leaves for a later one.
    struct Data {
        // Null until `LoadConfigState` has parsed the configuration.
        std::shared_ptr<const GameConfig> gameConfig;
    };

    explicit GameStateMachine(std::shared_ptr<GameStateFactory> factory) : StateMachine(std::move(factory)) {}

    Data StateMachineData;
};

} // namespace Fablekit
