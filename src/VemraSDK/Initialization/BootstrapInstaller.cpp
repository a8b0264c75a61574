/*
 * Fills the container for the start-up scene and keeps the three start-up windows alive when that
 * scene is left. Bind supplies the window and runner references that InstallBindings dereferences,
 * so it has to run first. The bindings are made in dependency order, since BindStateMachine
 * resolves two of them while it builds the boot states.
 */
#include "VemraSDK/Initialization/BootstrapInstaller.h"

#include "Platform/Runtime/Container.h"
#include "VemraSDK/Configuration/ConfigurationAssets.h"
#include "VemraSDK/DataLoading/ObjectLoader.h"
#include "VemraSDK/DataLoading/SpriteAtlasProvider.h"
#include "VemraSDK/States/BootstrapState.h"
#include "VemraSDK/States/GameStateMachine.h"
#include "VemraSDK/States/LoadConfigState.h"
#include "VemraSDK/States/LoadLocalizationState.h"
#include "VemraSDK/States/LoadMainSceneState.h"
#include "VemraSDK/Windows/DownloadProgressController.h"
#include "VemraSDK/Windows/MessagesWindow.h"
#include "VemraSDK/Windows/PreloaderWindow.h"

namespace Fablekit {

void BootstrapInstaller::Bind(Binder& view) {
    view.Field("coroutineRunner", _coroutineRunner);
    view.Field("mainPreloader", _windows.MainPreloader);
    view.Field("messagesWindow", _windows.Messages);
    view.Field("downloadProgressController", _windows.DownloadProgress);
}

void BootstrapInstaller::InstallBindings(Container& container) {
    _windows.MainPreloader->Object().KeepAcrossScenes();
    _windows.Messages->Object().KeepAcrossScenes();
    _windows.DownloadProgress->Object().KeepAcrossScenes();

    container.Bind(std::make_shared<SDKConfiguration>(ConfigurationAssets::Current().SDK));
    container.Bind<ICoroutineRunner>(_coroutineRunner.Lock());
    container.Bind(std::make_shared<SceneLoader>(_coroutineRunner.Lock()));
    // Building the states resolves SDKConfiguration and SceneLoader on the spot, so both must be
    // bound above this call.
    BindStateMachine(container);
    container.Bind(_windows.MainPreloader.Lock());
    container.Bind(_windows.Messages.Lock());
    container.Bind(std::make_shared<GameConfiguration>(ConfigurationAssets::Current().Game));

    container.Bind(std::make_shared<SpriteAtlasProvider>());
    BundlesManager::CreateInstance();
    // Takes the manager instance right here, so the manager has to be created first.
    ObjectLoader::Construct(BundlesManager::Instance());
}

void BootstrapInstaller::BindStateMachine(Container& container) {
    // Machine and states need each other: the machine is built on a still empty factory, each
    // state takes a reference to that machine, and Fill closes the circle. Enter a state only
    // after Fill has run.
    const auto factory = std::make_shared<GameStateFactory>();
    const auto machine = std::make_shared<GameStateMachine>(factory);
    factory->Fill({
        {typeid(BootstrapState), std::make_shared<BootstrapState>(*machine, *container.Resolve<SDKConfiguration>())},
        {typeid(LoadConfigState), std::make_shared<LoadConfigState>(*machine, _windows, container)},
        {typeid(LoadLocalizationState), std::make_shared<LoadLocalizationState>(*machine, _windows)},
        {typeid(LoadMainSceneState),
         std::make_shared<LoadMainSceneState>(*machine, container.Resolve<SceneLoader>(), _coroutineRunner.Lock())},
    });
    container.Bind(machine);
}

} // namespace Fablekit
