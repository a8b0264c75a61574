/*
 * Fills the rows of the combinations table: three chips and a prize for an ordinary row, up to
 * three prizes for the jackpot row. Init takes its values from a preset or from the player, gets
 * icons and currency data from the SlotMachineController and hands them to the chip and prize
 * components. The values themselves aren't kept, so a row shows new ones only after another Init.
 */
#include "VemraSDK/Slots/Views/SlotCombinationCell.h"

#include "Platform/Runtime/Binder.h"
#include "VemraSDK/Localization/LibraryUILocalization.h"
#include "VemraSDK/Player/PlayerManager.h"
#include "VemraSDK/Slots/SlotMachineController.h"

namespace Fablekit {
namespace {

constexpr float AnyChipAlpha = 0.3f;

// A currency that pays nothing is hidden: amounts of 50, 0 and 200 leave two prizes in the row.
void ShowPrize(SlotCombinationPrize& prize, CurrencyType currency, int amount) {
    prize.Object().SetActive(amount > 0);
    prize.Set(SlotMachineController::Instance()->GetCurrencyData(currency), std::to_string(amount));
}

} // namespace

void SlotCombinationChip::Bind(Binder& view) {
    view.Field("backgroundImage", _backgroundImage);
    view.Field("chipImage", _chipImage);
}

void SlotCombinationChip::Set(SlotChipType chipType) {
    _chipImage.SetSprite(SlotMachineController::Instance()->GetChipImage(chipType));
    // None stands for any chip and gets the pale background. The other branch sets the alpha back
    // to 1, so the component can be reused.
    _backgroundImage.SetAlpha(chipType == SlotChipType::None ? AnyChipAlpha : 1);
}

void SlotCombinationPrize::Bind(Binder& view) {
    view.Field("prizeAmount", _prizeAmount);
    view.Field("currencyIcon", _currencyIcon);
    view.OptionalField("additionalText", _additionalText);
}

// Puts the amount where the currency needs it. With "7", a jackpot shows "7" and a label but no
// icon, VIP empties the main text and puts the days in the additional text, and a box keeps "7"
// and adds a label. A prize that may pay VIP needs the additionalText field, as the days appear
// nowhere else.
void SlotCombinationPrize::Set(const SlotCurrencyData& currencyData, const std::string& prizeAmount) {
    std::string amount = prizeAmount;
    std::optional<std::string> addition;
    if (currencyData.Type == CurrencyType::jackpot) {
        amount += " " + UiText("slot_jackpot");
    } else if (currencyData.Type == CurrencyType::vip) {
        addition = Format(UiText("slot_vip_reward_days"), prizeAmount);
        amount.clear();
    } else if (currencyData.Type == CurrencyType::box) {
        addition = UiText("open");
    }
    _currencyIcon.SetSprite(currencyData.Icon);
    _currencyIcon.SetEnabled(currencyData.Type != CurrencyType::jackpot);
    _prizeAmount.SetText(amount);
    _prizeAmount.SetColor(currencyData.Color);
    if (_additionalText) {
        _additionalText.SetActive(addition.has_value());
        _additionalText.SetText(addition.value_or(""));
    }
}

void SlotCombinationCell::Bind(Binder& view) {
    view.Field("leftChip", _leftChip);
    view.Field("centreChip", _centreChip);
    view.Field("rightChip", _rightChip);
    view.Field("prize", _prize);
}

void SlotCombinationCell::Init(const SlotAnimationPreset& preset, const std::string& reward) {
    _leftChip->Set(preset.ResultData.LeftChip);
    _centreChip->Set(preset.ResultData.CentreChip);
    _rightChip->Set(preset.ResultData.RightChip);
    _prize->Set(SlotMachineController::Instance()->GetCurrencyData(preset.RewardCurrency), reward);
}

void SlotCombinationJackpotCell::Bind(Binder& view) {
    view.Field("crystalPrize", _crystalPrize);
    view.Field("energyPrize", _energyPrize);
    view.Field("moneyPrize", _moneyPrize);
}

void SlotCombinationJackpotCell::Init() {
    const SlotJackpotReward& reward = PlayerManager::Instance()->Player()->JackpotReward;
    ShowPrize(*_crystalPrize, CurrencyType::crystals, reward.Crystals);
    ShowPrize(*_energyPrize, CurrencyType::energy, reward.Energy);
    ShowPrize(*_moneyPrize, CurrencyType::money, reward.Money);
}

} // namespace Fablekit
