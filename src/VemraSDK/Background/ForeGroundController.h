#pragma once

#include "Platform/Runtime/Binder.h"
#include "Platform/Ui/Widgets.h"

namespace Fablekit {

/// Ends a dissolve: once the foreground covers the background, the background takes its picture.
class ForeGroundController : public Component {
public:
    void ForegroundShowDone_AnimEvent() { _background.SetSprite(_foreground.GetSprite()); }

protected:
    void Bind(Binder& view) override {
        view.Field("background", _background);
        view.Field("foreground", _foreground);
        view.Action("ForegroundShowDone_AnimEvent", [this] { ForegroundShowDone_AnimEvent(); });
    }

private:
    Image _background;
    Image _foreground;
};

} // namespace Fablekit
