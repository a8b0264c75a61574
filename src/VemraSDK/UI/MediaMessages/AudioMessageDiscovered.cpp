/*
 * Sells one audio message. Init stores what the purchase will need later and arms the button; Buy
 * hands the deal to MediaMessagesUtility, and OnUnlocked runs as its callback to play the
 * animation, tell the owner and send analytics.
 */
#include "VemraSDK/UI/MediaMessages/AudioMessageDiscovered.h"

#include "VemraSDK/BookAnalytics/AnalyticsHelper.h"
#include "VemraSDK/Books/BookEntity.h"
#include "VemraSDK/UI/MediaMessages/AudioMessageAnimations.h"
#include "VemraSDK/UI/MediaMessages/MediaMessagesUtility.h"

namespace Fablekit {

void AudioMessageDiscovered::Bind(Binder& view) {
    view.Field("button", _button);
    view.Field("price", _price);
    view.OptionalField("needStaticView", _needStaticView);
    // The flag has to be read first: Init fills the static view under the same flag, so its
    // widgets are bound exactly when they are used.
    if (_needStaticView)
        _audioMessagePlayerStaticView.Bind(view);
    view.OptionalField("openAnimation", _audioMessageOpenAnimation);
    view.Action("SendPurchaseAnalytics", [this] { SendPurchaseAnalytics(); });
}

void AudioMessageDiscovered::Init(const AudioMessageData& data, int cost, const BookEntity& book,
                                  const std::string& audioId, const std::string& showIn,
                                  BoughtAction onBoughtCallback) {
    _audioMessageData = data;
    _cost = cost;
    _bookId = book.Id;
    _audioId = audioId;
    _showIn = showIn;
    _onBoughtCallback = std::move(onBoughtCallback);
    _isForSale = true;
    _price.SetText(Strings::From(cost));
    _button.SetListener([this] { Buy(); });
    if (_needStaticView)
        _audioMessagePlayerStaticView.SetStaticView(data.MessageText, data.CharacterName);
}

void AudioMessageDiscovered::Buy() {
    // The flag falls in OnUnlocked, not here, so the message stays for sale if the purchase does
    // not go through.
    if (_isForSale)
        MediaMessagesUtility::BuyAudioMessage(_bookId, _audioId, _cost, Guard([this] { OnUnlocked(); }));
}

void AudioMessageDiscovered::OnUnlocked() {
    _isForSale = false;
    if (_audioMessageOpenAnimation)
        _audioMessageOpenAnimation->Animate(_audioMessageData, _audioId, _showIn);
    Invoke(_onBoughtCallback, _audioId);
    SendPurchaseAnalytics();
}

void AudioMessageDiscovered::SendPurchaseAnalytics() const {
    AnalyticsHelper::SendMediaPurchased(MediaMessageType::Audio, _audioId, _showIn);
}

} // namespace Fablekit
