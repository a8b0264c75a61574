#pragma once

#include "Platform/Runtime/Binder.h"
#include "VemraSDK/Slots/SlotMachineData.h"
#include "VemraSDK/UI/Popups/RewardPopupController.h"

namespace Fablekit {

/// The reward popup of a finished quest, in the icon and colour of its prize.
class SlotQuestRewardPopupController : public RewardPopupController {
public:
    void Init(const std::string& title, const std::string& text, int count, const SlotCurrencyData& currencyData,
              Action action) {
        RewardPopupController::Init(title, text, count, true, std::move(action));
        _rewardIcon.SetSprite(currencyData.Icon);
        _count.SetColor(currencyData.Color);
    }

protected:
    void Bind(Binder& view) override {
        RewardPopupController::Bind(view);
        view.Field("rewardIcon", _rewardIcon);
    }

private:
    Image _rewardIcon;
};

} // namespace Fablekit
