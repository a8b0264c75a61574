/*
 * Builds one key-to-text table from layers and looks texts up in it. Both Init methods go through
 * LoadLayers and differ in the bundle and in the line left for the crash reporter. Read replaces
 * the whole table while Overlay changes single keys, so Read comes first and the bundle's tables
 * follow. Each load therefore drops the texts of the one before it.
 */
#include "Core/Localizations/LocalizationManager.h"

#include "Core/Tools/VemraLogger.h"
#include "Platform/Outside/OutsideServices.h"
#include "VemraSDK/DataLoading/ObjectLoader.h"
#include "VemraSDK/Localization/LanguageHelper.h"

namespace Fablekit {
namespace {

std::string TableName(const std::string& genericPath, const std::string& language) {
    // "ui_localization" and "fr" give "ui_localization_fr".
    return genericPath + "_" + language;
}

} // namespace

void LocalizationManager::Init(const std::string& genericPath) {
    LoadLayers(NameOf(BundleName::localization), genericPath, "Файл локализации не найден");
}

void LocalizationManager::InitBookLocalization(const std::string& bookName, const std::string& genericPath) {
    LoadLayers(bookName, genericPath,
               "Файл локализации не найден. Путь: " + TableName(genericPath, LanguageHelper::CurrentLanguage()));
}

// The built-in English table lies under the bundle's English one, and the current language's over both, key by key:
// a text that a language's table lacks shows in English rather than empty, and a language offered without any
// tables of its own reads wholly in English.
void LocalizationManager::LoadLayers(const std::string& bundle, const std::string& genericPath,
                                     const std::string& crashLine) {
    const std::string english = TableName(genericPath, LanguageHelper::GENERIC_LANG);
    // This stands outside the try below, so a built-in table that is not an object throws to the
    // caller and no layer is added.
    Read(ObjectLoader::LoadFromTextAsset(english));
    std::vector<std::string> names{english};
    // When the current language is the generic one, its table is already listed and need not be
    // laid twice.
    if (const std::string language = LanguageHelper::CurrentLanguage(); language != LanguageHelper::GENERIC_LANG)
        names.push_back(TableName(genericPath, language));
    for (const std::string& name : names) {
        const TextAsset table = ObjectLoader::LoadResourceFromBundle<TextAsset>(bundle, name);
        // An absent table is no error: the layers already loaded go on supplying the texts.
        if (!table)
            continue;
        try {
            // Parsing and the object check both finish before the first key is set, so a malformed
            // table changes nothing. The loop then goes on to the next name.
            Overlay(JsonNode::Parse(table.Text()));
        } catch (const std::exception& error) {
            Outside::CrashReporter().Log(crashLine);
            VemraLogger::LogError("Error read localization", error);
        }
    }
}

void LocalizationManager::Read(const JsonNode& table) {
    // The check comes before the assignment, so a refused table leaves the held one in place.
    if (!table.IsObject())
        throw FormatError("A localisation table is not an object");
    Localization = table;
}

void LocalizationManager::Overlay(const JsonNode& table) {
    if (!table.IsObject())
        throw FormatError("A localisation table is not an object");
    // A key found in both takes the new text, a new key is added, and the others keep what they
    // had.
    for (const auto& [key, text] : table.Members())
        Localization.Set(key, text);
}

std::optional<std::string> LocalizationManager::GetLocaledText(const std::string& key) const {
    // Only a missing key counts as not found; one that is present with an empty text is returned
    // as it is.
    if (const JsonNode& text = Localization[key]; !text.IsMissing())
        return text.Value();
    VemraLogger::LogWarning("Cannot find localization for key : " + key);
    return std::nullopt;
}

} // namespace Fablekit
