#pragma once

#include "Platform/Runtime/Component.h"
#include "Platform/Ui/Widgets.h"

namespace Fablekit {

/// The library's way to the slot machine, for players who have one. It shows their energy, or the time until more
/// comes.
class SlotButton : public Component {
public:
    void UpdateButton();
    void GUIAction_Click();

protected:
    void Bind(Binder& view) override;
    void Awake() override { UpdateButton(); }
    void FixedUpdate() override;
    void OnDestroy() override { Unsubscribe(); }

private:
    void EnergyChanged();
    void Unsubscribe();

    Text _text;
    bool _isTimerActive = false;
};

} // namespace Fablekit
