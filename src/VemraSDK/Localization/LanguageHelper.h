#pragma once

#include <memory>
#include <string>

namespace Fablekit {

struct GameConfig;

/// Decides the language: the reader's choice or else the system's, as long as the game configuration lists it.
class LanguageHelper {
public:
    static constexpr const char* GENERIC_LANG = "en";

    /// Until this is called the language is English.
    static void SetGameConfig(std::shared_ptr<const GameConfig> gameConfig);

    static std::string CurrentLanguage();
    static void SetCurrentLanguage(const std::string& language);
    static std::string GetSystemLanguage();
};

} // namespace Fablekit
