#pragma once

#include "Platform/Ui/Widgets.h"
#include "VemraSDK/Windows/BaseWindow.h"

namespace Fablekit {

/// A window that its animator brings in and takes away, and that reports when it has gone.
class OfferWindow : public BaseWindow {
public:
    void Hide() override;

    void OnWindowReady_AnimationEvent() { _isWindowReady = true; }
    /// Counts only once the window has been ready.
    void OnHideAnimationEnd();

protected:
    void Bind(Binder& view) override;
    void Appear(Action onClose);
    /// Forgets the subclass's own callback.
    virtual void ClearOffer() = 0;

private:
    Animator _animator;
    Action _onClose;
    bool _isWindowReady = false;
};

} // namespace Fablekit
