/*
 * Has the game manager delete the account on acceptance. The popup hides first, so a second click
 * finds `IsHiding` set and does nothing.
 */
#include "VemraSDK/Windows/DeleteAccountPopup.h"

#include "VemraSDK/Initialization/GameManager.h"

namespace Fablekit {

void DeleteAccountPopup::Bind(Binder& view) {
    CardWindow::Bind(view);
    view.Action("GUIAction_Accept", [this] { GUIAction_Accept(); });
}

void DeleteAccountPopup::GUIAction_Accept() {
    if (IsHiding())
        return;
    Hide();
    GameManager::Instance()->DeleteAccount();
}

} // namespace Fablekit
