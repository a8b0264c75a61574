/*
 * Two components that steer the `AspectFitter` on their own object. One checks the derived side on
 * every update and swaps which side leads; the other makes a single decision at start.
 */
#include "VemraSDK/UI/Layout/AspectRatioHelpers.h"

#include "Platform/Runtime/Binder.h"
#include "Platform/Ui/Widgets.h"

namespace Fablekit {

using Mode = AspectFitter::Mode;

void AspectRatioExtetended::Bind(Binder& view) {
    view.OptionalField("limitX", _x);
    view.OptionalField("limitY", _y);
}

void AspectRatioExtetended::Update() {
    const auto fitter = Object().As<AspectFitter>();
    // Only the derived side is tested. With a limit of 100 and a derived width of 120, the width
    // becomes the leading side.
    if (fitter.GetMode() == Mode::HeightControlsWidth && fitter.Size().x > _x)
        fitter.SetMode(Mode::WidthControlsHeight);
    else if (fitter.GetMode() == Mode::WidthControlsHeight && fitter.Size().y > _y)
        fitter.SetMode(Mode::HeightControlsWidth);
}

void AspectRatioHelper::Bind(Binder& view) {
    view.OptionalField("isForLow", _isForLow);
    view.Field("referenceValue", _referenceValue);
}

void AspectRatioHelper::Start() {
    const auto fitter = Object().As<AspectFitter>();
    if (fitter.GetMode() != Mode::None) {
        const float side = fitter.GetMode() == Mode::WidthControlsHeight ? fitter.Size().y : fitter.Size().x;
        // With a reference of 500 and `_isForLow` set, a derived side of 400 keeps the fitter on
        // and one of 600 turns it off. A side equal to the reference turns it off either way.
        fitter.SetEnabled(_isForLow ? side < _referenceValue : side > _referenceValue);
    }
    fitter.SetSize(fitter.Parent().Size());
    fitter.RebuildLayout();
}

} // namespace Fablekit
