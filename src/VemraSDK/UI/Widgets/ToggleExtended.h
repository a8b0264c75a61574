#pragma once

#include "Platform/Runtime/Component.h"
#include "Platform/Ui/Widgets.h"

namespace Fablekit {

/// The switch for the story's sounds.
class ToggleExtended : public Component {
public:
    /// Ignored while the switch is still moving.
    void ChangeValue_GUIAction();

protected:
    void Bind(Binder& view) override;
    void OnEnable() override;

private:
    Animator _animator;
};

} // namespace Fablekit
