#pragma once

#include "Core/Localizations/LocalizationManager.h"
#include "VemraSDK/Generic/Singletons.h"

namespace Fablekit {

/// The table of user-interface texts.
class LibraryUILocalization : public ObjectInstance<LibraryUILocalization> {
public:
    /// Loads the table anew, in the current language.
    void Initialize() { _localizationManager.Init("ui_localization"); }

    std::optional<std::string> GetUiLocaledText(const std::string& key) const {
        return _localizationManager.GetLocaledText(key);
    }

private:
    LocalizationManager _localizationManager;
};

/// A user-interface text; empty when the table lacks the key.
inline std::string UiText(const std::string& key) {
    return LibraryUILocalization::Instance()->GetUiLocaledText(key).value_or("");
}

} // namespace Fablekit
