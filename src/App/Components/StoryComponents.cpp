#include "App/Components/Components.h"
#include "VemraSDK/Background/ForeGroundController.h"
#include "VemraSDK/Tasks/RunNextTaskButton.h"

namespace Fablekit {

void RegisterStoryComponents() { ComponentTypes::Register<ForeGroundController, RunNextTaskButton>(); }

} // namespace Fablekit
