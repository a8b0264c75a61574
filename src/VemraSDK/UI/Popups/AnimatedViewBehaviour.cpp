/*
 * Runs a popup through opening and a delayed close. Close plays "hide", waits PopupHideSeconds,
 * runs the callback of the pressed button and then CloseActions, with `_pendingClose` marking the
 * time between. Subclasses add their own steps by overriding OpenActions and CloseActions.
 */
#include "VemraSDK/UI/Popups/AnimatedViewBehaviour.h"

#include "Platform/Runtime/Binder.h"

namespace Fablekit {

void AnimatedViewBehaviour::Bind(Binder& view) {
    view.Field("animator", _animator);
    view.Field("inner", _inner);
    view.Action("Accept_GUIButton", [this] { Accept_GUIButton(); });
    view.Action("Close_GUIButton", [this] { Close_GUIButton(); });
}

void AnimatedViewBehaviour::Open() {
    // Drops a pending close as well, which would otherwise hide the view just opened.
    StopAllCoroutines();
    OpenActions();
}

void AnimatedViewBehaviour::OpenWithCallbacks(Action onAcceptActon, Action onCloseAction) {
    _onAccept = std::move(onAcceptActon);
    _onCancel = std::move(onCloseAction);
    Open();
}

void AnimatedViewBehaviour::OpenActions() {
    _inner.SetActive(true);
    PlayAnimation("appear");
}

void AnimatedViewBehaviour::Close(Action onCloseEnd) {
    if (IsClosing())
        return;
    if (_animator.ActiveInHierarchy())
        PlayAnimation("hide");
    // The routine holds its own copy of the callback, so replacing `_onAccept` from inside it does
    // not destroy what is running.
    _pendingClose = Delay(PopupHideSeconds, [this, onCloseEnd = std::move(onCloseEnd)] {
        Invoke(onCloseEnd);
        // The callback may have opened the view again.
        if (IsClosing())
            CloseActions();
    });
}

void AnimatedViewBehaviour::CloseActions() { ForcedClose(); }

void AnimatedViewBehaviour::ForcedClose() {
    // Open sets no callbacks, so any left here would answer the buttons of the next plain opening.
    _onAccept = _onCancel = nullptr;
    _inner.SetActive(false);
}

void SimpleDialogUIBehaviour::Bind(Binder& view) {
    AnimatedViewBehaviour::Bind(view);
    view.Field("textName", _textName);
}

void SimpleDialogUIBehaviour::OpenActions() {
    _textName.SetActive(true);
    AnimatedViewBehaviour::OpenActions();
}

void SimpleDialogUIBehaviour::CloseActions() {
    AnimatedViewBehaviour::CloseActions();
    _textName.SetActive(false);
}

} // namespace Fablekit
