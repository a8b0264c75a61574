/*
 * Binds and drives the small widgets of an audio message: its static text, its button, its
 * subtitles and its locked cell. The button turns taps into one of three events according to its
 * state, and its owner answers by setting the next state. The subtitles controller is given its
 * lines and the sound's length once, and afterwards only needs the current time to redraw the
 * label.
 */
#include "VemraSDK/UI/MediaMessages/AudioMessageViews.h"

#include "VemraSDK/Localization/LibraryUILocalization.h"
#include "VemraSDK/UI/Layout/UIRectExpander.h"

namespace Fablekit {

void AudioMessagePlayerStaticView::Bind(Binder& view) {
    view.Field("messageText", _messageText);
    view.Field("characterName", _characterName);
}

void AudioMessagePlayerStaticView::SetStaticView(const std::string& messageText,
                                                 const std::string& characterName) const {
    _messageText.SetText(messageText);
    _characterName.SetText(characterName);
}

void AudioMessageButton::Bind(Binder& view) {
    view.Field("playImage", _playImage);
    view.Field("pauseImage", _pauseImage);
    view.Field("restartImage", _restartImage);
}

void AudioMessageButton::Init() {
    SetActiveState(State::Play);
    Object().As<Button>().SetListener([this] { OnClicked(); });
}

// Sets the state and the pictures together. Writing `CurrentState` directly would change what a
// tap does but leave the old picture showing.
void AudioMessageButton::SetActiveState(State state) {
    CurrentState = state;
    _playImage.SetActive(state == State::Play);
    _pauseImage.SetActive(state == State::Pause);
    _restartImage.SetActive(state == State::Restart);
}

// Raises the event for the current state and leaves that state as it is; a subscriber has to call
// `SetActiveState`.
void AudioMessageButton::OnClicked() {
    switch (CurrentState) {
    case State::Play:
        return PlayPressed();
    case State::Pause:
        return PausePressed();
    case State::Restart:
        return RestartPressed();
    }
}

void AudioMessageSubtitlesController::Bind(Binder& view) {
    view.Field("label", _text);
    view.Field("expander", _expander);
    view.Field("hiddenParts", _hiddenParts);
    view.OptionalField("durationRatio", _durationRatio);
}

void AudioMessageSubtitlesController::Init(AudioMessageSubtitles subtitles, float soundDuration) {
    _subtitles = std::move(subtitles);
    _soundDuration = soundDuration;
}

// Depends on `Init` for the lines and the length, which serves as the end of the last line.
void AudioMessageSubtitlesController::Refresh(float time) {
    _text.SetText(_subtitles.GetPartedSubtitlesByTime(time, _soundDuration, _durationRatio));
}

// The parts in `_hiddenParts` are visible while `state` is true, in step with the expander.
void AudioMessageSubtitlesController::Enable(bool state) {
    for (const SceneObject& part : _hiddenParts)
        part.SetActive(state);
    _expander->ChangeState(state);
}

void AudioMessageLocked::Start() {
    // When the lookup gives no text, the label keeps what it already shows.
    if (const std::string text = UiText(_notUnlockedLocalizationKey); !text.empty())
        _text.SetText(text);
}

} // namespace Fablekit
