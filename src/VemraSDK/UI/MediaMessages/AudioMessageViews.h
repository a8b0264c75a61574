#pragma once

// The small parts that an audio message's player and cells are made of.

#include "Platform/Runtime/Binder.h"
#include "Platform/Ui/Widgets.h"
#include "VemraSDK/UI/MediaMessages/AudioMessageData.h"

namespace Fablekit {

class UIRectExpander;

/// The message's text and its speaker's name.
class AudioMessagePlayerStaticView {
public:
    void Bind(Binder& view);
    void SetStaticView(const std::string& messageText, const std::string& characterName) const;

private:
    Text _messageText;
    Text _characterName;
};

/// The one button that plays, pauses and restarts.
class AudioMessageButton : public Component {
public:
    enum class State { Play, Pause, Restart };

    Event<> PlayPressed;
    Event<> PausePressed;
    Event<> RestartPressed;
    State CurrentState = State::Play;

    void Init();
    void SetActiveState(State state);

protected:
    void Bind(Binder& view) override;

private:
    void OnClicked();

    SceneObject _playImage;
    SceneObject _pauseImage;
    SceneObject _restartImage;
};

/// Shows the subtitles while a message plays.
class AudioMessageSubtitlesController : public Component {
public:
    void Init(AudioMessageSubtitles subtitles, float soundDuration);
    void Refresh(float time);
    void Enable(bool state);

protected:
    void Bind(Binder& view) override;

private:
    Text _text;
    Ref<UIRectExpander> _expander;
    std::vector<SceneObject> _hiddenParts;
    float _durationRatio = 0.5f;
    AudioMessageSubtitles _subtitles;
    float _soundDuration = 0;
};

/// The cell of a message that the reader has not met yet.
class AudioMessageLocked : public Component {
protected:
    void Bind(Binder& view) override { view.Field("label", _text); }
    void Start() override;

private:
    Text _text;
    std::string _notUnlockedLocalizationKey = "media_messages_not_unlocked";
};

} // namespace Fablekit
