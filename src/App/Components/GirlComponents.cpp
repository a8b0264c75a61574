#include "App/Components/Components.h"
#include "VemraSDK/UI/GirlWindow/GirlWindow.h"

namespace Fablekit {

void RegisterGirlComponents() { ComponentTypes::Register<GirlWindow>(); }

} // namespace Fablekit
