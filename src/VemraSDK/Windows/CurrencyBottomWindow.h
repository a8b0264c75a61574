/*
 * Holds the state of the currency bar: the balance texts, the views switched by the player's
 * settings, and a hide that is under way. `ShowCurrency` sets the views and then shows the bar,
 * while `Show` alone leaves them as they were.
 */
#pragma once

#include "Platform/Ui/Widgets.h"
#include "VemraSDK/Windows/BaseWindow.h"

namespace Fablekit {

/// The bar with the reader's keys, crystals and money, which counts every change up or down.
class CurrencyBottomWindow : public BaseWindow {
public:
    void ShowCurrency(bool show);
    void Show() override;
    void Hide() override;

    /// Writes all balances without animation.
    void SilentUpdateCurrency();
    // May be called again, as each listener replaces its former self. The one for keys is added
    // only if keys are enabled at the time of the call.
    void SubscribeToStoryEvents();

    void KeysClick_GUIAction() { CloseRewardWindow(); }
    void CrystalsClick_GUIAction() { CloseRewardWindow(); }
    void MoneyClick_GUIAction() {}

protected:
    void Bind(Binder& view) override;

private:
    void PlayerKeysUpdateHandler(int changeDelta);
    void PlayerCrystalsUpdateHandler(int changeDelta);
    void PlayerMoneyUpdateHandler(int changeDelta);
    void PlayerVipStatusWasChanged();
    void CheckTime();
    static void CloseRewardWindow();
    // `currentValue` is the balance after the change and `changingDelta` its signed size, so the
    // count starts from their difference.
    static void ChangeTextValueAnimation(const Text& updatingText, int changingDelta, int currentValue);

    Text _keysField;
    Text _crystalsField;
    Text _moneyField;
    Animator _windowAnimator;
    SceneObject _keysView;
    SceneObject _vipView;
    SceneObject _moneyView;
    SceneObject _freeKeysTimerBlock;
    Text _freeKeysTimerText;
    SceneObject _infinityKeysSymbol;
    SceneObject _vipActiveObject;
    // Stopped by `Show`, so that an earlier hide cannot switch off a bar that is up again.
    RoutineHandle _pendingHide;
};

} // namespace Fablekit
