#pragma once

#include "Platform/Ui/Widgets.h"
#include "VemraSDK/Windows/BaseWindow.h"

namespace Fablekit {

/// Blocks input while a request runs. Calls are not counted: one `Hide` ends any number of `Show`s.
class WebRequestLoader : public BaseWindow {
public:
    void Show() override { Show(true); }
    /// Without the loader the overlay is invisible.
    void Show(bool withLoader);
    void Hide() override;

protected:
    void Bind(Binder& view) override;

private:
    SceneObject _loader;
    Graphic _loaderImage;
};

} // namespace Fablekit
