#pragma once

#include "Platform/Runtime/Component.h"
#include "Platform/Ui/Widgets.h"

namespace Fablekit {

/// The button of one style in the wardrobe's list. Its template also asks the wardrobe to play the change to the
/// style's items.
class StylesPageElement : public Component {
public:
    void Init(const std::string& styleId);
    void Click_GUIAction();

protected:
    void Bind(Binder& view) override;

private:
    Text _nameText;
    std::string _styleId;
};

} // namespace Fablekit
