/*
 * Presents one answer as one of three button variants, with a caption and an action. A Setup call
 * picks the variant and stores its listener, and Show then brings the object in. Animation events
 * finish both movements: one sets the flag that Show waits for, the other switches the object off
 * after Hide.
 */
#include "VemraSDK/UI/DialogSystem/OptionComponent.h"

#include "Platform/Runtime/Binder.h"

namespace Fablekit {

void OptionComponent::Bind(Binder& view) {
    view.Field("freeButton", _free.Control);
    view.Field("freeText", _free.Caption);
    view.Field("premiumButton", _premium.Control);
    view.Field("premiumText", _premium.Caption);
    view.Field("premiumCost", _premiumCost);
    view.Field("adButton", _ad.Control);
    view.Field("adText", _ad.Caption);
    view.Field("animator", _animator);
    view.Action("AppearAnimationEnd", [this] { _animationEnd = true; });
    view.Action("HideAnimationEnd", [this] { Object().SetActive(false); });
}

void OptionComponent::SetupFree(const std::string& text, Action action) { SetupButton(_free, text, std::move(action)); }

void OptionComponent::SetupPremium(const std::string& text, Action action, const std::string& cost) {
    _premiumCost.SetText(cost);
    SetupButton(_premium, text, std::move(action));
}

void OptionComponent::SetupAd(const std::string& text, Action action) { SetupButton(_ad, text, std::move(action)); }

void OptionComponent::SetupButton(const Variant& variant, const std::string& text, Action action) {
    // The component is used again for other answers: one that was premium and is now free must not
    // show both buttons.
    DisableAll();
    variant.Caption.SetText(text);
    // The action may set this button up again, so it runs on a copy.
    variant.Control.SetListener([action = std::move(action)] { Invoke(action); });
    variant.Control.SetActive(true);
}

void OptionComponent::DisableAll() {
    for (const Variant* variant : {&_free, &_premium, &_ad})
        variant->Control.SetActive(false);
}

Routine OptionComponent::Show() {
    Object().SetActive(true);
    Object().SetReceivesInput(true);
    // Cleared before the animation starts, because it is still true from the last appearance and
    // the loop would end at once.
    _animationEnd = false;
    _animator.PlayFromStart("appear");
    while (!_animationEnd)
        co_await NextFrame();
}

void OptionComponent::Hide() {
    Object().SetReceivesInput(false);
    // A button whose turn to appear has not come is still inactive and has nothing to play.
    if (Object().ActiveSelf())
        _animator.PlayFromStart("hide");
}

} // namespace Fablekit
