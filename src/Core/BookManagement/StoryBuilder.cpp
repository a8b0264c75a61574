#include "Core/BookManagement/StoryBuilder.h"

#include "Core/Configuration/Parsers/ContentReading.h"
#include "Core/Configuration/Parsers/StoryConfigurationParser.h"
#include "Core/Tasks/ITaskBuilder.h"
#include "Platform/Outside/OutsideServices.h"
#include "VemraSDK/Books/LibraryManager.h"
#include "VemraSDK/DataLoading/ObjectLoader.h"

namespace Fablekit {

namespace {

JsonNode LoadBookFile(const std::string& name, const char* lineWhenEmpty) {
    JsonNode json = ObjectLoader::LoadFromTextAssetInBundle(LibraryManager::Instance()->CurrentBookId, name);
    if (json.IsNull())
        Outside::CrashReporter().Log(lineWhenEmpty);
    return json;
}

} // namespace

ChapterScenario StoryBuilder::CreateScenario(const std::string& path) const {
    return MakeChapterScenario(LoadBookFile(path, "Файл сценария не найден"));
}

ChapterScenario StoryBuilder::CreateScenario(const TextAsset& file) const {
    return MakeChapterScenario(JsonNode::Parse(file.Text()));
}

ChapterConfig StoryBuilder::CreateConfiguration(const InfoChapter& infoChapter) const {
    const JsonNode chapter = LoadBookFile(infoChapter.ConfigPath, "Файл конфига главы не найден");
    const JsonNode book = LoadBookFile(infoChapter.BookConfigPath, "Файл конфига книги не найден");
    ChapterConfig config;
    StoryConfigurationParser::Parse(config, chapter);
    StoryConfigurationParser::ParseBook(config, book);
    return config;
}

ChapterScenario StoryBuilder::MakeChapterScenario(const JsonNode& json) const {
    ContentReading::RequireObject(json);
    ChapterScenario scenario;
    for (const auto& [id, tasks] : json.Members())
        scenario.Parts.Add(id, MakePart(tasks));
    return scenario;
}

Part StoryBuilder::MakePart(const JsonNode& json) const {
    if (!json.IsArray())
        throw InvalidCastError("A part must be an array of tasks");
    Part part;
    for (const JsonNode& element : json.Elements())
        if (auto task = _taskBuilder->MakeTask(element, nullptr))
            part.Tasks.push_back(std::move(task));
    return part;
}

} // namespace Fablekit
