/*
 * Divides the index by the number of children, so index 1 of 4 gives 0.25; empty content is left
 * alone, which avoids dividing by zero.
 */
#include "VemraSDK/UI/Layout/UIExtensions.h"

namespace Fablekit {

void UIExtensions::ScrollTo(const ScrollView& scrollRect, int index) {
    if (const size_t count = scrollRect.Content().Children().size())
        scrollRect.SetVerticalNormalizedPosition(static_cast<float>(index) / static_cast<float>(count));
}

} // namespace Fablekit
