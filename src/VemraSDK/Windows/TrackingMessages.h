#pragma once

#include "Platform/Ui/Tween.h"
#include "VemraSDK/Windows/BaseWindow.h"

namespace Fablekit {

/// A message about advertisement tracking. It fades in and out while its buttons grow and shrink.
class TrackingMessage : public BaseWindow {
public:
    void Show() override;
    void Hide() override;

    void GUIAction_AcceptClick() { Invoke(_onAccept); }
    void GUIAction_CancelClick() { Invoke(_onCancel); }
    void GUIAction_OnInfoClick() { Invoke(_onInfoClick); }

protected:
    explicit TrackingMessage(float fadeSeconds = 0.75f) : _fadeSeconds(fadeSeconds) {}

    void Bind(Binder& view) override;
    void SetCallbacks(Action onAccept, Action onCancel, Action onInfoClick);

private:
    Tween Animate(float from, float to, Ease buttonsEase);

    float _fadeSeconds;
    SceneObject _canvasGroup;
    std::vector<SceneObject> _buttonsForAnimation;
    Tween _animation;
    Action _onAccept;
    Action _onCancel;
    Action _onInfoClick;
};

/// Asks for leave to track.
class TrackingAllowingMessage : public TrackingMessage {
public:
    void Init(Action onAccept, Action onInfoClick) { SetCallbacks(std::move(onAccept), {}, std::move(onInfoClick)); }
};

/// Explains what tracking is for.
class TrackingInfoMessage : public TrackingMessage {
public:
    TrackingInfoMessage() : TrackingMessage(1) {}
};

/// Asks again, showing what the reader has gathered so far.
class TrackingReminderMessage : public TrackingMessage {
public:
    void Init(Action onAccept, Action onCancel, Action onInfoClick);

protected:
    void Bind(Binder& view) override;

private:
    Text _crystalsCountText;
    Text _chapterCountText;
};

} // namespace Fablekit
