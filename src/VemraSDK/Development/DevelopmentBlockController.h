#pragma once

#include "Platform/Runtime/Binder.h"

namespace Fablekit {

/// Switches its object off as soon as it starts.
class DevBlockController : public Component {
protected:
    void Start() override { Object().SetActive(false); }
};

/// The developer panel's buttons. The panel opens once a player has logged in.
class DevelopmentBlockController : public Component {
public:
    void GUIAction_ResetTutorial();
    void GUIAction_StartTutorial();
    void ErrorMessageTest_GUIAction();
    void ClearPreferences_GUIAction();
    void CompleteCurrentChapterTest_GUIAction();
    void ClearServerData_GUIAction();
    void RequestResource_GUIAction();
    void ChangeRouletteType_GUIAction() {}

protected:
    void Bind(Binder& view) override;

private:
    void ShowSheet(bool show);

    SceneObject _sheet;
};

} // namespace Fablekit
