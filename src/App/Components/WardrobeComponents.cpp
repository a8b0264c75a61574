#include "App/Components/Components.h"
#include "Platform/Runtime/Component.h"

namespace Fablekit {

void RegisterWardrobeComponents() { ComponentTypes::Register<>(); }

} // namespace Fablekit
