#pragma once

#include "Core/Tasks/TaskBase.h"

#include <memory>

// The tasks that steer the reading. A nested task runs outside the step count: after it the part goes on with the
// task that follows its holder.
namespace Fablekit {

struct GoToPartTask final : TaskBase {
    std::string Goto;
    void Execute() override;
    bool RunsAgainOnResume() const override { return true; }
};

struct CompleteChapterTask final : TaskBase {
    void Execute() override;
    bool RunsAgainOnResume() const override { return true; }
};

struct SaveTask final : TaskBase {
    void Execute() override;
};

/// Waits for the reader's next tap.
struct StopSoundsTask final : TaskBase {
    void Execute() override;
};

/// A task that only goes on to the next one.
struct PassingTask : TaskBase {
    void Execute() override;
};

struct ContinuePartTask final : PassingTask {
    void Execute() override;
};

/// Also stands in for a task that could not be built.
struct EmptyTask final : PassingTask {
    void Execute() override;
};

struct InterruptTask final : PassingTask {
    void Execute() override;
};

struct CheckTutorialTask final : PassingTask {};

/// The tracking checks keep their branches and run neither.
struct TrackingTask : PassingTask {
    std::shared_ptr<ITask> BranchTrue;
    std::shared_ptr<ITask> BranchFalse;
};

struct CheckIdfaTask final : TrackingTask {};
struct AskIdfaTask final : TrackingTask {};

/// Branches on whether the hero wears a paid outfit.
struct AutoCheckPremiumTask final : TaskBase {
    std::shared_ptr<ITask> BranchTrue;
    std::shared_ptr<ITask> BranchFalse;
    void Execute() override;
    bool RunsAgainOnResume() const override;
};

/// One branch of an `OptionsCheckTask`.
struct ExtendedTaskInfo {
    std::vector<std::string> RequaredOptions;
    std::shared_ptr<ITask> Task;
};

/// Runs the first branch whose options have all been chosen.
struct OptionsCheckTask final : TaskBase {
    std::shared_ptr<ITask> DefaultTask;
    std::vector<ExtendedTaskInfo> Brunches;
    void Execute() override;
    bool RunsAgainOnResume() const override;
};

/// Runs its task when a value of the remote configuration is the expected one.
struct CheckConfigTask final : TaskBase {
    std::string ConfigKey;
    std::string ExpectedResult;
    std::shared_ptr<ITask> SuccessTask;
    void Execute() override;
    bool RunsAgainOnResume() const override { return SuccessTask->RunsAgainOnResume(); }
};

} // namespace Fablekit
