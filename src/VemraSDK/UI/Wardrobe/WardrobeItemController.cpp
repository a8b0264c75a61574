/*
 * Fills an item's panel with texts and a free or priced button, and plays the panel's animations.
 * Both Setup calls write the content first and end in Open, so a filled panel also appears. The
 * bound _isFullView flag decides whether the shared WardrobeAnimationController moves the full or
 * the parted item.
 */
#include "VemraSDK/UI/Wardrobe/WardrobeItemController.h"

#include "Platform/Runtime/Binder.h"
#include "VemraSDK/UI/DialogSystem/OptionComponent.h"
#include "VemraSDK/UI/Wardrobe/WardrobeAnimationController.h"

namespace Fablekit {

void WardrobeItemController::Bind(Binder& view) {
    view.Field("option", _option);
    view.Field("header", _header);
    view.Field("description", _description);
    // Optional, so a panel may lack this text; SetTexts tests for it before writing.
    view.OptionalField("backToStyles", _backToStyles);
    view.Field("isFullView", _isFullView);
}

void WardrobeItemController::SetupFree(const WardrobeOffer& offer) {
    SetTexts(offer);
    _option->SetupFree(offer.ApplyButtonText, offer.OnApply);
    Open();
}

void WardrobeItemController::SetupPremium(const WardrobeOffer& offer, const std::string& cost) {
    SetTexts(offer);
    _option->SetupPremium(offer.ApplyButtonText, offer.OnApply, cost);
    Open();
}

void WardrobeItemController::Clear() {
    // An empty offer blanks the texts through the same path that fills them. Unlike the Setup
    // calls, this does not open the panel.
    SetTexts({});
    _option->DisableAll();
}

void WardrobeItemController::SetTexts(const WardrobeOffer& offer) {
    _header.SetText(offer.Header);
    _description.SetText(offer.Description);
    if (_backToStyles)
        _backToStyles.SetText(offer.BackToStyles);
}

void WardrobeItemController::Open() {
    const auto animations = WardrobeAnimationController::Instance();
    _isFullView ? animations->AppearFullItem() : animations->AppearPartedItem();
}

void WardrobeItemController::Close() {
    const auto animations = WardrobeAnimationController::Instance();
    _isFullView ? animations->CloseFullItem() : animations->ClosePartedItem();
}

void WardrobeItemController::ChangeState() {
    const auto animations = WardrobeAnimationController::Instance();
    _isFullView ? animations->ChangeStateFullItem() : animations->ChangeStatePartedItem();
}

// Only plays one of four animations. WardrobeUIController has saved the look by the time it asks
// for this.
void WardrobeItemController::Apply(bool premium) {
    const auto animations = WardrobeAnimationController::Instance();
    if (_isFullView)
        premium ? animations->ApplyPremiumFullItem() : animations->ApplyFreeFullItem();
    else
        premium ? animations->ApplyPremiumPartedItem() : animations->ApplyFreePartedItem();
}

} // namespace Fablekit
