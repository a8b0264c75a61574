#pragma once

#include "Platform/Runtime/Component.h"
#include "Platform/Ui/Tween.h"

namespace Fablekit {

/// The line under the reels, which slides in from below and out at the top.
class SlotResultText : public Component {
public:
    void ShowResult(const std::string& text);
    void Hide(bool withInterval);

protected:
    void Bind(Binder& view) override;

private:
    Tween Slide(float delay, Vector2 position, float alpha) const;

    Text _text;
    Vector2 _hiddenPosition{0, -90};
    Vector2 _closedPosition{0, 90};
    Tween _leaving;
};

} // namespace Fablekit
