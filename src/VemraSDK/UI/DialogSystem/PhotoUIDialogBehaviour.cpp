/*
 * Shows a photo as covered or open according to the player's status for it, and reports what the
 * reader does with it. Setup stores the ids and actions and draws the first state; Open then loads
 * the picture. Buying plays "swap", whose middle event redraws the card from the new status, and
 * leaving plays "hide", whose end event runs the close action. Both paths therefore rely on events
 * in the animations.
 */
#include "VemraSDK/UI/DialogSystem/PhotoUIDialogBehaviour.h"

#include "VemraSDK/BookAnalytics/AnalyticsHelper.h"
#include "VemraSDK/Books/LibraryManager.h"
#include "VemraSDK/DataLoading/ObjectLoader.h"
#include "VemraSDK/Player/PlayerManager.h"
#include "VemraSDK/UI/MediaMessages/MediaMessagesUtility.h"

namespace Fablekit {

void PhotoUIDialogBehaviour::Bind(Binder& view) {
    view.Field("closedImage", _closedImage);
    view.Field("photoMask", _photoMask);
    view.Field("photoImage", _photoImage);
    view.Field("photoCost", _photoCost);
    view.Field("buyButton", _buyButton);
    view.Field("closeButton", _closeButton);
    view.Field("continueButton", _continueButton);
    view.Field("inner", _inner);
    view.Field("animator", _animator);
    view.Action("Buy_GUIAction", [this] { Buy_GUIAction(); });
    view.Action("Hide_GUIAction", [this] { Hide_GUIAction(); });
    view.Action("Skip_GUIAction", [this] { Skip_GUIAction(); });
    view.Action("SwapAnimationMiddle", [this] { SwapAnimationMiddle(); });
    view.Action("OnEndHideAnimation", [this] { OnEndHideAnimation(); });
}

void PhotoUIDialogBehaviour::Setup(const std::string& bookId, const std::string& photoId, const std::string& showIn,
                                   Action closeAction, BoughtAction onBought) {
    _action = std::move(closeAction);
    _bought = std::move(onBought);
    _showIn = showIn;
    _photoId = photoId;
    _bookId = bookId;
    // Needs _photoId and _showIn set above: the status is looked up by the first, and an open
    // photo is reported with both.
    UpdateView();
    _photoCost.SetText(Strings::From(LibraryManager::Instance()->GetPhotoCost(bookId, photoId)));
}

void PhotoUIDialogBehaviour::UpdateView() {
    // Read afresh on each call, so the redraw in the middle of "swap" picks up a status changed by
    // the purchase.
    const MediaStatus status = PlayerManager::Instance()->GetPhotoStatus(_photoId);
    UpdateButtonState(status);
    UpdatePhoto(status);
}

void PhotoUIDialogBehaviour::UpdateButtonState(MediaStatus status) {
    // Locked and discovered photos look alike here: both offer buying or going on, and the close
    // button stays off.
    const bool toBeHad = status == MediaStatus::locked || status == MediaStatus::discovered;
    _buyButton.SetActive(toBeHad);
    _continueButton.SetActive(toBeHad);
    _closeButton.SetActive(status == MediaStatus::open);
}

void PhotoUIDialogBehaviour::UpdatePhoto(MediaStatus status) {
    const bool open = status == MediaStatus::open;
    _closedImage.SetActive(!open);
    _photoMask.SetActive(open);
    _photoImage.SetActive(open);
    // Reported on each redraw with an open status: a photo already open counts at Setup, a bought
    // one when the swap uncovers it.
    if (open)
        AnalyticsHelper::OnMediaIsConsumed(MediaMessageType::Photo, _photoId, _showIn);
}

void PhotoUIDialogBehaviour::Open() {
    _inner.SetActive(true);
    _animator.PlayFromStart("appear");
    // Uses the ids from Setup, so Setup must come first.
    _photoImage.SetSprite(ObjectLoader::LoadPhoto(_bookId, _photoId));
}

// Takes the card away at once, without the "hide" animation and so without the close action that
// its end event runs.
void PhotoUIDialogBehaviour::Close() { _inner.SetActive(false); }

bool PhotoUIDialogBehaviour::InDialog() const { return _showIn == MediaPlace::Dialog; }

void PhotoUIDialogBehaviour::Buy_GUIAction() {
    MediaMessagesUtility::BuyPhoto(_bookId, _photoId, Guard([this] {
                                       // The cover is not removed here; SwapAnimationMiddle does
                                       // that while the animation plays.
                                       _animator.PlayFromStart("swap");
                                       SendDialogAnalytics(MediaShowResult::Bought);
                                       SendPurchaseAnalytics();
                                       Invoke(_bought, _photoId);
                                   }));
}

// Starts the exit and returns; the close action waits for OnEndHideAnimation.
void PhotoUIDialogBehaviour::Hide_GUIAction() { _animator.PlayFromStart("hide"); }

void PhotoUIDialogBehaviour::Skip_GUIAction() {
    Hide_GUIAction();
    // Leaving a photo that the player already has counts as Owned, not as Skipped.
    const bool owned = PlayerManager::Instance()->Player()->AvailablePhotos.Contains(_photoId);
    SendDialogAnalytics(owned ? MediaShowResult::Owned : MediaShowResult::Skipped);
}

void PhotoUIDialogBehaviour::SendDialogAnalytics(MediaShowResult result) const {
    // Results are reported for photos shown in a dialog, whereas SendPurchaseAnalytics reports a
    // purchase from any place and names that place.
    if (InDialog())
        AnalyticsHelper::SendMediaShowedResult(MediaMessageType::Photo, _photoId, result);
}

void PhotoUIDialogBehaviour::SendPurchaseAnalytics() const {
    AnalyticsHelper::SendMediaPurchased(MediaMessageType::Photo, _photoId, _showIn);
}

} // namespace Fablekit
