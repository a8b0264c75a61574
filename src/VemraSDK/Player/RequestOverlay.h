#pragma once

/// The overlay that blocks input while the profile waits for the server.
namespace Fablekit::RequestOverlay {

void ShowWithSpinner();
void ShowInvisible();
void Hide();

} // namespace Fablekit::RequestOverlay
