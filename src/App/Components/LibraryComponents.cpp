#include "App/Components/Components.h"
#include "Platform/Runtime/Component.h"

namespace Fablekit {

void RegisterLibraryComponents() { ComponentTypes::Register<>(); }

} // namespace Fablekit
