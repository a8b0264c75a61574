#include "App/Components/Components.h"
#include "Platform/Runtime/Component.h"

namespace Fablekit {

void RegisterStartupComponents() { ComponentTypes::Register<>(); }

} // namespace Fablekit
