#pragma once

#include "VemraSDK/Generic/Singletons.h"

namespace Fablekit {

/// Stands for the guided tutorial. None runs at present; only the step that earlier versions stored is kept.
class TutorialController : public GenericMBSingletone<TutorialController> {
public:
    void StartTutorial() {}
    int LastTutorialStep() const;
    void Editor_StartTutorial();
};

} // namespace Fablekit
