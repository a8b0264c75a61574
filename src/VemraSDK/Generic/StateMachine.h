#pragma once

#include "Platform/Base/Errors.h"
#include "Platform/Base/TypeName.h"

#include <concepts>
#include <memory>
#include <optional>
#include <tuple>
#include <typeindex>
#include <utility>

namespace Fablekit {

class IExitable {
public:
    virtual ~IExitable() = default;
    virtual void Exit() = 0;
};

class IState : public IExitable {
public:
    virtual void Enter() = 0;
};

template <class TPayload> class IPayloadedState : public IExitable {
public:
    virtual void Enter(TPayload payload) = 0;
};

class IUpdatable {
public:
    virtual ~IUpdatable() = default;
    virtual void Update() = 0;
};

/// Hands out the one state object of each type.
class IStateFactory {
public:
    virtual ~IStateFactory() = default;

    /// Null when the type is registered without an object.
    template <class T> T* GetState() {
        IExitable* state = FindState(typeid(T));
        if (state && !dynamic_cast<T*>(state))
            throw InvalidCastError("The state registered as " + TypeName<T>() + " is of another type");
        return dynamic_cast<T*>(state);
    }

protected:
    /// Throws `KeyNotFoundError` for a type that is not registered.
    virtual IExitable* FindState(std::type_index type) = 0;
};

/// One entry into a state, which can be repeated.
class IStateInfo : public IUpdatable {
public:
    virtual std::type_index StateType() const = 0;
    virtual void Enter() = 0;
    virtual void Exit() = 0;
};

class AbstractStateInfo : public IStateInfo {
public:
    void Exit() override {
        if (_exitState)
            _exitState->Exit();
    }

    void Update() override {
        if (_updatable)
            _updatable->Update();
    }

protected:
    void Initialize(IExitable* state) {
        _exitState = state;
        _updatable = dynamic_cast<IUpdatable*>(state);
    }

private:
    IExitable* _exitState = nullptr;
    IUpdatable* _updatable = nullptr;
};

template <class TBaseState> class StateMachine;

/// An entry with its payload, or with none when `TPayload` is empty.
template <class TBaseState, class TState, class... TPayload> class StateInfo final : public AbstractStateInfo {
public:
    StateInfo(StateMachine<TBaseState>& stateMachine, TState* state, TPayload... payload)
        : _stateMachine(stateMachine), _payload(std::move(payload)...) {
        Initialize(state);
    }

    std::type_index StateType() const override { return typeid(TState); }

    void Enter() override {
        Initialize(
            std::apply([this](auto... payload) { return _stateMachine.template Enter<TState>(payload...); }, _payload));
    }

private:
    StateMachine<TBaseState>& _stateMachine;
    std::tuple<TPayload...> _payload;
};

template <class TBaseState, class TState, class TPayload>
using PayloadedStateInfo = StateInfo<TBaseState, TState, TPayload>;

/// A state machine whose states are named by their types. It remembers one step back.
/// A state may start the next transition from inside its own `Enter`.
template <class TBaseState> class StateMachine : public IUpdatable {
public:
    using StateType = std::optional<std::type_index>;

    /// Leaves the current state and enters `TState`, with a payload if it takes one.
    template <std::derived_from<TBaseState> TState, class... TPayload> TState* Enter(TPayload... payload) {
        if (_currentStateInfo)
            _currentStateInfo->Exit();
        TState* state = _stateFactory->GetState<TState>();
        StateChanged(ActiveStateType(), typeid(TState));
        _lastStateInfo = std::exchange(
            _currentStateInfo, std::make_shared<StateInfo<TBaseState, TState, TPayload...>>(*this, state, payload...));
        if (!state)
            throw NullReferenceError("The state " + TypeName<TState>() + " is absent");
        state->Enter(payload...);
        return state;
    }

    /// Enters the previous state again, with the payload it had.
    bool Back() {
        const std::shared_ptr<IStateInfo> previous = _lastStateInfo;
        if (previous)
            previous->Enter();
        return previous != nullptr;
    }

    void Update() override {
        if (const auto current = _currentStateInfo)
            current->Update();
    }

    virtual void Dispose() {
        if (ExitOnDispose() && _currentStateInfo)
            _currentStateInfo->Exit();
        _currentStateInfo = _lastStateInfo = nullptr;
    }

    StateType ActiveStateType() const {
        return _currentStateInfo ? StateType(_currentStateInfo->StateType()) : std::nullopt;
    }

protected:
    explicit StateMachine(std::shared_ptr<IStateFactory> stateFactory) : _stateFactory(std::move(stateFactory)) {}

    virtual bool ExitOnDispose() const { return true; }
    virtual void StateChanged(StateType /*oldStateType*/, std::type_index /*newStateType*/) {}

private:
    std::shared_ptr<IStateFactory> _stateFactory;
    std::shared_ptr<IStateInfo> _currentStateInfo;
    std::shared_ptr<IStateInfo> _lastStateInfo;
};

} // namespace Fablekit
