#pragma once

#include "VemraSDK/Slots/Views/SlotGauge.h"

namespace Fablekit {

/// The energy bar, with a counter for what exceeds a full bar, or the countdown to the next energy.
class SlotEnergyView : public Component {
public:
    Action onTimerEnd;

    void UpdateView(int currentEnergyCount, int baseEnergy);
    /// Starts the countdown.
    void RestoreEnergyView();
    void EnergyEarningAnimation(int oldEnergyCount, int currentEnergyCount, int baseEnergy, Action onAnimationEnd);

protected:
    void Bind(Binder& view) override;
    void FixedUpdate() override;
    void OnDisable() override { _restoreView = false; }

private:
    void ShowBaseEnergy(int energy) const;
    void ShowAdditionalEnergy(int energy) const;

    SlotGauge _gauge;
    Text _baseEnergyText;
    Text _additionalEnergyText;
    bool _restoreView = false;
};

} // namespace Fablekit
