#pragma once

#include "Platform/Runtime/Component.h"
#include "Platform/Ui/Tween.h"

namespace Fablekit {

/// A fill bar. Its filler is between the template's `minSize` and `maxSize` wide.
class SlicedSlider : public Component {
public:
    /// From 0 to 1.
    virtual void SetFill(float percentage);
    void DisabledFiller();

protected:
    void Bind(Binder& view) override;

    // Asked for each time, as they may follow the layout.
    float MinSize() const { return Object().Number("minSize"); }
    float MaxSize() const { return Object().Number("maxSize"); }

    SceneObject _filler;
};

/// A fill bar that can glide to its value, and whose filler is in proportion to the whole bar.
class AnimatedSlicedSlider : public SlicedSlider {
public:
    void SetFill(float percentage) override;
    Tween UpdateFill(float percentage);

private:
    float WidthFor(float percentage) const;
};

} // namespace Fablekit
