#pragma once

#include "VemraSDK/Generic/Singletons.h"
#include "VemraSDK/UI/Wardrobe/WardrobeItemController.h"

namespace Fablekit {

/// Shows the browsed item on the panel of the wardrobe's present form.
class WardrobeCurrentItemViewController : public GenericMBSingletone<WardrobeCurrentItemViewController> {
public:
    void ShowFree(bool showFullView, const WardrobeOffer& offer) { Choose(showFullView).SetupFree(offer); }
    void ShowPremium(bool showFullView, const WardrobeOffer& offer, const std::string& cost) {
        Choose(showFullView).SetupPremium(offer, cost);
    }
    /// Turns to a form's panel, which stays blank until its first item.
    void Clear(bool showFullView) { Choose(showFullView).Clear(); }
    void Open() { _currentController->Open(); }
    void Close();
    void Apply(bool isPremium);

protected:
    void Bind(Binder& view) override;

private:
    WardrobeItemController& Choose(bool showFullView);

    Ref<WardrobeItemController> _fullViewController;
    Ref<WardrobeItemController> _partedViewController;
    Ref<WardrobeItemController> _currentController;
};

} // namespace Fablekit
