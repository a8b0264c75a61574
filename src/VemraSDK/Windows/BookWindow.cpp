/*
 * Sets the preloader's picture at once and brings up the story window after a fixed delay. Until
 * then the start can still be replaced or called off through `_start`.
 */
#include "VemraSDK/Windows/BookWindow.h"

#include "Core/BookManagement/BookManager.h"
#include "VemraSDK/UI/DialogSystem/DialogSystem.h"
#include "VemraSDK/Windows/BookPreloader.h"
#include "VemraSDK/Windows/GUIController.h"

namespace Fablekit {
namespace {

constexpr double FirstScreenDelay = 1;

} // namespace

void BookWindow::RunBookRoutine(const Sprite& preloaderImage) {
    SetPreloader(preloaderImage);
    CancelBookRoutine();
    _start = Delay(FirstScreenDelay, [this] { ShowFirstScreen(); });
}

void BookWindow::SetPreloader(const Sprite& preloaderImage) {
    GUIController::Instance()->BookPreloader()->SetupImage(preloaderImage);
}

void BookWindow::ShowFirstScreen() {
    // The window is switched on before the preloader goes, so that there is no step with neither
    // of them up.
    Show();
    GUIController::Instance()->BookPreloader()->Hide();
    BookManager::Instance()->RunNextTaskAuto();
    DialogSystem::Instance()->PlayFadeAnimation("fade_from_black", Color::Black());
}

} // namespace Fablekit
