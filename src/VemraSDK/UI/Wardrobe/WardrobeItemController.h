#pragma once

#include "Platform/Runtime/Component.h"
#include "Platform/Ui/Widgets.h"

namespace Fablekit {

class OptionComponent;

/// What an item's panel says, and what its button does.
struct WardrobeOffer {
    std::string Header;
    std::string Description;
    std::string ApplyButtonText;
    std::string BackToStyles;
    Action OnApply;
};

/// The panel that describes one item. The full and the parted wardrobe each have their own.
class WardrobeItemController : public Component {
public:
    void SetupFree(const WardrobeOffer& offer);
    void SetupPremium(const WardrobeOffer& offer, const std::string& cost);
    /// Leaves the panel without texts or a button.
    void Clear();
    void Open();
    void Close();
    void ChangeState();
    void Apply(bool premium);

protected:
    void Bind(Binder& view) override;

private:
    void SetTexts(const WardrobeOffer& offer);

    Ref<OptionComponent> _option;
    Text _header;
    Text _description;
    Text _backToStyles;
    bool _isFullView = false;
};

} // namespace Fablekit
