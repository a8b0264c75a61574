#include "VemraSDK/BooksBundlesSystem/BundlesListJsonWorker.h"

#include "Platform/Base/JsonNode.h"
#include "Platform/Base/Strings.h"

namespace Fablekit {
namespace {

void ExpectObject(const JsonNode& json, const std::string& what) {
    if (!json.IsMissing() && !json.IsObject())
        throw FormatError(what + " is not an object");
}

std::vector<BundleData> ReadEntries(const JsonNode& array) {
    std::vector<BundleData> bundles;
    for (const JsonNode& entry : array.Elements())
        BundleDataJsonWorker::Deserialize(bundles.emplace_back(), entry);
    return bundles;
}

std::vector<BundleData> ReadSection(const JsonNode& list, const std::string& key) {
    if (list.HasKey(key) && !list[key].IsArray())
        throw FormatError("\"" + key + "\" of the bundle list is not an array");
    return ReadEntries(list[key]);
}

} // namespace

void BundlesListJsonWorker::Deserialize(BundlesList& bundlesList, const JsonNode& json) {
    bundlesList = {};
    ExpectObject(json, "The bundle list");
    for (const auto& [bookId, entry] : json["books"].Members()) {
        BookBundleData book;
        BookBundleDataJsonWorker::Deserialize(book, entry);
        bundlesList.Books.Add(bookId, std::move(book));
    }
    bundlesList.Localization = ReadSection(json, "localization");
    bundlesList.Photos = ReadSection(json, "photos");
    bundlesList.AudioMessages = ReadSection(json, "audio_messages");
    bundlesList.Atlases = ReadSection(json, "atlases");
    BundleDataJsonWorker::Deserialize(bundlesList.GameConfig, json["config"]);
    BundleDataJsonWorker::Deserialize(bundlesList.BooksList, json["stories_list"]);
}

void BookBundleDataJsonWorker::Deserialize(BookBundleData& book, const JsonNode& json) {
    ExpectObject(json, "A book entry");
    book.Chapters.clear();
    for (const JsonNode& entry : json["chapters"].Elements())
        ChapterBundleDataJsonWorker::Deserialize(book.Chapters.emplace_back(), entry);
}

void ChapterBundleDataJsonWorker::Deserialize(ChapterBundleData& chapter, const JsonNode& json) {
    ExpectObject(json, "A chapter entry");
    chapter = {.ChapterId = json["chapter_id"].Value(), .Bundles = ReadEntries(json["bundles"])};
}

void BundleDataJsonWorker::Deserialize(BundleData& bundle, const JsonNode& json) {
    ExpectObject(json, "A bundle entry");
    bundle = {.Bundle = Strings::ToLower(json["bundle"].Value()),
              .Hash = json["hash"].Value(),
              .Size = json["size"].AsInt64()};
}

} // namespace Fablekit
