#pragma once

#include "Platform/Runtime/Component.h"
#include "Platform/Ui/Widgets.h"

namespace Fablekit {

class WardrobeItemsStylesViewController;

/// The button of one style in the wardrobe's list.
class StylesPageElement : public Component {
public:
    void Init(const std::string& styleId);
    void Click_GUIAction();

protected:
    void Bind(Binder& view) override;

private:
    Ref<WardrobeItemsStylesViewController> _stylesView;
    Text _nameText;
    std::string _styleId;
};

} // namespace Fablekit
