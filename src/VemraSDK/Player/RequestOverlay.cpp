/*
 * Forwards to the GUI controller's WebRequestLoader, whose Show flag picks a visible spinner or an
 * invisible overlay; Hide ends either.
 */
#include "VemraSDK/Player/RequestOverlay.h"

#include "VemraSDK/Windows/GUIController.h"
#include "VemraSDK/Windows/WebRequestLoader.h"

namespace Fablekit::RequestOverlay {

void ShowWithSpinner() { GUIController::Instance()->WebRequestLoader()->Show(true); }

void ShowInvisible() { GUIController::Instance()->WebRequestLoader()->Show(false); }

void Hide() { GUIController::Instance()->WebRequestLoader()->Hide(); }

} // namespace Fablekit::RequestOverlay
