/*
 * Drives one clip from the button, the slider and a fixed update. The button and slider handlers
 * change the position or start and stop the source; FixedUpdate then copies the source's time to
 * the slider, clock and subtitles and notices the end. SetPlaying is the one place that changes
 * _isPlaying and the count of playing messages shared by all players, which decides the story's
 * mute.
 */
#include "VemraSDK/UI/MediaMessages/AudioMessagePlayer.h"

#include "Core/BookManagement/BookManager.h"
#include "Core/Helpers/DateTimeHelper.h"
#include "Platform/Runtime/Clock.h"
#include "VemraSDK/BookAnalytics/AnalyticsHelper.h"
#include "VemraSDK/UI/DialogSystem/DialogSystem.h"

#include <cmath>

namespace Fablekit {
namespace {

using ButtonState = AudioMessageButton::State;

/// The position keeps this far from both ends of the clip.
constexpr float Edge = 0.01f;

/// Several messages can play at once, and the story stays silent until the last of them stops.
int playingMessages = 0;

void UpdateStoryMute() {
    if (BookManager::Instance()->IsBookActive() && DialogSystem::IsSoundsEnabled())
        DialogSystem::Instance()->Mute(playingMessages > 0);
}

} // namespace

void AudioMessagePlayer::Bind(Binder& view) {
    view.Field("audioSource", _audioSource);
    view.Field("button", _button);
    view.Field("slider", _slider);
    view.Field("timeLeft", _timeLeft);
    view.Field("subtitlesController", _subtitlesController);
    _audioMessagePlayerStaticView.Bind(view);
    view.Action<float>("SetTime", [this](float value) { SetTime(value); });
    view.Action("SendAnalytics", [this] { SendAnalytics(); });
}

void AudioMessagePlayer::Awake() {
    _button->PlayPressed.Subscribe(this, [this] { OnPlayPressed(); });
    _button->PausePressed.Subscribe(this, [this] { OnPausePressed(); });
    _button->RestartPressed.Subscribe(this, [this] { OnRestartPressed(); });
    _slider.OnMoved([this](float value) { OnSliderValueChanged(value); });
}

void AudioMessagePlayer::OnDisable() {
    // Pausing here takes the message out of the shared count; otherwise a hidden player would keep
    // the story muted.
    if (_isPlaying)
        OnPausePressed();
}

void AudioMessagePlayer::Init(const AudioMessageData& data, const std::string& id, const std::string& showIn) {
    Log::Info(Format("[AudioMessagePlayer] Clip {0} is loaded? {1}", id, static_cast<bool>(data.Clip)));
    _audioSource.SetClip(data.Clip);
    _duration = data.Clip.Length();
    _id = id;
    _showIn = showIn;
    _sliderDelay.reset();
    _audioMessagePlayerStaticView.SetStaticView(data.MessageText, data.CharacterName);
    _subtitlesController->Init(data.Subtitles, _duration);
    SetTime(_time);
    _button->Init();
}

void AudioMessagePlayer::FixedUpdate() {
    if (!_isPlaying)
        return;
    // An empty delay does not compare as greater than zero, so normal playback skips this. While a
    // seek waits, the subtitles follow the slider and the source stays paused.
    if (_sliderDelay > 0) {
        *_sliderDelay -= Clock::FixedDeltaTime;
        _subtitlesController->Refresh(_time);
        return;
    }
    // Tests whether a delay is present, not its value, so a spent one at or below zero restarts
    // the source once and is cleared.
    if (std::exchange(_sliderDelay, std::nullopt)) {
        _audioSource.SetTime(_time);
        _audioSource.Play();
    }
    // A source that has run out stops and rewinds.
    SetTime(_audioSource.IsPlaying() ? _audioSource.Time() : _duration);
    _subtitlesController->Refresh(_time);
    // SetTime stops short of the end by Edge, so comparing with _duration itself would miss it: a
    // 10-second clip ends at 9.99.
    if (_time >= _duration - Edge)
        OnClipEnded();
}

void AudioMessagePlayer::OnPlayPressed() {
    // Must come before IsUntouched is cleared, or the first play would go unreported.
    SendAnalytics();
    IsUntouched = false;
    _audioSource.SetTime(_time);
    _audioSource.Play();
    _subtitlesController->Enable(true);
    SetPlaying(true, ButtonState::Pause);
    Played();
}

void AudioMessagePlayer::OnPausePressed() {
    _audioSource.Pause();
    SetPlaying(false, ButtonState::Play);
    Paused();
}

void AudioMessagePlayer::OnRestartPressed() {
    SetTime(0);
    OnPlayPressed();
}

void AudioMessagePlayer::OnClipEnded() {
    // Set directly, not through SetTime, so the slider and clock stay at the end while the
    // position is rewound.
    _time = 0;
    _audioSource.Stop();
    _subtitlesController->Enable(false);
    SetPlaying(false, ButtonState::Restart);
    Finished();
}

void AudioMessagePlayer::SetPlaying(bool playing, ButtonState buttonState) {
    _sliderDelay.reset();
    // Counts real changes only: two pauses in a row lower the count once.
    if (std::exchange(_isPlaying, playing) != playing)
        playingMessages += playing ? 1 : -1;
    _button->SetActiveState(buttonState);
    UpdateStoryMute();
}

void AudioMessagePlayer::OnSliderValueChanged(float value) {
    // Each move restarts the wait. _isPlaying stays true, so the button and the mute are left as
    // they are during a drag.
    if (_isPlaying) {
        _sliderDelay = _baseSliderDelay;
        _audioSource.Pause();
    }
    SetTime(_duration * value);
    if (_button->CurrentState == ButtonState::Restart)
        OnPlayPressed();
}

void AudioMessagePlayer::SetTime(float value) {
    // For a 10-second clip, -1 becomes 0.01 and 12 becomes 9.99. The outer limit of zero covers
    // clips shorter than Edge, including a length of 0.
    _time = std::max(0.0f, std::min(std::max(value, Edge), _duration - Edge));
    _slider.SetValue(_duration > 0 ? _time / _duration : 0);
    _timeLeft.SetText(DateTimeHelper::ToStringMM_SS(TimeSpan::FromSeconds(std::floor(_duration - _time))));
}

void AudioMessagePlayer::SendAnalytics() const {
    if (IsUntouched)
        AnalyticsHelper::OnMediaIsConsumed(MediaMessageType::Audio, _id, _showIn);
}

void AudioMessagePlayerButtonsSwapper::Bind(Binder& view) {
    view.Field("player", _audioMessagePlayer);
    view.Field("topButton", _topButton);
    view.Field("bottomButton", _bottomButton);
}

// Paused is not listened to, so the bottom button stays through a pause.
void AudioMessagePlayerButtonsSwapper::OnEnable() {
    _audioMessagePlayer->Played.Subscribe(this, [this] { ShowTop(false); });
    _audioMessagePlayer->Finished.Subscribe(this, [this] { ShowTop(true); });
}

void AudioMessagePlayerButtonsSwapper::OnDisable() {
    _audioMessagePlayer->Played.Unsubscribe(this);
    _audioMessagePlayer->Finished.Unsubscribe(this);
}

void AudioMessagePlayerButtonsSwapper::ShowTop(bool top) const {
    _topButton.SetActive(top);
    _bottomButton.SetActive(!top);
}

} // namespace Fablekit
