/*
 * Works out a language code from the saved choice or, without one, from the system's language
 * name. Either way the code must pass the configuration's list, which is kept in one pointer for
 * the whole process.
 */
#include "VemraSDK/Localization/LanguageHelper.h"

#include "Platform/Runtime/Application.h"
#include "Platform/Storage/Preferences.h"
#include "VemraSDK/Configuration/GameConfig.h"

namespace Fablekit {
namespace {

constexpr const char* LanguageKey = "LOCALIZATION_NAME";

std::shared_ptr<const GameConfig> config;

std::string ListedOrGeneric(const std::string& language) {
    return config && config->AvailableLanguages.Contains(language) ? language : LanguageHelper::GENERIC_LANG;
}

} // namespace

void LanguageHelper::SetGameConfig(std::shared_ptr<const GameConfig> gameConfig) { config = std::move(gameConfig); }

std::string LanguageHelper::CurrentLanguage() {
    const std::string chosen = Preferences::GetString(LanguageKey);
    // A saved but unlisted choice gives English, not the system's language: with "it" saved and
    // only "en" and "fr" listed, a French system still gets "en".
    return chosen.empty() ? GetSystemLanguage() : ListedOrGeneric(chosen);
}

// Stored unchecked; the list is applied on reading.
void LanguageHelper::SetCurrentLanguage(const std::string& language) { Preferences::SetString(LanguageKey, language); }

std::string LanguageHelper::GetSystemLanguage() {
    static const OrderedMap<std::string> codes{{"French", "fr"},  {"German", "de"},     {"Italian", "it"},
                                               {"Polish", "pl"},  {"Portuguese", "pt"}, {"Russian", "ru"},
                                               {"Spanish", "es"}, {"Turkish", "tr"}};
    return ListedOrGeneric(codes.ValueOr(Application::SystemLanguage(), GENERIC_LANG));
}

} // namespace Fablekit
