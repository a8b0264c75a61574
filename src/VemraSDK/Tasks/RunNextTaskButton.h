#pragma once

#include "Platform/Runtime/Component.h"
#include "Platform/Ui/Widgets.h"

namespace Fablekit {

/// Makes a button go on to the story's next task, for as long as this component is enabled.
class RunNextTaskButton : public Component {
protected:
    void Bind(Binder& view) override;
    void OnEnable() override { _listening = true; }
    void OnDisable() override { _listening = false; }

private:
    Button _button;
    bool _listening = false;
};

} // namespace Fablekit
