#include "Core/Localizations/LocalizationManager.h"

#include "Core/Tools/VemraLogger.h"
#include "Platform/Outside/OutsideServices.h"
#include "VemraSDK/DataLoading/ObjectLoader.h"
#include "VemraSDK/Localization/LanguageHelper.h"

namespace Fablekit {
namespace {

std::string TableName(const std::string& genericPath, const std::string& language) { return genericPath + "_" + language; }

std::unordered_map<std::string, std::string> ReadTable(const JsonNode& json) {
    if (!json.IsObject())
        throw FormatError("A localisation table is not an object");
    std::unordered_map<std::string, std::string> table;
    for (const auto& [key, text] : json.Members())
        table.emplace(key, text.Value());
    return table;
}

} // namespace

void LocalizationManager::Init(const std::string& genericPath) {
    const auto inBundle = [&](const std::string& language) {
        return ObjectLoader::LoadResourceFromBundle<TextAsset>(BundleName::localization, TableName(genericPath, language));
    };
    const TextAsset table = inBundle(LanguageHelper::CurrentLanguage());
    Load(table ? table : inBundle(LanguageHelper::GENERIC_LANG), genericPath, "Файл локализации не найден");
}

void LocalizationManager::InitBookLocalization(const std::string& bookName, const std::string& genericPath) {
    const std::string name = TableName(genericPath, LanguageHelper::CurrentLanguage());
    Load(ObjectLoader::LoadResourceFromBundle<TextAsset>(bookName, name), genericPath,
         "Файл локализации не найден. Путь: " + name);
}

void LocalizationManager::Load(const TextAsset& table, const std::string& genericPath, const std::string& crashLine) {
    const std::string english = TableName(genericPath, LanguageHelper::GENERIC_LANG);
    try {
        Localization = ReadTable(table ? JsonNode::Parse(table.Text()) : ObjectLoader::LoadFromTextAsset(english));
    } catch (const std::exception& error) {
        Outside::CrashReporter().Log(crashLine);
        Localization = ReadTable(ObjectLoader::LoadFromTextAsset(english));
        VemraLogger::LogError("Error read localization", error);
    }
}

std::optional<std::string> LocalizationManager::GetLocaledText(const std::string& key) const {
    if (const auto entry = Localization.find(key); entry != Localization.end())
        return entry->second;
    VemraLogger::LogWarning("Cannot find localization for key : " + key);
    return std::nullopt;
}

} // namespace Fablekit
