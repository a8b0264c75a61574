#pragma once

#include "Core/Base/IDialogElement.h"
#include "Platform/Runtime/Component.h"
#include "Platform/Ui/Widgets.h"

namespace Fablekit {

/// The card that shows the reader an item of the story.
class ItemUIDialogBehaviour : public Component, public IDialogElement {
public:
    void Setup(const Sprite& sprite, Action action, const std::string& text, const std::string& header = {});
    /// Adds the pictures that a card with this sprite would show.
    void Foresee(const Sprite& sprite, ComingPictures& coming) const {
        coming.Add(_image, sprite);
        coming.AddBuiltIn(Object());
    }
    void Open() override;
    /// Also calls off an action that has not run yet.
    void Close() override;
    /// The card's button: the card leaves, and then the action runs.
    void Hide();

protected:
    void Bind(Binder& view) override;

private:
    Text _textName;
    Text _textHeader;
    Image _image;
    SceneObject _inner;
    Animator _animator;
    Action _action;
    RoutineHandle _hiding;
};

} // namespace Fablekit
