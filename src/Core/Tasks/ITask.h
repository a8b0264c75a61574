#pragma once

#include "Core/Tasks/TaskType.h"

namespace Fablekit {

/// One step of a story.
class ITask {
public:
    virtual ~ITask() = default;

    virtual TaskType GetTaskType() const = 0;
    virtual void SetTaskType(TaskType type) = 0;

    /// A task that is done at once asks `BookManager` for the next one as the last thing it does.
    virtual void Execute() = 0;

    /// Whether a save that stands on this task was taken before the task had its answer or its effect.
    virtual bool RunsAgainOnResume() const = 0;
};

} // namespace Fablekit
