#pragma once

#include "Platform/Runtime/Component.h"
#include "Platform/Ui/Widgets.h"
#include "VemraSDK/Slots/SlotMachineData.h"

namespace Fablekit {

/// A chip of a combination; pale where any chip will do.
class SlotCombinationChip : public Component {
public:
    void Set(SlotChipType chipType);

protected:
    void Bind(Binder& view) override;

private:
    SceneObject _backgroundImage;
    Image _chipImage;
};

/// What a combination pays.
class SlotCombinationPrize : public Component {
public:
    void Set(const SlotCurrencyData& currencyData, const std::string& prizeAmount);

protected:
    void Bind(Binder& view) override;

private:
    Text _prizeAmount;
    Image _currencyIcon;
    Text _additionalText;
};

/// A row of the table of combinations.
class SlotCombinationCell : public Component {
public:
    void Init(const SlotAnimationPreset& preset, const std::string& reward);

protected:
    void Bind(Binder& view) override;

private:
    Ref<SlotCombinationChip> _leftChip;
    Ref<SlotCombinationChip> _centreChip;
    Ref<SlotCombinationChip> _rightChip;
    Ref<SlotCombinationPrize> _prize;
};

/// The table's first row, with the player's jackpot.
class SlotCombinationJackpotCell : public Component {
public:
    void Init();

protected:
    void Bind(Binder& view) override;

private:
    Ref<SlotCombinationPrize> _crystalPrize;
    Ref<SlotCombinationPrize> _energyPrize;
    Ref<SlotCombinationPrize> _moneyPrize;
};

} // namespace Fablekit
