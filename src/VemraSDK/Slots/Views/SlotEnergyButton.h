#pragma once

#include "Platform/Base/DateTime.h"
#include "Platform/Runtime/Component.h"
#include "Platform/Ui/Widgets.h"

namespace Fablekit {

/// Shows the energy on offer for advertisements, or the time until there is more.
class SlotEnergyButton : public Component {
public:
    void SetActive(int energyCount);
    /// `timerEndTime` is UTC.
    void SetDisabled(DateTime timerEndTime, Action onTimerEnd);

protected:
    void Bind(Binder& view) override;

private:
    void ShowFace(bool active);
    Routine CountDown(DateTime timerEndTime, Action onTimerEnd);

    SceneObject _activeButtonView;
    SceneObject _disabledButtonView;
    Text _adsCooldownText;
    Text _adsEnergyText;
};

} // namespace Fablekit
