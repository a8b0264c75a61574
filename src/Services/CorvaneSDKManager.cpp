/*
 * Brings up the cloud suite and the crash reporter, then trades the remote values with the game
 * server. `Initialize` fetches and activates them a first time; `UpdateUserInfo` fetches and
 * activates again and goes on to `Exchange`, which sends the active values and stores the server's
 * answer for `CorvaneSDKWrapper` to read. The steps are chained through callbacks, so one starts
 * only when the one before it has reported back.
 */
#include "Services/CorvaneSDKManager.h"

#include "Core/Helpers/DeviceHandler.h"
#include "Core/Tools/VemraLogger.h"
#include "Platform/Base/Strings.h"
#include "Platform/Outside/OutsideServices.h"
#include "Platform/Runtime/Clock.h"
#include "VemraSDK/Initialization/GameManager.h"
#include "VemraSDK/Network/DataProvider/GameServerDataProvider.h"

namespace Fablekit {
namespace {

using Outside::CloudSuite;

// These go to the cloud suite alone. `CorvaneSDKWrapper` does not read them, so its lookups still
// throw until an exchange has stored a configuration.
Outside::Values Defaults() {
    using Keys = CorvaneSDKRemoteConfigKeys;
    return {{Keys::AB_STARTER_BOOK, Keys::NONE},
            {Keys::OFFERWALL, Keys::OFFERWALL_IRONSOURCE},
            {Keys::CHECK_TECH_REWARD, Keys::NONE},
            {Keys::TECH_REWARD_KEYS, "0"},
            {Keys::TECH_REWARD_CRYSTALS, "0"},
            {Keys::CHECK_USER_IDFA, Keys::NONE},
            {Keys::ROULETTE_TYPE, "0"},
            {Keys::AD_OPTIONS_ENABLED, 0},
            {Keys::AUDIO_MESSAGES_ENABLED, Keys::DEFAULT},
            {Keys::AD_REWARD_TYPE, Keys::DEFAULT}};
}

void LogFetchedValues() {
    std::string lines;
    for (const auto& [key, value] : CloudSuite().AllValues())
        lines += key + ": " + value + "\n";
    VemraLogger::Log("Corvane Remote Config:\n" + lines);
}

} // namespace

std::string CorvaneSDKManager::InstallationId() { return CloudSuite().InstallationId(); }

void CorvaneSDKManager::Initialize(Action onEnd) {
    VemraLogger::Log("[Fablekit] CorvaneSDKManager initialize");
    CloudSuite().CheckAndFixDependencies([onEnd] {
        Outside::CrashReporter().SetCollectionEnabled(true);
        Outside::CrashReporter().SetUserId(Strings::From(DeviceHandler::GetId()));
        CloudSuite().SetAnalyticsCollectionEnabled(true);
        // Set ahead of the fetch, so that they are in place by the time its callback lists the
        // values.
        CloudSuite().SetDefaults(Defaults());
        CloudSuite().FetchAndActivate([onEnd] {
            LogFetchedValues();
            Invoke(onEnd);
        });
    });
}

void CorvaneSDKManager::UpdateUserInfo(bool isNewUser, Action callback) {
    CloudSuite().SetUserId(Strings::From(DeviceHandler::GetId()));
    // Only a new user gets these, so a returning one does not have the install date overwritten
    // with today's.
    if (isNewUser) {
        CloudSuite().SetUserProperty("is_new_user", "1");
        CloudSuite().SetUserProperty("user_install_date", Strings::From(Clock::UtcNow().Ticks()));
    }
    const Action exchange = Guard([this, callback] { Exchange(callback); });
    CloudSuite().Fetch(TimeSpan(), [exchange] { CloudSuite().Activate(exchange); });
}

void CorvaneSDKManager::Exchange(const Action& callback) {
    LogFetchedValues();
    // The callback is captured by value, because the reply may come after `Exchange` has returned
    // and its reference parameter is gone.
    const auto onReply = [callback](ClientResult result, const JsonNode& reply) {
        // On any other result the stored configuration and the cohort stay as they were, and the
        // callback still runs.
        if (result == ClientResult::Success) {
            const JsonNode& config = reply["config"];
            CorvaneSDKWrapper::SetLocalConfig(LocalConfig(JsonTreeExtensions::AsDictionary(config["remote_config"])));
            GameManager::Instance()->ApplyABCohort(JsonTreeExtensions::AsDictionary(config["updated_cohort"]));
        }
        Invoke(callback);
    };
    GameServerDataProvider::Instance()->UpdateRemoteConfig(onReply, CloudSuite().AllValues());
}

} // namespace Fablekit
