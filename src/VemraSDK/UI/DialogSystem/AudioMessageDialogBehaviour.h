#pragma once

#include "Core/Base/IDialogElement.h"
#include "Platform/Runtime/Binder.h"
#include "Platform/Ui/Tween.h"
#include "VemraSDK/BookAnalytics/AnalyticsTypes.h"

namespace Fablekit {

class AudioMessageDialogOpenAnimation;
class AudioMessageDiscovered;
class AudioMessagePlayer;
struct BookEntity;

/// One audio message inside the story: its player, or the card that sells it. It moves the story on itself.
class AudioMessageDialogBehaviour : public Component, public IDialogElement {
public:
    /// False when the message cannot be shown; the story has gone on then.
    bool Setup(const std::string& audioPath, const std::string& audioId, const BookEntity& bookEntity);
    void Open() override;
    void Close() override;
    void OnSkipPressed();

protected:
    void Bind(Binder& view) override;

private:
    void SendAnalytics(MediaShowResult result) const;

    SceneObject _inner;
    Ref<AudioMessageDialogOpenAnimation> _audioMessageDialogOpenAnimation;
    Ref<AudioMessagePlayer> _audioMessagePlayer;
    /// The player with its buttons.
    SceneObject _playerView;
    Ref<AudioMessageDiscovered> _audioMessageDiscovered;
    Ref<AudioMessagePlayer> _internalAudioMessagePlayer;
    std::vector<Button> _skipButtons;
    std::string _audioId;
    Tween _skip;
};

} // namespace Fablekit
