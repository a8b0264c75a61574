/*
 * Registers the components of the slot machine: its windows, the machine with its columns and
 * chips, and the views for energy, quests and jackpots. One call takes them all, in alphabetical
 * order, so a missing or doubled name is easy to spot.
 */
#include "App/Components/Components.h"
#include "VemraSDK/Slots/SlotBoxWindow.h"
#include "VemraSDK/Slots/SlotButton.h"
#include "VemraSDK/Slots/SlotInfoWindow.h"
#include "VemraSDK/Slots/SlotJackpotWindow.h"
#include "VemraSDK/Slots/SlotMachineController.h"
#include "VemraSDK/Slots/SlotWindow.h"
#include "VemraSDK/Slots/Views/ButtonLongPress.h"
#include "VemraSDK/Slots/Views/SafeWindowAnimator.h"
#include "VemraSDK/Slots/Views/SlotBox.h"
#include "VemraSDK/Slots/Views/SlotColumnAnimationHelper.h"
#include "VemraSDK/Slots/Views/SlotCombinationCell.h"
#include "VemraSDK/Slots/Views/SlotEnergyButton.h"
#include "VemraSDK/Slots/Views/SlotEnergyView.h"
#include "VemraSDK/Slots/Views/SlotJackpotView.h"
#include "VemraSDK/Slots/Views/SlotMachineView.h"
#include "VemraSDK/Slots/Views/SlotMultiplierView.h"
#include "VemraSDK/Slots/Views/SlotQuestChipsAnimator.h"
#include "VemraSDK/Slots/Views/SlotQuestRewardPopupController.h"
#include "VemraSDK/Slots/Views/SlotQuestView.h"
#include "VemraSDK/Slots/Views/SlotResultText.h"

namespace Fablekit {

void RegisterSlotComponents() {
    // ButtonLongPress and SafeWindowAnimator lack the Slot prefix but are kept among the slot
    // views, so they are registered here and not with the shell's widgets. SlotChip and some of
    // the SlotCombination classes have no include of their own name.
    ComponentTypes::Register<ButtonLongPress, SafeWindowAnimator, SlotBox, SlotBoxWindow, SlotButton, SlotChip,
                             SlotColumnAnimationHelper, SlotCombinationCell, SlotCombinationChip,
                             SlotCombinationJackpotCell, SlotCombinationPrize, SlotEnergyButton, SlotEnergyView,
                             SlotInfoWindow, SlotJackpotView, SlotJackpotWindow, SlotMachineController, SlotMachineView,
                             SlotMultiplierView, SlotQuestChipsAnimator, SlotQuestRewardPopupController, SlotQuestView,
                             SlotResultText, SlotWindow>();
}

} // namespace Fablekit
