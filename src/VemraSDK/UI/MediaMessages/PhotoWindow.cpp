/*
 * Shows one photo full screen and offers it for sale while it is closed. Show stores the ids and
 * callbacks, UpdateView paints the state that PlayerManager reports, and ShowAnimation brings the
 * window in. A purchase runs SwapAnimation, which calls UpdateView again midway, so the status is
 * read anew rather than passed along. Hide sets `_isClosing`, Buy_GUIAction refuses while it is
 * set, and ShowAnimation clears it.
 */
#include "VemraSDK/UI/MediaMessages/PhotoWindow.h"

#include "VemraSDK/BookAnalytics/AnalyticsHelper.h"
#include "VemraSDK/Books/LibraryManager.h"
#include "VemraSDK/DataLoading/ObjectLoader.h"
#include "VemraSDK/Player/PlayerManager.h"
#include "VemraSDK/UI/MediaMessages/MediaMessagesUtility.h"

namespace Fablekit {
namespace {

constexpr float FadeTime = 0.6f;
constexpr float ScaleTime = 0.4f;
constexpr float PhotoDelay = 0.2f;
constexpr float ButtonsDelay = 0.4f;
constexpr float SwapStepTime = 0.2f;

} // namespace

void PhotoWindow::Bind(Binder& view) {
    BaseWindow::Bind(view);
    view.Field("mainCanvas", _mainCanvas);
    view.Field("photoView", _photoView);
    view.Field("buttonsView", _buttonsView);
    view.Field("lipsView", _lipsView);
    view.Field("photoObject", _photoObject);
    view.Field("closedImage", _closedImage);
    view.Field("photoImage", _photoImage);
    view.Field("photoCost", _photoCost);
    view.Field("buyButton", _buyButton);
    view.Action("Buy_GUIAction", [this] { Buy_GUIAction(); });
    view.Action("Hide_GUIAction", [this] { Hide_GUIAction(); });
}

void PhotoWindow::Show(const std::string& bookId, const std::string& photoId, const std::string& showIn, Action onClose,
                       BoughtAction onBought) {
    _bookId = bookId;
    _photoId = photoId;
    _showIn = showIn;
    _onClose = std::move(onClose);
    _onBought = std::move(onBought);
    UpdateView();
    ShowAnimation();
}

void PhotoWindow::Hide() {
    // The order of the test matters: a disabled window leaves `_isClosing` untouched, and on an
    // enabled one the first call sets it, so a second tap does not restart the closing.
    if (!IsEnabled() || std::exchange(_isClosing, true))
        return;
    _transition.Kill();
    _transition = Sequence(Object())
                      .Join(Tweens::Fade(_mainCanvas, 1, FadeTime))
                      .Join(Tweens::Scale(_photoView, 0, ScaleTime).SetEase(Ease::InBack).SetDelay(PhotoDelay))
                      .Join(Tweens::Scale(_buttonsView, 0, ScaleTime).SetEase(Ease::InBack))
                      .OnComplete([this] {
                          // First, because the callback may open the viewer for the story's next photo.
                          BaseWindow::Hide();
                          InvokeOnce(_onClose);
                      });
}

void PhotoWindow::Dismiss() {
    // Comes before hiding, because the end of a running close animation would otherwise still
    // invoke `_onClose`.
    Tweens::Kill(Object());
    BaseWindow::Hide();
}

void PhotoWindow::Buy_GUIAction() {
    if (_isClosing)
        return;
    MediaMessagesUtility::BuyPhoto(_bookId, _photoId, Guard([this] {
                                       // Keeps the button from starting a second purchase until
                                       // SwapAnimation reaches UpdateView, which makes it
                                       // interactable again.
                                       _buyButton.SetInteractable(false);
                                       Invoke(_onBought, _photoId);
                                       SwapAnimation();
                                   }));
}

void PhotoWindow::UpdateView() {
    const bool open = PlayerManager::Instance()->GetPhotoStatus(_photoId) == MediaStatus::open;
    _photoCost.SetText(Strings::From(LibraryManager::Instance()->GetPhotoCost(_bookId, _photoId)));
    _buyButton.SetActive(!open);
    _buyButton.SetInteractable(true);
    _closedImage.SetActive(!open);
    _photoImage.SetActive(open);
    // A closed photo is neither loaded nor reported to analytics as consumed.
    if (!open)
        return;
    _photoImage.SetSprite(ObjectLoader::LoadPhoto(_bookId, _photoId));
    AnalyticsHelper::OnMediaIsConsumed(MediaMessageType::Photo, _photoId, _showIn);
}

void PhotoWindow::ShowAnimation() {
    Tweens::Kill(Object());
    _isClosing = false;
    BaseWindow::Show();
    _mainCanvas.SetAlpha(0);
    // A swap killed above may have left these two with no width.
    _lipsView.SetScale(1);
    _photoObject.SetScale(1);
    _photoView.SetScale(0);
    _buttonsView.SetScale(0);
    // With the delays, the canvas fades from 0 to 0.6 s, the photo grows from 0.2 to 0.6 s and the
    // buttons from 0.4 to 0.8 s.
    _transition = Sequence(Object())
                      .Join(Tweens::Fade(_mainCanvas, 1, FadeTime))
                      .Join(Tweens::Scale(_photoView, 1, ScaleTime).SetEase(Ease::OutBack).SetDelay(PhotoDelay))
                      .Join(Tweens::Scale(_buttonsView, 1, ScaleTime).SetEase(Ease::OutBack).SetDelay(ButtonsDelay));
}

void PhotoWindow::SwapAnimation() {
    // The zero-length first step flattens the photo at once, and `_lipsView` narrows in 0.2 s.
    // UpdateView then changes the picture while neither has any width, and the two widen one after
    // the other, 0.6 s in all.
    Sequence(Object())
        .Append(Tweens::ScaleX(_photoObject, 0, 0))
        .Append(Tweens::ScaleX(_lipsView, 0, SwapStepTime).OnComplete([this] { UpdateView(); }))
        .Append(Tweens::ScaleX(_photoObject, 1, SwapStepTime))
        .Append(Tweens::ScaleX(_lipsView, 1, SwapStepTime));
}

} // namespace Fablekit
