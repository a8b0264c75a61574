#pragma once

#include "Platform/Runtime/Binder.h"
#include "Platform/Ui/Tween.h"

namespace Fablekit {

class AudioMessagePlayer;
struct AudioMessageData;

/// Turns the cell of a message that was just bought into its player.
class AudioMessageOpenAnimation : public Component {
public:
    virtual void Animate(const AudioMessageData& data, const std::string& audioId, const std::string& showIn) = 0;
};

/// In the gallery the cell flips over, and the player on its back takes its place in the list.
class AudioMessageFlipAnimation : public AudioMessageOpenAnimation {
public:
    void Animate(const AudioMessageData& data, const std::string& audioId, const std::string& showIn) override;

protected:
    void Bind(Binder& view) override;

private:
    float _switchDuration = 0.5f;
    Ref<AudioMessagePlayer> _audioMessagePlayer;
};

/// In the story a wall falls from a player that was ready behind it.
class AudioMessageDialogAnimation : public AudioMessageOpenAnimation {
public:
    void Animate(const AudioMessageData&, const std::string&, const std::string&) override;

protected:
    void Bind(Binder& view) override;

private:
    std::vector<SceneObject> _discoveredButtons;
    std::vector<SceneObject> _playerButtons;
    SceneObject _wall;
    float _buttonsScaleDuration = 0.2f;
    float _wallFallingDuration = 0.2f;
    float _wallFallingDistance = 1000;
};

/// Slides the story's audio message in, and sends a skipped one flying to the gallery's button.
class AudioMessageDialogOpenAnimation : public Component {
public:
    Tween OnOpen();
    Tween OnSkip();

protected:
    void Bind(Binder& view) override;

private:
    SceneObject _container;
    SceneObject _lock;
    SceneObject _mediaMessagesButton;
    float _openAnimationDistance = -500;
    float _openAnimationDuration = 0.35f;
    AnimationCurve _openAnimationCurve;
    float _shakeDuration = 0.4f;
    float _lockShakeAmplitude = 10;
    int _shakeVibratos = 20;
    float _shakeDelay = 1;
    float _closeDuration = 0.35f;
    float _closeDelay = 0.5f;
};

} // namespace Fablekit
