#pragma once

#include "Platform/Assets/Assets.h"
#include "VemraSDK/Windows/BaseWindow.h"

namespace Fablekit {

/// The story window. It holds the story scene and brings up a book's first screen.
class BookWindow : public BaseWindow {
public:
    /// A second later the window shows and the first task runs. A later call replaces an earlier one.
    void RunBookRoutine(const Sprite& preloaderImage);
    /// Calls off a first screen that has not come yet.
    void CancelBookRoutine() { _start.Stop(); }
    void SetPreloader(const Sprite& preloaderImage);

private:
    void ShowFirstScreen();

    RoutineHandle _start;
};

} // namespace Fablekit
