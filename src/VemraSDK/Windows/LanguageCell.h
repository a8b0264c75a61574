/*
 * Declares a cell that is given its language by `Init` and reports it through a callback when
 * clicked.
 */
#pragma once

#include "Platform/Runtime/Component.h"
#include "Platform/Ui/Widgets.h"

namespace Fablekit {

/// A language's icon and name.
class LanguageCell : public Component {
public:
    // Receives the code given to `Init`; the cell does not select itself.
    std::function<void(const std::string& language)> onClickCell;

    void Init(const std::string& language);
    void SetSelected(bool isSelected);
    void OnClickCell_GUIAction() { Invoke(onClickCell, _language); }

protected:
    void Bind(Binder& view) override;

private:
    Image _languageIcon;
    Text _languageTitle;
    SceneObject _selectedImage;
    std::string _language;
};

} // namespace Fablekit
