#pragma once

#include "Platform/Runtime/Binder.h"
#include "VemraSDK/UI/Wardrobe/WardrobeAnimationController.h"

namespace Fablekit {

/// The full wardrobe's first panel, which offers hairstyles and outfits.
class WardrobeMainGroupViewController : public Component {
public:
    void ShowHide() { WardrobeAnimationController::Instance()->ChangeStateMain(); }

protected:
    void Bind(Binder& view) override {
        view.Action("ShowHide", [this] { ShowHide(); });
    }
};

} // namespace Fablekit
