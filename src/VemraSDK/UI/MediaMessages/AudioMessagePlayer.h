#pragma once

#include "VemraSDK/UI/MediaMessages/AudioMessageViews.h"

namespace Fablekit {

/// Plays one audio message with its subtitles, and lets the reader seek. Inside a book it mutes the story meanwhile.
class AudioMessagePlayer : public Component {
public:
    Event<> Played;
    Event<> Paused;
    Event<> Finished;
    /// True until the first play.
    bool IsUntouched = true;

    /// `showIn` names the place for analytics.
    void Init(const AudioMessageData& data, const std::string& id, const std::string& showIn);

    void OnPlayPressed();
    void OnPausePressed();
    void OnRestartPressed();
    /// `value` is a fraction of the clip. While playing, the seek waits until the slider has come to rest.
    void OnSliderValueChanged(float value);
    void SetTime(float value);
    void SendAnalytics() const;

protected:
    void Bind(Binder& view) override;
    void Awake() override;
    void FixedUpdate() override;
    void OnDisable() override;

private:
    void OnClipEnded();
    void SetPlaying(bool playing, AudioMessageButton::State buttonState);

    AudioSource _audioSource;
    Ref<AudioMessageButton> _button;
    Slider _slider;
    Text _timeLeft;
    AudioMessagePlayerStaticView _audioMessagePlayerStaticView;
    Ref<AudioMessageSubtitlesController> _subtitlesController;
    float _baseSliderDelay = 0.35f;
    float _duration = 0;
    bool _isPlaying = false;
    float _time = 0;
    std::string _id;
    std::string _showIn;
    std::optional<float> _sliderDelay;
};

/// Shows one button while its player is at rest and another once it has been started.
class AudioMessagePlayerButtonsSwapper : public Component {
protected:
    void Bind(Binder& view) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowTop(bool top) const;

    Ref<AudioMessagePlayer> _audioMessagePlayer;
    SceneObject _topButton;
    SceneObject _bottomButton;
};

} // namespace Fablekit
