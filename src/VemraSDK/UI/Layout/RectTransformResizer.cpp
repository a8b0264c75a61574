/*
 * Compares the screen's width to its height once, at start: 1080 by 1920 gives 0.5625 and changes
 * nothing, 1536 by 2048 gives 0.75 and resizes.
 */
#include "VemraSDK/UI/Layout/RectTransformResizer.h"

#include "Platform/Runtime/Application.h"

namespace Fablekit {
namespace {

constexpr float BroadScreenRatio = 0.6f;

} // namespace

void RectTransformResizer::Start() {
    const Vector2 screen = Application::ScreenSize();
    if (screen.x / screen.y > BroadScreenRatio)
        Object().SetSize(Object().Parent().Size());
}

} // namespace Fablekit
