#pragma once

#include "Core/Tasks/ITaskBuilder.h"
#include "Platform/Base/OrderedMap.h"
#include "Platform/Runtime/Binder.h"
#include "Platform/Ui/Widgets.h"

namespace Fablekit {

/// Builds only the hero's choices of a scenario, with their text keys in place of texts.
class DialogCheckerTaskBuilder final : public ITaskBuilder {
public:
    std::shared_ptr<ITask> MakeTask(const JsonNode& json, const TaskBase* parenTask) override;
};

/// Measures a book's texts against boxes laid out like the story's, and lists those that do not fit in
/// "_result.json" of the data folder.
class DialogTextChecker : public Component {
public:
    enum class TextType { Text, Name, Choice, Option };

    void SetFiles(TextAsset localizationFile, std::vector<TextAsset> scenarioFiles);
    /// Throws when a file cannot be read or the report cannot be written.
    void CheckLocalization();

protected:
    void Bind(Binder& view) override;

private:
    void CheckRunningBook();
    void ReadLocalization();
    void MarkChoices(const TextAsset& scenarioFile);
    std::string Measure() const;

    std::vector<TextAsset> _scenarioFiles;
    TextAsset _localizationFile;
    /// In the order of `TextType`.
    std::vector<Text> _boxes;
    OrderedMap<std::string> _localization;
};

} // namespace Fablekit
