/*
 * Shows the bet's multiplier and the super bet object, and passes clicks to the
 * SlotMachineController. The bet itself lives in the controller, so a change made elsewhere shows
 * only after UpdateMultiplier is called here.
 */
#include "VemraSDK/Slots/Views/SlotMultiplierView.h"

#include "Platform/Runtime/Binder.h"
#include "VemraSDK/Localization/LibraryUILocalization.h"
#include "VemraSDK/Slots/SlotMachineController.h"

namespace Fablekit {

void SlotMultiplierView::Bind(Binder& view) {
    view.Field("superBetObject", _superBetObject);
    view.Field("slotMultiplierText", _slotMultiplierText);
    view.Action("GUIAction_MultiplierButtonClick", [this] { GUIAction_MultiplierButtonClick(); });
}

void SlotMultiplierView::UpdateMultiplier() {
    const auto machine = SlotMachineController::Instance();
    _superBetObject.SetActive(machine->IsSuperBetActive());
    _slotMultiplierText.SetText(Format(UiText("slot_win_multiplier"), machine->CurrentMultiplier()));
}

void SlotMultiplierView::GUIAction_MultiplierButtonClick() {
    // The controller changes the bet first, since the redraw below reads it back.
    SlotMachineController::Instance()->UpdateMultiplier();
    UpdateMultiplier();
}

} // namespace Fablekit
