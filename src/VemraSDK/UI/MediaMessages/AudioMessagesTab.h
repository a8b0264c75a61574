#pragma once

#include "VemraSDK/UI/MediaMessages/AudioMessageFactory.h"
#include "VemraSDK/UI/MediaMessages/MediaMessagesTabBase.h"

namespace Fablekit {

/// The media window's audio messages. Its cells live only while it is shown.
class AudioMessagesTab : public MediaMessagesTabBase {
public:
    using MediaMessagesTabBase::Init;
    void Init() override;
    void Refresh() override;
    void Show() override;
    void Hide() override;

protected:
    void Bind(Binder& view) override;

private:
    void Clear();
    void InitCounter();

    SceneObject _container;
    ScrollView _scrollRect;
    AudioMessageFactory _audioMessageFactory;
    std::vector<std::string> _boughtAudioMessages;
};

} // namespace Fablekit
