#pragma once

#include "Core/Base/IDialogElement.h"
#include "Platform/Runtime/Component.h"
#include "Platform/Ui/Widgets.h"

namespace Fablekit {

/// A view that ends a reading. It takes one choice for each opening.
class CompletionView : public Component, public IDialogElement {
public:
    void Open() override;
    void Close() override;
    bool IsActive() const { return _inner.ActiveSelf() && _canvas.IsEnabled(); }
    /// Sets the view up, out of the window, and paints it on quiet frames, so that opening it soon after costs little;
    /// opening it sets it up again.
    void MakeReady();

protected:
    void Bind(Binder& view) override;
    virtual void InitView() = 0;

    /// False when the reader has chosen already.
    bool TakeChoice() { return !std::exchange(_isChoiceMade, true); }
    void HideThen(Action next);

private:
    Routine MakeReadyAtRest();

    SceneObject _inner;
    Canvas _canvas;
    Animator _animator;
    RoutineHandle _makingReady;
    bool _isChoiceMade = false;
};

} // namespace Fablekit
