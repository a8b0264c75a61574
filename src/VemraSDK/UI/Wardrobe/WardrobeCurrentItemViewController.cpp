/*
 * Directs the wardrobe's item actions to either the full or the parted view. Choose picks the
 * view, and the later Close and Apply go to it, so it must be called before them. Both also hide
 * the currency display.
 */
#include "VemraSDK/UI/Wardrobe/WardrobeCurrentItemViewController.h"

#include "Platform/Runtime/Binder.h"
#include "VemraSDK/Windows/CurrencyBottomWindow.h"
#include "VemraSDK/Windows/GUIController.h"

namespace Fablekit {

void WardrobeCurrentItemViewController::Bind(Binder& view) {
    view.Field("fullView", _fullViewController);
    view.Field("partedView", _partedViewController);
    // The fold buttons are tied to their own views and do not depend on which one was chosen.
    view.Action("FullShowHide_GUIAction", [this] { _fullViewController->ChangeState(); });
    view.Action("PartedShowHide_GUIAction", [this] { _partedViewController->ChangeState(); });
}

WardrobeItemController& WardrobeCurrentItemViewController::Choose(bool showFullView) {
    _currentController = showFullView ? _fullViewController : _partedViewController;
    return *_currentController;
}

void WardrobeCurrentItemViewController::Close() {
    _currentController->Close();
    GUIController::Instance()->CurrencyWindow()->ShowCurrency(false);
}

void WardrobeCurrentItemViewController::Apply(bool isPremium) {
    _currentController->Apply(isPremium);
    GUIController::Instance()->CurrencyWindow()->ShowCurrency(false);
}

} // namespace Fablekit
