#include "App/Components/Components.h"
#include "Platform/Runtime/Component.h"

namespace Fablekit {

void RegisterShellComponents() { ComponentTypes::Register<>(); }

} // namespace Fablekit
