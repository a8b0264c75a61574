#pragma once

#include "Platform/Runtime/Component.h"
#include "Platform/Runtime/Template.h"
#include "Platform/Ui/Widgets.h"

namespace Fablekit {

/// The wardrobe's page dots, one for each browsed item, and the arrows that go with them.
class WardrobeTogglesController : public Component {
public:
    void Init(int count, int currentActiveIndex);
    void ActivateToggleById(int id);

protected:
    void Bind(Binder& view) override;

private:
    Template _toggleTemplate;
    SceneObject _togglesParent;
    std::vector<Toggle> _toggles;
    SceneObject _arrowsLeftRightFull;
    SceneObject _arrowsLeftRightParted;
};

} // namespace Fablekit
