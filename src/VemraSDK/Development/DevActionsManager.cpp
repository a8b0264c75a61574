/*
 * Both requests act only in their callbacks and only on success: clearing then quits the app, and
 * the resource request then has the player manager check the currency. The callbacks capture
 * nothing, so they do not depend on this object.
 */
#include "VemraSDK/Development/DevActionsManager.h"

#include "Platform/Runtime/Application.h"
#include "VemraSDK/Network/DataProvider/GameServerDataProvider.h"
#include "VemraSDK/Player/PlayerManager.h"

namespace Fablekit {

void DevActionsManager::ClearServerData() {
    GameServerDataProvider::Instance()->ClearServerData([](ClientResult result) {
        if (result == ClientResult::Success)
            Application::Quit();
    });
}

void DevActionsManager::RequestResource() {
    GameServerDataProvider::Instance()->RequestResources([](ClientResult result) {
        if (result == ClientResult::Success)
            PlayerManager::Instance()->CheckCurrency();
    });
}

} // namespace Fablekit
