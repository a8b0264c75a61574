/*
 * Registers the components of the start-up, the loading screens and the basic messages. They have
 * to be known before StartApp loads the "Startup" scene. GUIController and
 * DownloadProgressController serve long after that: BookManager uses both each time it loads a
 * chapter's bundles.
 */
#include "App/Components/Components.h"
#include "Services/CorvaneSDKManager.h"
#include "VemraSDK/Generic/CoroutineRunner.h"
#include "VemraSDK/Initialization/BootstrapInstaller.h"
#include "VemraSDK/Initialization/GameBootstrap.h"
#include "VemraSDK/Initialization/GameManager.h"
#include "VemraSDK/Initialization/LoadingController.h"
#include "VemraSDK/Windows/BookPreloader.h"
#include "VemraSDK/Windows/DownloadProgressController.h"
#include "VemraSDK/Windows/GUIController.h"
#include "VemraSDK/Windows/MessagesWindow.h"
#include "VemraSDK/Windows/PreloaderWindow.h"
#include "VemraSDK/Windows/UserConsentMessage.h"
#include "VemraSDK/Windows/WebRequestLoader.h"
#include "Zorvik/ZorvikHandler.h"

namespace Fablekit {

void RegisterStartupComponents() {
    ComponentTypes::Register<BootstrapInstaller, CoroutineRunner, GameBootstrap, ZorvikHandler>();
    ComponentTypes::Register<CorvaneSDKManager, GameManager, GUIController, LoadingController>();
    ComponentTypes::Register<BookPreloader, DownloadProgressController, PreloaderWindow, WebRequestLoader>();
    ComponentTypes::Register<MessagesWindow, SimpleMessage, UserConsentMessage>();
}

} // namespace Fablekit
