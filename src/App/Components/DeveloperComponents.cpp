#include "App/Components/Components.h"
#include "Platform/Runtime/Component.h"

namespace Fablekit {

void RegisterDeveloperComponents() { ComponentTypes::Register<>(); }

} // namespace Fablekit
