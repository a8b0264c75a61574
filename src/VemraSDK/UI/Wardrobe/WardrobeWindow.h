#pragma once

#include "VemraSDK/Windows/BaseWindow.h"

namespace Fablekit {

/// The wardrobe's window. Its template holds the wardrobe's singletons, so they exist once it does.
class WardrobeWindow : public BaseWindow {
public:
    void Show() override;
    /// Does nothing unless the window is shown.
    void Hide() override;
    void HideParted();
};

} // namespace Fablekit
