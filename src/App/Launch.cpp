#include "App/Launch.h"

#include "App/Components/Components.h"

namespace Fablekit {

void StartApp(const LaunchOptions&) {
    RegisterComponents();
    Application::LoadScene("Startup");
}

} // namespace Fablekit
