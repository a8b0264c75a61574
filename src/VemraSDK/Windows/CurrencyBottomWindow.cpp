/*
 * Keeps the balance texts in step with the player's profile. `SubscribeToStoryEvents` connects the
 * profile's events: an update with a delta counts the text to the balance, and a silent one writes
 * it at once. The handlers take the profile's balance as the one after the change, so the delta
 * serves only to work out the numbers on the way. Showing and hiding share `_pendingHide`, which
 * stands for a hide animation whose canvas is still on.
 */
#include "VemraSDK/Windows/CurrencyBottomWindow.h"

#include "Core/Helpers/SystemExtensions.h"
#include "Platform/Base/Strings.h"
#include "Platform/Ui/Tween.h"
#include "VemraSDK/Initialization/GameManager.h"
#include "VemraSDK/Localization/LibraryUILocalization.h"
#include "VemraSDK/Player/PlayerManager.h"
#include "VemraSDK/Windows/GUIController.h"
#include "VemraSDK/Windows/RewardWindow.h"

#include <algorithm>

namespace Fablekit {
namespace {

constexpr float HideSeconds = 0.5f;
// A larger change is shown in bigger jumps, not more of them, so a count lasts at most 5 * (0.1 +
// 0.05) = 0.75 seconds.
constexpr int MaxCountSteps = 5;
constexpr float PulseScale = 1.1f;
constexpr float PulseUpSeconds = 0.1f;
constexpr float PulseDownSeconds = 0.05f;

// The player is looked up on each call and not kept, so that a balance is read from the current
// one.
const PlayerEntity& Profile() { return *PlayerManager::Instance()->Player(); }
bool KeysEnabled() { return GameManager::Instance()->EnabledKeys(); }

} // namespace

void CurrencyBottomWindow::Bind(Binder& view) {
    BaseWindow::Bind(view);
    view.Field("keysField", _keysField);
    view.Field("crystalsField", _crystalsField);
    view.Field("moneyField", _moneyField);
    view.Field("windowAnimator", _windowAnimator);
    view.Field("keysView", _keysView);
    view.Field("vipView", _vipView);
    view.Field("moneyView", _moneyView);
    view.Field("freeKeysTimerBlock", _freeKeysTimerBlock);
    view.Field("freeKeysTimerText", _freeKeysTimerText);
    view.Field("infinityKeysSymbol", _infinityKeysSymbol);
    view.Field("vipActiveObject", _vipActiveObject);
    view.Action("KeysClick_GUIAction", [this] { KeysClick_GUIAction(); });
    view.Action("CrystalsClick_GUIAction", [this] { CrystalsClick_GUIAction(); });
    view.Action("MoneyClick_GUIAction", [this] { MoneyClick_GUIAction(); });
}

void CurrencyBottomWindow::ShowCurrency(bool show) {
    if (!show)
        return Hide();
    // The views are set before `Show`, which returns early when the bar is already up. The keys
    // view and the vip view exclude each other.
    _moneyView.SetActive(Profile().RouletteType != 0);
    _keysView.SetActive(KeysEnabled());
    _vipView.SetActive(!KeysEnabled());
    Show();
}

void CurrencyBottomWindow::Show() {
    // A bar on its way out counts as hidden: its pending switch-off is stopped and the show
    // animation starts again.
    if (IsEnabled() && !_pendingHide)
        return;
    _pendingHide.Stop();
    BaseWindow::Show();
    _windowAnimator.PlayFromStart("show");
    _freeKeysTimerText.SetText(UiText("free_keys_in"));
}

void CurrencyBottomWindow::Hide() {
    // A second call must not restart the animation or lose hold of the first delay.
    if (!IsEnabled() || _pendingHide)
        return;
    _windowAnimator.PlayFromStart("hide");
    // The canvas has to stay on while the animation plays, so it is switched off only after the
    // delay.
    _pendingHide = Delay(HideSeconds, [this] { BaseWindow::Hide(); });
}

void CurrencyBottomWindow::SilentUpdateCurrency() {
    // A count that is still running would end on the balance that has just been replaced.
    for (const Text& counter : {_keysField, _crystalsField, _moneyField}) {
        Tweens::Kill(counter);
        // A count killed in mid-pulse leaves its text enlarged, by up to 1.1, hence the reset.
        counter.SetScale(1);
    }
    if (KeysEnabled())
        _keysField.SetText(Strings::From(Profile().Keys));
    _crystalsField.SetText(Strings::From(Profile().Crystals));
    _moneyField.SetText(SystemExtensions::ToDecimalDisplay(Profile().Money));
    PlayerVipStatusWasChanged();
}

void CurrencyBottomWindow::SubscribeToStoryEvents() {
    // A new login calls this again, and clears only some of the profile's listeners before it.
    const auto listen = [this](auto& event, auto listener) {
        // Removing the old listener first keeps one for each event. With two, every change would
        // start its count twice.
        event.Unsubscribe(this);
        event.Subscribe(this, listener);
    };
    PlayerManager* player = PlayerManager::Instance();
    listen(player->onPlayerCrystalsUpdate, [this](int delta) { PlayerCrystalsUpdateHandler(delta); });
    if (KeysEnabled())
        listen(player->onPlayersKeysUpdate, [this](int delta) { PlayerKeysUpdateHandler(delta); });
    listen(player->onPlayerMoneyUpdate, [this](int delta) { PlayerMoneyUpdateHandler(delta); });
    listen(player->onPlayerCurrencySilentUpdate, [this] { SilentUpdateCurrency(); });
    listen(player->PlayerVipStatusWasChanged, [this] { PlayerVipStatusWasChanged(); });
    // Sets the key views now, without waiting for the first event.
    CheckTime();
}

void CurrencyBottomWindow::PlayerKeysUpdateHandler(int changeDelta) {
    ChangeTextValueAnimation(_keysField, changeDelta, Profile().Keys);
    CheckTime();
}

void CurrencyBottomWindow::PlayerCrystalsUpdateHandler(int changeDelta) {
    ChangeTextValueAnimation(_crystalsField, changeDelta, Profile().Crystals);
}

void CurrencyBottomWindow::PlayerMoneyUpdateHandler(int changeDelta) {
    ChangeTextValueAnimation(_moneyField, changeDelta, Profile().Money);
}

void CurrencyBottomWindow::PlayerVipStatusWasChanged() {
    _vipActiveObject.SetActive(true);
    GUIController::Instance()->RewardWindow()->SetupCounts();
    CheckTime();
}

void CurrencyBottomWindow::CheckTime() {
    if (!KeysEnabled())
        return;
    _infinityKeysSymbol.SetActive(true);
    _keysField.SetActive(false);
    if (Profile().NextKeysUpdate != DateTime())
        _freeKeysTimerBlock.SetActive(false);
}

void CurrencyBottomWindow::CloseRewardWindow() {
    if (const auto rewards = GUIController::Instance()->RewardWindow(); rewards->IsEnabled())
        rewards->Close();
}

// Counts to the balance in up to five pulses and writes one number at the peak of each. From 100
// to 112 the delta is 12 and a step 12 / 5 = 2, so the text shows 102, 104, 106, 108 and then 112.
// A delta of 3 gives three steps of 1.
void CurrencyBottomWindow::ChangeTextValueAnimation(const Text& updatingText, int changingDelta, int currentValue) {
    // The text handle and the numbers are captured by value, because the writes run after this
    // method has returned.
    const auto write = [updatingText](int value) { updatingText.SetText(SystemExtensions::ToDecimalDisplay(value)); };
    // An earlier, longer count must not have the last word.
    Tweens::Kill(updatingText);
    updatingText.SetScale(1);
    // A change of the least int has no opposite among the ints.
    const int steps = static_cast<int>(std::min<int64_t>(std::abs(int64_t{changingDelta}), MaxCountSteps));
    // A delta of zero gets no pulse, but the balance is still written, as the count killed above
    // may have stopped short of it.
    if (steps == 0)
        return write(currentValue);

    const Sequence sequence(updatingText);
    for (int step = 1; step <= steps; ++step) {
        // The last step takes the balance itself, because the division drops the remainder. From
        // 100 to 93 a step is -7 / 5 = -1, which gives 99, 98, 97, 96 and then 93.
        const int value = step == steps ? currentValue : currentValue - changingDelta + changingDelta / steps * step;
        sequence.Append(Tweens::Scale(updatingText, PulseScale, PulseUpSeconds).OnComplete([=] { write(value); }))
            .Append(Tweens::Scale(updatingText, 1, PulseDownSeconds));
    }
}

} // namespace Fablekit
