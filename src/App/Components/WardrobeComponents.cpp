/*
 * Registers the components of the wardrobe: its window, the controllers for items, styles, groups
 * and toggles, and the element of the styles page. Each class has a header of its own name above,
 * so a new one needs an include and an entry.
 */
#include "App/Components/Components.h"
#include "Platform/Runtime/Component.h"
#include "VemraSDK/UI/Wardrobe/StylesPageElement.h"
#include "VemraSDK/UI/Wardrobe/WardrobeAnimationController.h"
#include "VemraSDK/UI/Wardrobe/WardrobeCurrentItemViewController.h"
#include "VemraSDK/UI/Wardrobe/WardrobeItemController.h"
#include "VemraSDK/UI/Wardrobe/WardrobeItemsStylesViewController.h"
#include "VemraSDK/UI/Wardrobe/WardrobeMainGroupViewController.h"
#include "VemraSDK/UI/Wardrobe/WardrobeTogglesController.h"
#include "VemraSDK/UI/Wardrobe/WardrobeUIController.h"
#include "VemraSDK/UI/Wardrobe/WardrobeWindow.h"

namespace Fablekit {

void RegisterWardrobeComponents() {
    ComponentTypes::Register<WardrobeWindow, WardrobeUIController, WardrobeAnimationController,
                             WardrobeCurrentItemViewController, WardrobeItemController,
                             WardrobeItemsStylesViewController, WardrobeMainGroupViewController,
                             WardrobeTogglesController, StylesPageElement>();
}

} // namespace Fablekit
