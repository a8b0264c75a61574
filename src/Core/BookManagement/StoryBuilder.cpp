/*
 * Turns the files of a book into the configuration and the scenario that the runtime reads. A
 * scenario is filled part by part while its JSON is being parsed, and the task builder makes the
 * tasks of each part in their order. The place of each task is passed along, so that a message can
 * name the book, chapter, part and task.
 */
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
    // An empty result is noted in the crash reports and still returned, so the caller has to cope
    // with null.
    JsonNode json = ObjectLoader::LoadFromTextAssetInBundle(LibraryManager::Instance()->CurrentBookId, name);
    if (json.IsNull())
        Outside::CrashReporter().Log(lineWhenEmpty);
    return json;
}

} // namespace

ChapterScenario StoryBuilder::CreateScenario(const std::string& path, const std::string& chapterId) const {
    const std::string& bookId = LibraryManager::Instance()->CurrentBookId;
    // Without a chapter id the path stands in for it in messages.
    return MakeChapterScenario(ObjectLoader::LoadResourceFromBundle<TextAsset>(bookId, path).Text(),
                               Format("book {0}, chapter {1}", bookId, chapterId.empty() ? path : chapterId));
}

ChapterScenario StoryBuilder::CreateScenario(const TextAsset& file) const { return MakeChapterScenario(file.Text()); }

ChapterConfig StoryBuilder::CreateConfiguration(const InfoChapter& infoChapter) const {
    // Both files are loaded before either is parsed, so each empty one is noted even if a parser
    // then throws.
    const JsonNode chapter = LoadBookFile(infoChapter.ConfigPath, "Файл конфига главы не найден");
    const JsonNode book = LoadBookFile(infoChapter.BookConfigPath, "Файл конфига книги не найден");
    ChapterConfig config;
    StoryConfigurationParser::Parse(config, chapter);
    StoryConfigurationParser::ParseBook(config, book);
    return config;
}

ChapterScenario StoryBuilder::MakeChapterScenario(std::string_view json, const std::string& where) const {
    ChapterScenario scenario;
    // The callback does the filling. The root is kept only to check what kind of document it was.
    const JsonNode root = JsonNode::ParseByMember(json, [&](const std::string& id, const JsonNode& tasks) {
        // A jump could not tell two parts of one id apart.
        if (scenario.Parts.Contains(id))
            throw FormatError(Format("The part {0} is given twice", id));
        scenario.Parts.Set(id, MakePart(tasks, Format("{0}, part {1}", where.empty() ? "scenario" : where, id)));
    });
    if (root.IsNull())
        Outside::CrashReporter().Log("Файл сценария не найден");
    ContentReading::RequireObject(root);
    return scenario;
}

Part StoryBuilder::MakePart(const JsonNode& json, const std::string& where) const {
    if (!json.IsArray())
        throw InvalidCastError("A part must be an array of tasks");
    Part part;
    // The builder is told the place before it makes the task, so an error in making it can name
    // that place.
    for (const JsonNode& element : json.Elements()) {
        // Counted from 1, as an author counts them.
        _taskBuilder->SetPlace(Format("{0}, task {1}", where, part.Tasks.size() + 1));
        // An element that yields no task is left out, so step indexes run over the kept tasks
        // only.
        if (auto task = _taskBuilder->MakeTask(element, nullptr))
            part.Tasks.push_back(std::move(task));
    }
    return part;
}

} // namespace Fablekit
