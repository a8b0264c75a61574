#pragma once

#include <memory>

namespace Fablekit {

class ITask;
class JsonNode;
class TaskBase;

/// Turns one task object of a scenario into a task.
class ITaskBuilder {
public:
    virtual ~ITaskBuilder() = default;
    virtual std::shared_ptr<ITask> MakeTask(const JsonNode& json, const TaskBase* parenTask) = 0;
};

} // namespace Fablekit
