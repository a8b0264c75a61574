#pragma once

#include "Platform/Runtime/Binder.h"
#include "Platform/Ui/Tween.h"

namespace Fablekit {

/// One level on a girl's level bar. This base has no look, and its animations end at once.
class ProgressBarItem : public Component {
public:
    virtual void SetDisabled() {}
    virtual void SetActive() {}
    virtual void SetOpened() {}
    virtual void Activate(Action onAnimationEnd) { Invoke(onAnimationEnd); }
    virtual void Open(Action onAnimationEnd) { Invoke(onAnimationEnd); }
    virtual void Highlight() {}
};

/// A level with an icon for each of its states; a template may leave any of them out.
class IconProgressBarItem : public ProgressBarItem {
public:
    void SetDisabled() override { ShowOnly(_disabledIcon); }
    void SetActive() override { ShowOnly(_activeIcon); }
    void SetOpened() override { ShowOnly(_achieveIcon); }
    void Activate(Action onAnimationEnd) override { Change(_disabledIcon, _activeIcon, _achieveIcon, onAnimationEnd); }
    void Open(Action onAnimationEnd) override { Change(_activeIcon, _achieveIcon, _disabledIcon, onAnimationEnd); }
    void Highlight() override;

protected:
    void Bind(Binder& view) override;

private:
    void ShowOnly(const SceneObject& shown);
    void Change(const SceneObject& from, const SceneObject& to, const SceneObject& other, const Action& onEnd);

    SceneObject _iconsContainer;
    SceneObject _disabledIcon;
    SceneObject _activeIcon;
    SceneObject _achieveIcon;
    Tween _highlightAnimation;
};

/// Turns a shine and pulses an icon for as long as it is active.
class ActiveCellAnimator : public Component {
protected:
    void Bind(Binder& view) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    SceneObject _shine;
    SceneObject _icon;
};

} // namespace Fablekit
