#pragma once

#include "Platform/Base/Event.h"

#include <coroutine>
#include <exception>

namespace Fablekit {

/// What a routine waits for, and in which phase of the frame it looks.
class Wait {
public:
    enum class Phase { FixedStep, Frame, EndOfFrame, AtRest };

    explicit Wait(Phase phase, std::function<bool()> isOver = {}, bool mayBeOverAtOnce = false)
        : _phase(phase), _isOver(std::move(isOver)), _mayBeOverAtOnce(mayBeOverAtOnce) {}

    bool IsOverIn(Phase phase) const { return phase == _phase && (!_isOver || _isOver()); }

    bool await_ready() const { return _mayBeOverAtOnce && _isOver(); }
    void await_suspend(std::coroutine_handle<> step) const;
    void await_resume() const {}

private:
    Phase _phase;
    std::function<bool()> _isOver;
    bool _mayBeOverAtOnce;
};

/// The first frame after the delay has passed.
Wait Seconds(double seconds);
Wait NextFrame();
Wait FixedStep();
Wait EndOfFrame();
/// A later frame that changes nothing on screen and has no picture to make ready. Each such frame lets only one
/// routine that waits for it go on, so that work spread over them stays small in every frame.
Wait AtRest();
/// Does not wait when the condition already holds; otherwise tests it every frame.
Wait Until(std::function<bool()> condition);

/// Waits for a request, a download or a scene load that the routine holds in a variable.
template <class Operation>
requires requires(Operation operation) { operation.IsDone(); }
Wait operator co_await(Operation& operation) {
    return Wait(Wait::Phase::Frame, [&operation] { return operation.IsDone(); });
}

/// A procedure that runs over several frames. It does nothing until it is started or awaited by another routine.
/// Write routines as functions or methods that take their arguments by value: a reference argument, and the captures
/// of a lambda, are gone after the first wait.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        std::coroutine_handle<> caller;
        std::exception_ptr error;

        struct ReturnToCaller : std::suspend_always {
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> ended) const noexcept {
                return ended.promise().caller ? ended.promise().caller : std::noop_coroutine();
            }
        };

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() const { return {}; }
        ReturnToCaller final_suspend() const noexcept { return {}; }
        void return_void() const {}
        void unhandled_exception() { error = std::current_exception(); }
    };

    Routine(Routine&& other) noexcept : _frame(std::exchange(other._frame, nullptr)) {}
    ~Routine() {
        if (_frame)
            _frame.destroy();
    }

    bool await_ready() const { return _frame.done(); }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<> caller) const {
        _frame.promise().caller = caller;
        return _frame;
    }
    void await_resume() const {
        if (_frame.promise().error)
            std::rethrow_exception(_frame.promise().error);
    }

private:
    explicit Routine(std::coroutine_handle<promise_type> frame) : _frame(frame) {}

    std::coroutine_handle<promise_type> _frame;
};

/// Waits, then calls the action if there is one.
Routine After(double seconds, Action action);

struct RunningRoutine;

/// A weak handle on a started routine; true while it runs.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RunningRoutine> routine) : _routine(std::move(routine)) {}

    explicit operator bool() const;
    /// A routine that is stopped from inside its own step runs on to its next wait.
    void Stop() const;

private:
    std::weak_ptr<RunningRoutine> _routine;
};

/// The scheduler. App code starts routines through `Component::StartCoroutine`.
namespace Routines {

/// Runs the first step inside the call.
RoutineHandle Start(Routine routine, const void* owner = nullptr);
void StopAllOf(const void* owner);
void Resume(Wait::Phase phase);
/// Only the first routine that is due; false when none was.
bool ResumeFirst(Wait::Phase phase);
void Shutdown();

} // namespace Routines

} // namespace Fablekit
