/*
 * Declares a box that its owner prepares with Init, listens to through two callbacks, and opens
 * either with a count or empty.
 */
#pragma once

#include "Platform/Runtime/Component.h"
#include "Platform/Ui/Widgets.h"

namespace Fablekit {

/// One box of the box bonus.
class SlotBox : public Component {
public:
    std::function<void(SlotBox&)> onBoxClick;
    Action onAnimationEnd;

    void Init();
    // Blocks taps without opening the box or changing its animation.
    void Disable() { _button.SetInteractable(false); }
    void OpenFull(int count) { Open(count, "open"); }
    void OpenEmpty() { Open(0, "open_empty"); }

protected:
    void Bind(Binder& view) override;

private:
    void Open(int count, const std::string& animation);

    Animator _animator;
    Text _countText;
    Button _button;
};

} // namespace Fablekit
