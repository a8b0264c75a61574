/*
 * Schedules coroutines over the phases of a frame. Starting one runs it to its first wait, which
 * records itself and the suspended coroutine in the routine being stepped; a later resume in the
 * matching phase goes on from there. Stopping only marks a routine, and the next resume pass drops
 * it from the list.
 */
#include "Platform/Runtime/Routine.h"

#include "Platform/Base/Log.h"
#include "Platform/Runtime/Clock.h"

#include <algorithm>
#include <optional>

namespace Fablekit {

struct RunningRoutine {
    RunningRoutine(Routine body, const void* startedBy) : routine(std::move(body)), owner(startedBy) {}

    Routine routine;
    // Only compared, never dereferenced.
    const void* owner;
    /// The innermost awaited routine, where the next step begins.
    std::coroutine_handle<> step;
    std::optional<Wait> wait;
    double waitingSince = 0;
    bool ended = false;
};

namespace {

/// Sums of frame lengths must not miss a deadline by a rounding error.
constexpr double Tolerance = 1e-6;

std::vector<std::shared_ptr<RunningRoutine>> routines;
RunningRoutine* stepping = nullptr;

void Step(RunningRoutine& running) {
    // Steps nest when a routine starts another. Restoring the outer one keeps its next wait from
    // being recorded in the inner one.
    RunningRoutine* const outer = std::exchange(stepping, &running);
    running.step.resume();
    stepping = outer;
    if (!running.routine.await_ready())
        return;
    running.ended = true;
    // Rethrows what the body threw, so that the fault is caught here and ends only this routine.
    Log::CatchFaults([&] { running.routine.await_resume(); });
}

bool IsDue(RunningRoutine& running, Wait::Phase phase) {
    const bool waitsForALaterFrame = phase == Wait::Phase::Frame || phase == Wait::Phase::AtRest;
    // Game time is constant within a frame, so equal times mean the wait began in this one.
    if (running.ended || (waitsForALaterFrame && running.waitingSince == Clock::Time()))
        return false;
    std::optional<bool> due;
    Log::CatchFaults([&] { due = running.wait->IsOverIn(phase); });
    // No answer means that the condition threw, which ends the routine.
    running.ended |= !due;
    return !running.ended && *due;
}

} // namespace

void Wait::await_suspend(std::coroutine_handle<> step) const {
    stepping->step = step;
    stepping->wait = *this;
    stepping->waitingSince = Clock::Time();
}

Wait Seconds(double seconds) {
    // Even 0 seconds waits for a later frame.
    return Wait(Wait::Phase::Frame, [end = Clock::Time() + seconds - Tolerance] { return Clock::Time() >= end; });
}

Wait NextFrame() { return Wait(Wait::Phase::Frame); }
Wait FixedStep() { return Wait(Wait::Phase::FixedStep); }
Wait EndOfFrame() { return Wait(Wait::Phase::EndOfFrame); }
Wait AtRest() { return Wait(Wait::Phase::AtRest); }
Wait Until(std::function<bool()> condition) { return Wait(Wait::Phase::Frame, std::move(condition), true); }

Routine After(double seconds, Action action) {
    co_await Seconds(seconds);
    Invoke(std::move(action));
}

RoutineHandle::operator bool() const {
    const auto running = _routine.lock();
    return running && !running->ended;
}

void RoutineHandle::Stop() const {
    if (const auto running = _routine.lock())
        running->ended = true;
}

RoutineHandle Routines::Start(Routine routine, const void* owner) {
    // A copy of the pointer, since the first step may start others and reallocate the list.
    const auto running = routines.emplace_back(std::make_shared<RunningRoutine>(std::move(routine), owner));
    // With no caller set, the finished body returns control to the step function.
    running->step = running->routine.await_suspend(nullptr);
    Step(*running);
    return RoutineHandle(running);
}

void Routines::StopAllOf(const void* owner) {
    for (const auto& running : routines)
        running->ended |= running->owner == owner;
}

void Routines::Resume(Wait::Phase phase) {
    // Steps may change the list, so the pass walks a copy; routines started meanwhile wait for the
    // next pass.
    const auto current = routines;
    for (const auto& running : current)
        if (IsDue(*running, phase))
            Step(*running);
    std::erase_if(routines, [](const auto& running) { return running->ended; });
}

bool Routines::ResumeFirst(Wait::Phase phase) {
    const auto current = routines;
    // Start order decides, and conditions after the first due routine are not tested.
    const auto due = std::ranges::find_if(current, [phase](const auto& running) { return IsDue(*running, phase); });
    if (due != current.end())
        Step(**due);
    std::erase_if(routines, [](const auto& running) { return running->ended; });
    return due != current.end();
}

// Empties the list before the old routines are destroyed, so that their destructors never meet it
// half cleared.
void Routines::Shutdown() { std::exchange(routines, {}); }

} // namespace Fablekit
