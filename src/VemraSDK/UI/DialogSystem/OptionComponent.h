#pragma once

#include "Platform/Runtime/Component.h"
#include "Platform/Ui/Widgets.h"

namespace Fablekit {

/// An answer's button, or the wardrobe's: free, priced in crystals, or marked as an advertisement.
class OptionComponent : public Component {
public:
    void SetupFree(const std::string& text, Action action);
    void SetupPremium(const std::string& text, Action action, const std::string& cost);
    void SetupAd(const std::string& text, Action action);
    void DisableAll();

    /// Ends when the button has come in.
    Routine Show();
    /// From this call on the button takes no taps.
    void Hide();

protected:
    void Bind(Binder& view) override;

private:
    struct Variant {
        Button Control;
        Text Caption;
    };

    void SetupButton(const Variant& variant, const std::string& text, Action action);

    Variant _free;
    Variant _premium;
    Variant _ad;
    Text _premiumCost;
    Animator _animator;
    bool _animationEnd = false;
};

} // namespace Fablekit
