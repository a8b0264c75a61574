#include "VemraSDK/Slots/SlotButton.h"

#include "Platform/Runtime/Binder.h"
#include "Platform/Runtime/Clock.h"
#include "VemraSDK/Player/PlayerManager.h"
#include "VemraSDK/Slots/SlotMachineController.h"
#include "VemraSDK/Slots/Views/SlotCountdown.h"
#include "VemraSDK/Windows/GUIController.h"
#include "VemraSDK/Windows/MenuWindow.h"

namespace Fablekit {

void SlotButton::Bind(Binder& view) {
    view.Field("text", _text);
    view.Action("UpdateButton", [this] { UpdateButton(); });
    view.Action("GUIAction_Click", [this] { GUIAction_Click(); });
}

void SlotButton::UpdateButton() {
    // Each sign-in clears some of the profile's listeners, so they are set anew every time.
    Unsubscribe();
    PlayerManager& profile = *PlayerManager::Instance();
    profile.onPlayerEnergyUpdate.Subscribe(this, [this](int) { EnergyChanged(); });
    profile.onPlayerCurrencySilentUpdate.Subscribe(this, [this] { EnergyChanged(); });
    profile.onPlayerProfileRead.Subscribe(this, [this] { EnergyChanged(); });
    EnergyChanged();
}

void SlotButton::Unsubscribe() {
    PlayerManager& profile = *PlayerManager::Instance();
    profile.onPlayerEnergyUpdate.Unsubscribe(this);
    profile.onPlayerCurrencySilentUpdate.Unsubscribe(this);
    profile.onPlayerProfileRead.Unsubscribe(this);
}

void SlotButton::GUIAction_Click() {
    // The window opens on a fresh profile, which must not overtake the upload of the last visit.
    SlotMachineController::Instance()->SendResult([] {
        const auto gui = GUIController::Instance();
        // The player may have opened a book in the meantime.
        if (gui->MenuWindow()->IsEnabled())
            gui->ShowSlotWindow([] { GUIController::Instance()->MenuWindow()->Show(); });
    });
}

void SlotButton::EnergyChanged() {
    const PlayerManager& profile = *PlayerManager::Instance();
    Object().SetActive(profile.HasPlayer() && profile.Player()->RouletteType != 0);
    _isTimerActive = !profile.HasPlayer() || profile.Player()->Energy <= 0;
    if (!_isTimerActive)
        _text.SetText(std::to_string(profile.Player()->Energy));
}

void SlotButton::FixedUpdate() {
    if (!_isTimerActive)
        return;
    const PlayerManager& profile = *PlayerManager::Instance();
    const TimeSpan left = profile.HasPlayer() ? profile.Player()->NextEnergyUpdate - Clock::UtcNow() : TimeSpan();
    _text.SetText(SlotCountdownText(left));
    _isTimerActive = left > TimeSpan();
}

} // namespace Fablekit
