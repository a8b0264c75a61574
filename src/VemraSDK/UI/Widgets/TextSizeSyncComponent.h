#pragma once

#include "Platform/Runtime/Component.h"
#include "Platform/Ui/Widgets.h"

namespace Fablekit {

/// Gives several texts the font size at which one of them fits its box.
class TextSizeSyncComponent : public Component {
public:
    void UpdateTextFontSize();

protected:
    void Bind(Binder& view) override;

private:
    Routine SyncFontSize();

    Text _targetText;
    std::vector<Text> _currentTexts;
};

} // namespace Fablekit
