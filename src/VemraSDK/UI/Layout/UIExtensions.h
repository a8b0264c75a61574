#pragma once

#include "Platform/Ui/Widgets.h"

namespace Fablekit {

class UIExtensions {
public:
    /// Scrolls to the share of the content's children that `index` stands for, counted from the bottom.
    static void ScrollTo(const ScrollView& scrollRect, int index);
};

} // namespace Fablekit
