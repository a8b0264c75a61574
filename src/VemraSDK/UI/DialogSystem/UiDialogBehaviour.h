#pragma once

#include "Core/Base/IDialogElement.h"
#include "Platform/Runtime/Component.h"
#include "Platform/Ui/Widgets.h"

namespace Fablekit {

/// A line of the story: a panel that grows to its text and then reveals it word by word.
class UiDialogBehaviour : public Component, public IDialogElement {
public:
    /// An empty name keeps the one on the panel.
    virtual void ShowDialogText(const std::string& text, const std::string& actorName);
    void Open() override;
    void Close() override;
    /// Until the next line.
    void SpeedupAnimation();
    /// Forgets the speaker.
    virtual void ResetToDefault();

    bool IsActive() const { return _isActive; }
    /// The line is revealed, or the element is closed.
    bool IsCompleted() const { return _isCompleted; }

    /// Makes the beginning of a line fit to show: its open tags are closed, and half a tag is dropped.
    static std::string FormatText(const std::string& text);
    /// Drops the brackets, and the half tag at the end, of a text that holds no whole tag.
    static std::string RemoveTags(std::string text);

protected:
    static constexpr float SmallestHeight = 110;

    void Bind(Binder& view) override;
    void Awake() override;

    virtual void AppearAnimationTextStartShowing();
    virtual void AppearAnimationEnd() {}
    virtual void HideAnimationEnd();
    virtual void OnRevealed() {}

    void SetActorName(const std::string& actorName);
    /// Takes the next line and measures it.
    void Setup(const std::string& text);
    void ShowFullscreenClick(bool show);

    float _targetWindowHeight = SmallestHeight;
    bool _isActive = false;

private:
    void PlayAnimation(const std::string& state);
    Routine ResizeAndReveal();
    /// Calls `step` with a progress from 0 up to 1 at each fixed step, at the present speed.
    Routine Animate(std::function<void(float)> step);

    Animator _animator;
    SceneObject _messageObject;
    Text _actorNameText;
    Text _messageText;
    SceneObject _fullscreenClick;
    RoutineHandle _reveal;
    float _timeMultiplier = 1;
    std::string _message;
    bool _isCompleted = true;
};

} // namespace Fablekit
