#pragma once

#include "VemraSDK/UI/MediaMessages/AudioMessageViews.h"

namespace Fablekit {

class AudioMessageOpenAnimation;
struct BookEntity;

/// The cell of a message that the reader has met: it shows the price, sells the message and gives way to a player.
class AudioMessageDiscovered : public Component {
public:
    using BoughtAction = std::function<void(const std::string& audioId)>;

    void Init(const AudioMessageData& data, int cost, const BookEntity& book, const std::string& audioId,
              const std::string& showIn, BoughtAction onBoughtCallback);
    void Buy();
    void SendPurchaseAnalytics() const;

protected:
    void Bind(Binder& view) override;

private:
    void OnUnlocked();

    Button _button;
    Text _price;
    bool _needStaticView = true;
    AudioMessagePlayerStaticView _audioMessagePlayerStaticView;
    Ref<AudioMessageOpenAnimation> _audioMessageOpenAnimation;
    int _cost = 0;
    std::string _bookId;
    std::string _audioId;
    BoughtAction _onBoughtCallback;
    AudioMessageData _audioMessageData;
    bool _isForSale = false;
    std::string _showIn;
};

} // namespace Fablekit
