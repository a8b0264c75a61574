#include "VemraSDK/UI/Popups/CompletionView.h"

#include "Platform/Runtime/Binder.h"
#include "VemraSDK/UI/Popups/AnimatedViewBehaviour.h"

namespace Fablekit {

void CompletionView::Bind(Binder& view) {
    view.Field("inner", _inner);
    view.Field("canvas", _canvas);
    view.Field("animator", _animator);
}

void CompletionView::Open() {
    StopAllCoroutines();
    _isChoiceMade = false;
    InitView();
    _canvas.SetEnabled(true);
    _inner.SetActive(true);
    _animator.Play("appear");
}

void CompletionView::MakeReady() {
    const bool isReady = _inner.ActiveSelf() && !_canvas.IsEnabled();
    if (IsActive() || isReady || _makingReady)
        return;
    // Taking the layer out of the window changes the scene, as the frame that foresees the end does anyway.
    _canvas.SetEnabled(false);
    _makingReady = StartCoroutine(MakeReadyAtRest());
}

// Not in the frame that foresees the end, which shows a line: a book's end makes its cells.
Routine CompletionView::MakeReadyAtRest() {
    co_await AtRest();
    InitView();
    _inner.SetActive(true);
    PaintAhead(_inner);
}

void CompletionView::Close() { _inner.SetActive(false); }

void CompletionView::HideThen(Action next) {
    _animator.Play("hide");
    Delay(PopupHideSeconds, [this, next = std::move(next)] {
        Close();
        Invoke(next);
    });
}

} // namespace Fablekit
