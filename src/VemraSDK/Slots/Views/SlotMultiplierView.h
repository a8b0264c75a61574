#pragma once

#include "Platform/Runtime/Component.h"
#include "Platform/Ui/Widgets.h"

namespace Fablekit {

/// The button that shows and changes the bet.
class SlotMultiplierView : public Component {
public:
    void UpdateMultiplier();
    void GUIAction_MultiplierButtonClick();

protected:
    void Bind(Binder& view) override;

private:
    SceneObject _superBetObject;
    Text _slotMultiplierText;
};

} // namespace Fablekit
