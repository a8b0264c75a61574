/*
 * Labels a button with a style's localized name and, when clicked, asks the wardrobe to show that
 * style in the full view. Init must come first, as it sets the id.
 */
#include "VemraSDK/UI/Wardrobe/StylesPageElement.h"

#include "Core/BookManagement/BookManager.h"
#include "Platform/Runtime/Binder.h"
#include "VemraSDK/UI/Wardrobe/WardrobeUIController.h"

namespace Fablekit {

void StylesPageElement::Bind(Binder& view) {
    view.Field("label", _nameText);
    view.Action("Click_GUIAction", [this] { Click_GUIAction(); });
}

void StylesPageElement::Init(const std::string& styleId) {
    _styleId = styleId;
    // A style with no localized text gets an empty label.
    _nameText.SetText(BookManager::Instance()->GetLocaledText(styleId).value_or(""));
    Object().SetName(styleId);
}

void StylesPageElement::Click_GUIAction() { WardrobeUIController::Instance()->ShowCurrentItemFull(_styleId); }

} // namespace Fablekit
