#include "App/Components/Components.h"
#include "Platform/Runtime/Component.h"

namespace Fablekit {

void RegisterSlotComponents() { ComponentTypes::Register<>(); }

} // namespace Fablekit
