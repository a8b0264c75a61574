/*
 * Registers the developer tools' components. This happens whether or not --dev is given; the
 * option only decides if StartApp puts up the panel.
 */
#include "App/Components/Components.h"
#include "VemraSDK/Development/ChapterPartSwitchController.h"
#include "VemraSDK/Development/DevelopmentBlockController.h"
#include "VemraSDK/Development/DialogTextChecker.h"

namespace Fablekit {

void RegisterDeveloperComponents() {
    ComponentTypes::Register<DevBlockController, DevelopmentBlockController, ChapterPartSwitchController,
                             DialogTextChecker>();
}

} // namespace Fablekit
