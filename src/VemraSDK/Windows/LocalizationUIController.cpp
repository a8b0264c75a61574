/*
 * Finds the keyed labels under a root and gives each the interface text for its key.
 */
#include "VemraSDK/Windows/LocalizationUIController.h"

#include "VemraSDK/Localization/LibraryUILocalization.h"

namespace Fablekit {

std::vector<LocalizationUIEntity> LocalizationUIController::LocalizationUiEntities() const {
    std::vector<LocalizationUIEntity> entities;
    for (const Text& label : Text::FindKeyed(_root))
        entities.push_back({label.Key(), label});
    return entities;
}

// Works from keys, not from the words shown, so it can be repeated after a language change.
void LocalizationUIController::SetLocalizationTexts() const {
    for (const LocalizationUIEntity& entity : LocalizationUiEntities())
        entity.SetLocaleText(UiText(entity.LocalizationKey));
}

} // namespace Fablekit
