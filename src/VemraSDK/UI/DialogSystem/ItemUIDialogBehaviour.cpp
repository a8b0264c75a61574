/*
 * Shows a sprite with its texts and holds an action until the card has left. Setup fills the card
 * before Open; Hide plays the exit and runs the action after a delay, whereas Close switches the
 * card off at once.
 */
#include "VemraSDK/UI/DialogSystem/ItemUIDialogBehaviour.h"

#include "Platform/Runtime/Binder.h"

namespace Fablekit {
namespace {

constexpr double ActionDelay = 0.5;

} // namespace

void ItemUIDialogBehaviour::Bind(Binder& view) {
    view.Field("textName", _textName);
    view.Field("textHeader", _textHeader);
    view.Field("image", _image);
    view.Field("inner", _inner);
    view.Field("animator", _animator);
    view.Action("Hide", [this] { Hide(); });
}

void ItemUIDialogBehaviour::Setup(const Sprite& sprite, Action action, const std::string& text,
                                  const std::string& header) {
    _action = std::move(action);
    _image.SetSprite(sprite);
    _textName.SetText(text);
    _textHeader.SetText(header);
}

void ItemUIDialogBehaviour::Open() {
    _inner.SetActive(true);
    _animator.PlayFromStart("appear");
}

void ItemUIDialogBehaviour::Close() {
    _hiding.Stop();
    _inner.SetActive(false);
}

void ItemUIDialogBehaviour::Hide() {
    // A second tap during the delay stops here, so it neither restarts the animation nor schedules
    // the action twice.
    if (_hiding)
        return;
    _animator.PlayFromStart("hide");
    _hiding = Delay(ActionDelay, [this] {
        _inner.SetActive(false);
        InvokeOnce(_action);
    });
}

} // namespace Fablekit
