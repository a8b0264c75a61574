#include "Core/Localizations/LocalizationManager.h"

#include "Core/Tools/VemraLogger.h"
#include "Platform/Outside/OutsideServices.h"
#include "VemraSDK/DataLoading/ObjectLoader.h"
#include "VemraSDK/Localization/LanguageHelper.h"

namespace Fablekit {
namespace {

std::string TableName(const std::string& genericPath, const std::string& language) {
    return genericPath + "_" + language;
}

} // namespace

void LocalizationManager::Init(const std::string& genericPath) {
    const auto inBundle = [&](const std::string& language) {
        return ObjectLoader::LoadResourceFromBundle<TextAsset>(BundleName::localization,
                                                               TableName(genericPath, language));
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
        Read(table ? JsonNode::Parse(table.Text()) : ObjectLoader::LoadFromTextAsset(english));
    } catch (const std::exception& error) {
        Outside::CrashReporter().Log(crashLine);
        Read(ObjectLoader::LoadFromTextAsset(english));
        VemraLogger::LogError("Error read localization", error);
    }
}

void LocalizationManager::Read(const JsonNode& table) {
    if (!table.IsObject())
        throw FormatError("A localisation table is not an object");
    Localization = table;
}

std::optional<std::string> LocalizationManager::GetLocaledText(const std::string& key) const {
    if (const JsonNode& text = Localization[key]; !text.IsMissing())
        return text.Value();
    VemraLogger::LogWarning("Cannot find localization for key : " + key);
    return std::nullopt;
}

} // namespace Fablekit
