#include "App/Components/Components.h"
#include "Platform/Runtime/Component.h"

namespace Fablekit {

void RegisterGirlComponents() { ComponentTypes::Register<>(); }

} // namespace Fablekit
