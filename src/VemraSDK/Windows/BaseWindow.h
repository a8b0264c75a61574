#pragma once

#include "Platform/Runtime/Binder.h"
#include "VemraSDK/Windows/LocalizationUIController.h"

namespace Fablekit {

/// The base of every window. It sits on a `CanvasLayer`, and is visible exactly while that canvas is on.
class BaseWindow : public Component {
public:
    virtual void Show() { Window.SetEnabled(true); }
    virtual void Hide() { Window.SetEnabled(false); }
    virtual void InitLocalizations() { LocalizationUiController.SetLocalizationTexts(); }

    bool IsEnabled() const { return Window.IsEnabled(); }
    static Routine DelayedAction(Action action, float delay) { return After(delay, std::move(action)); }

    Canvas Window;
    LocalizationUIController LocalizationUiController;

protected:
    void Bind(Binder&) override {
        Window = Object().As<Canvas>();
        LocalizationUiController = LocalizationUIController(Object());
    }
};

} // namespace Fablekit
