#pragma once

#include "Core/Base/IDialogElement.h"
#include "Platform/Runtime/Component.h"
#include "Platform/Ui/Widgets.h"

namespace Fablekit {

/// Tells the reader that they are short of a currency.
class NotEnoughPopup : public Component, public IDialogElement {
public:
    void Open() override;
    void Open(Action onClose);
    void Close() override;

protected:
    void Bind(Binder& view) override;

private:
    SceneObject _view;
    Animator _viewAnimator;
    /// Of the text, the products and the icon.
    std::vector<Animator> _groupAnimators;
    RoutineHandle _pendingClose;
    Action _onCloseAction;
};

} // namespace Fablekit
