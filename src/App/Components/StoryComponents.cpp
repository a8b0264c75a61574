#include "App/Components/Components.h"
#include "Platform/Runtime/Component.h"

namespace Fablekit {

void RegisterStoryComponents() { ComponentTypes::Register<>(); }

} // namespace Fablekit
