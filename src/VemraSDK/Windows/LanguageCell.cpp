/*
 * Fills one cell of the language picker from a language code and passes that code on when the cell
 * is clicked.
 */
#include "VemraSDK/Windows/LanguageCell.h"

#include "Platform/Runtime/Binder.h"
#include "VemraSDK/DataLoading/ObjectLoader.h"
#include "VemraSDK/Localization/LibraryUILocalization.h"

namespace Fablekit {

void LanguageCell::Bind(Binder& view) {
    view.Field("languageIcon", _languageIcon);
    view.Field("languageTitle", _languageTitle);
    // A view may do without this image; `SetSelected` then does nothing.
    view.OptionalField("selectedImage", _selectedImage);
    view.Action("OnClickCell_GUIAction", [this] { OnClickCell_GUIAction(); });
}

void LanguageCell::Init(const std::string& language) {
    _language = language;
    // For "en" the sprite is "localization/language_icon_en" and the title's key is
    // "language_name_en".
    _languageIcon.SetSprite(ObjectLoader::LoadResource<Sprite>("localization/language_icon_" + language));
    _languageTitle.SetText(UiText("language_name_" + language));
    SetSelected(false);
}

void LanguageCell::SetSelected(bool isSelected) {
    if (_selectedImage)
        _selectedImage.SetActive(isSelected);
}

} // namespace Fablekit
