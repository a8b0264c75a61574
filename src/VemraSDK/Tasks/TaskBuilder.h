#pragma once

#include "Core/Tasks/ITaskBuilder.h"

#include <functional>
#include <optional>
#include <string>

namespace Fablekit {

/// Builds the story's tasks, with the tasks nested in them, and localises their texts.
class TaskBuilder final : public ITaskBuilder {
public:
    using TextLookup = std::function<std::optional<std::string>(const std::string& key)>;

    explicit TaskBuilder(TextLookup texts) : _texts(std::move(texts)) {}

    /// A task object that cannot be built is logged, and an empty task takes its place.
    std::shared_ptr<ITask> MakeTask(const JsonNode& json, const TaskBase* parenTask) override;
    void SetPlace(std::string place) override { _place = std::move(place); }

    /// Tells the book's author, in every run, of what the reader will miss, with the place of the task being built.
    void LogSlip(const std::string& problem) const;
    /// A key that the table lacks is logged with the place of the task that needs it.
    std::optional<std::string> Localize(const std::string& key) const;

private:
    TextLookup _texts;
    std::string _place = "a task";
};

} // namespace Fablekit
