#include "App/Components/Components.h"
#include "Platform/Runtime/Component.h"

namespace Fablekit {

void RegisterMediaComponents() { ComponentTypes::Register<>(); }

} // namespace Fablekit
