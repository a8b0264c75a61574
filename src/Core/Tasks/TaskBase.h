#pragma once

#include "Core/Tasks/ITask.h"

namespace Fablekit {

/// The base of every task: its kind, and the task that holds it as an answer or a branch.
class TaskBase : public ITask {
public:
    /// Null for a task that stands directly in a part.
    const TaskBase* Parent = nullptr;

    TaskType GetTaskType() const final { return _taskType; }
    void SetTaskType(TaskType type) final { _taskType = type; }
    bool RunsAgainOnResume() const override { return false; }

    const TaskBase& GetHighestParent() const { return Parent ? Parent->GetHighestParent() : *this; }

private:
    TaskType _taskType = TaskType::empty_task;
};

} // namespace Fablekit
