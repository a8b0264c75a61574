/*
 * Shows a jackpot's prizes in four rows and passes the claim tap on to a callback. The `Prizes`
 * table drives both `Bind` and `Show`, so one row index links a prize's name, its amount and its
 * widgets. Closing takes two steps: `Hide` starts an animation, and that animation's event runs
 * the stored callback and then hides the window.
 */
#include "VemraSDK/Slots/SlotJackpotWindow.h"

#include "Platform/Base/Strings.h"
#include "VemraSDK/Localization/LibraryUILocalization.h"
#include "VemraSDK/Player/PlayerManager.h"

namespace Fablekit {
namespace {

struct Prize {
    const char* name;
    int SlotJackpotReward::*amount;
};

// `_rows` has four entries, one for each prize here, so a fifth prize needs a larger array too.
constexpr auto Prizes = std::to_array<Prize>({
    {"energy", &SlotJackpotReward::Energy},
    {"money", &SlotJackpotReward::Money},
    {"keys", &SlotJackpotReward::Keys},
    {"crystals", &SlotJackpotReward::Crystals},
});

} // namespace

void SlotJackpotWindow::Bind(Binder& view) {
    BaseWindow::Bind(view);
    view.Field("animator", _animator);
    for (size_t row = 0; row < Prizes.size(); ++row) {
        view.Field(Format("{0}Cell", Prizes[row].name).c_str(), _rows[row].Cell);
        view.Field(Format("{0}Reward", Prizes[row].name).c_str(), _rows[row].Reward);
    }
    view.Action("GUIAction_GetJackpot", [this] { GUIAction_GetJackpot(); });
    view.Action("AnimationEvent_OnWindowHide", [this] { AnimationEvent_OnWindowHide(); });
}

void SlotJackpotWindow::Show(Action onWindowHide) {
    Show();
    _onWindowHide = std::move(onWindowHide);
    _animator.Play("show");
    for (size_t row = 0; row < Prizes.size(); ++row) {
        const int amount = PlayerManager::Instance()->Player()->JackpotReward.*Prizes[row].amount;
        _rows[row].Cell.SetActive(amount > 0);
        // The inner `Format` builds the text's key, such as "slot_jackpot_energy"; the outer one
        // puts the amount into the localized text.
        _rows[row].Reward.SetText(Format(UiText(Format("slot_jackpot_{0}", Prizes[row].name)), amount));
    }
}

void SlotJackpotWindow::Hide() { _animator.Play("hide"); }

void SlotJackpotWindow::AnimationEvent_OnWindowHide() {
    InvokeOnce(_onWindowHide);
    BaseWindow::Hide();
}

} // namespace Fablekit
