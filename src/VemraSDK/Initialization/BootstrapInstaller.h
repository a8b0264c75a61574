#pragma once

#include "Platform/Runtime/Component.h"
#include "VemraSDK/States/BootWindows.h"

namespace Fablekit {

class CoroutineRunner;

/// Binds what both scenes share: the configuration, the routine runner, the boot machine, the start-up windows and
/// the content loaders.
class BootstrapInstaller : public Component {
protected:
    void Bind(Binder& view) override;
    void InstallBindings(Container& container) override;

private:
    void BindStateMachine(Container& container);

    Ref<CoroutineRunner> _coroutineRunner;
    BootWindows _windows;
};

} // namespace Fablekit
