/*
 * Checks which source wins when a configuration is loaded, and what its errors say. Load writes
 * the given JSON to the file named in the options and then loads through those same options, so a
 * test changes them before calling it.
 */
#include "App/AppConfiguration.h"

#include "App/Launch.h"
#include "Platform/Storage/Files.h"
#include "Support/RuntimeTest.h"

namespace Fablekit {
namespace {

using namespace testing;

class AppConfigurationTest : public RuntimeTest {
protected:
    AppConfiguration Load(const std::string& json) {
        Files::Write(options.ConfigFile, json);
        return AppConfiguration::Load(options);
    }

    LaunchOptions options{.ConfigFile = temp / "mine.json"};
};

TEST_F(AppConfigurationTest, OptionsOverrideTheFileWhichOverridesTheBuiltInValues) {
    // Given here and in the file, so the option must win. Its trailing slash is expected to be
    // gone.
    options.ServerUrl = "http://option/";
    const AppConfiguration configuration = Load(R"({"game": {"live_server_url": "http://file",
        "live_cdn_bundles_url": "http://cdn", "local_push_notification_time": [2]}})");
    EXPECT_EQ(configuration.Assets.Game.LiveServerUrl, "http://option");
    EXPECT_EQ(configuration.Assets.Game.CdnBundlesUrl(), "http://cdn");
    EXPECT_THAT(configuration.Assets.Game.LocalPushNotificationTime, ElementsAre(2));
    // Set in neither place, so this is the built-in value.
    EXPECT_TRUE(configuration.Assets.Game.EnabledKeys);
}

TEST_F(AppConfigurationTest, AnErrorNamesTheFileAndTheSetting) {
    // Has to come first: no file is written yet, so this is the error of a missing one. The loop
    // below creates it.
    EXPECT_THAT([&] { AppConfiguration::Load(options); }, ThrowsMessage<FormatError>(HasSubstr("mine.json")));
    // Each case pairs a file's text with a part of the expected message, which gives the full path
    // to the setting, down to the index in a list.
    const std::pair<const char*, const char*> cases[] = {
        {"{", "mine.json"},
        {"[]", "it must be an object"},
        {R"({"game": {"live_url": ""}})", R"(no setting "game.live_url")"},
        {R"({"game": {"return_from_pause": 1.5}})", R"("game.return_from_pause" must be a whole number)"},
        {R"({"game": {"girl_gift_icons": [{"id": "a", "icon": "none"}]}})", R"("game.girl_gift_icons[0].icon")"},
        {R"({"platform": "toaster"})", "must be one of android, ios"},
    };
    for (const auto& [json, problem] : cases)
        EXPECT_THAT([&] { Load(json); }, ThrowsMessage<FormatError>(HasSubstr(problem)));
}

} // namespace

} // namespace Fablekit
