#pragma once

#include "Core/Configuration/Entities/ChapterConfig.h"
#include "Core/Configuration/Entities/ChapterScenario.h"

namespace Fablekit {

class ITaskBuilder;
class JsonNode;
class TextAsset;
struct InfoChapter;

/// Builds a chapter's scenario and configuration from their text assets. A missing or malformed file throws.
class StoryBuilder {
public:
    explicit StoryBuilder(std::shared_ptr<ITaskBuilder> taskBuilder) : _taskBuilder(std::move(taskBuilder)) {}

    /// These two read the running book's bundle. `chapterId` names the chapter in what is logged of its tasks.
    ChapterScenario CreateScenario(const std::string& path, const std::string& chapterId = "") const;
    ChapterConfig CreateConfiguration(const InfoChapter& infoChapter) const;

    ChapterScenario CreateScenario(const TextAsset& file) const;
    /// `where` is the book and chapter that the scenario belongs to, for what is logged of its tasks.
    ChapterScenario MakeChapterScenario(std::string_view json, const std::string& where = "") const;

private:
    Part MakePart(const JsonNode& json, const std::string& where) const;

    std::shared_ptr<ITaskBuilder> _taskBuilder;
};

} // namespace Fablekit
