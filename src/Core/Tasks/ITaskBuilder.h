#pragma once

#include <memory>
#include <string>

namespace Fablekit {

class ITask;
class JsonNode;
class TaskBase;

/// Turns one task object of a scenario into a task.
class ITaskBuilder {
public:
    virtual ~ITaskBuilder() = default;
    virtual std::shared_ptr<ITask> MakeTask(const JsonNode& json, const TaskBase* parenTask) = 0;
    /// Where the task objects that come next stand, for what is logged of them: "book B, chapter C, part P, task N".
    virtual void SetPlace(std::string /*place*/) {}
};

} // namespace Fablekit
