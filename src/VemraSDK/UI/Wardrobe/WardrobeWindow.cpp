/*
 * Refreshes the background before the wardrobe's window appears, and resets the wardrobe's
 * animations through ClosedAll after it hides. HideParted does so without the check that Hide
 * makes.
 */
#include "VemraSDK/UI/Wardrobe/WardrobeWindow.h"

#include "VemraSDK/UI/Wardrobe/WardrobeAnimationController.h"
#include "VemraSDK/UI/Wardrobe/WardrobeUIController.h"

namespace Fablekit {

void WardrobeWindow::Show() {
    WardrobeUIController::Instance()->SetBackground();
    BaseWindow::Show();
}

void WardrobeWindow::Hide() {
    if (IsEnabled())
        HideParted();
}

void WardrobeWindow::HideParted() {
    BaseWindow::Hide();
    WardrobeAnimationController::Instance()->ClosedAll();
}

} // namespace Fablekit
