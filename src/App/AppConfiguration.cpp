/*
 * Builds the app's configuration from the built-in JSON, an optional override file and the
 * addresses given on the command line. Load calls ReadFiles, which first merges the override file
 * into the parsed tree and only then turns the tree into typed fields, so built-in and replaced
 * values go through the same checks. The Read functions walk the tree through Setting, which
 * carries the path of a value along with it. A failed check throws an error that names this path,
 * and Load puts the source in front.
 */
#include "App/AppConfiguration.h"

#include "App/Launch.h"
#include "Platform/Base/JsonNode.h"
#include "Platform/Storage/Files.h"
#include "VemraSDK/Player/Entities/GirlRelationshipData.h"

namespace Fablekit {
namespace {

/// A value of the configuration that knows its own path, so that an error can name it.
class Setting {
public:
    explicit Setting(JsonNode json, std::string path = "") : _json(std::move(json)), _path(std::move(path)) {}

    // The path grows with each step down: "game" from the root, then "game.min_keys". The root's
    // own path is empty, so no dot is put before the first key.
    Setting operator[](const std::string& key) const {
        return Setting(_json[key], _path.empty() ? key : _path + "." + key);
    }

    /// Objects are merged key by key; any other value replaces the old one.
    void Override(const JsonNode& values) {
        Expect(values.IsObject(), "an object");
        for (const auto& [key, value] : values.Members()) {
            Setting member = (*this)[key];
            // Only settings that the built-in configuration has can be replaced, so a misspelt key
            // is an error and is not silently dropped.
            if (member._json.IsMissing())
                throw FormatError("there is no setting \"" + member._path + "\"");
            // The value already there decides, not the new one. Giving 5 for "game" goes one level
            // down and fails there with "game" must be an object, while a list is replaced whole.
            // The kind of a replaced leaf is checked later, when it is read.
            if (member._json.IsObject())
                member.Override(value);
            else
                _json.Set(key, value);
        }
    }

    std::string Text() const {
        Expect(_json.IsString(), "a text");
        return _json.Value();
    }

    int Integer() const {
        // 2.0 passes as 2, but 2.5 equals no int and is refused.
        Expect(_json.IsNumber() && _json.AsDouble() == _json.AsInt(), "a whole number");
        return _json.AsInt();
    }

    bool Flag() const {
        Expect(_json.IsBool(), "true or false");
        return _json.AsBool();
    }

    Sprite Picture() const {
        const auto sprite = BuiltInResources::Load<Sprite>(Text());
        Expect(static_cast<bool>(sprite), "a built-in picture");
        return sprite;
    }

    // The result has the type of the table's values. Text() fails first when the setting is no
    // text. By the time Fail is reached the loop has collected the whole table for the message,
    // and as Fail does not return, no value is needed after it.
    template <class Names> auto OneOf(const Names& names) const {
        std::vector<std::string> known;
        for (const auto& [value, name] : names) {
            if (name == Text())
                return value;
            known.emplace_back(name);
        }
        Fail("one of " + Strings::Join(known, ", "));
    }

    template <class Read> auto List(Read read) const {
        Expect(_json.IsArray(), "a list");
        std::vector<std::invoke_result_t<Read, Setting>> items;
        // The size is taken before the push, so it is the element's index: a bad id in the third
        // gift icon is reported as "game.girl_gift_icons[2].id". std::invoke lets `read` be a free
        // function or a member such as &Setting::Integer.
        for (const JsonNode& element : _json.Elements())
            items.push_back(std::invoke(read, Setting(element, Format("{0}[{1}]", _path, items.size()))));
        return items;
    }

private:
    void Expect(bool holds, const std::string& kind) const {
        if (!holds)
            Fail(kind);
    }

    [[noreturn]] void Fail(const std::string& kind) const {
        // The root has no path and is called "it": an override file that holds a list gives "it
        // must be an object".
        throw FormatError((_path.empty() ? "it" : "\"" + _path + "\"") + " must be " + kind);
    }

    JsonNode _json;
    std::string _path;
};

constexpr auto PlatformNames = std::to_array<EnumName<RuntimePlatform>>({{RuntimePlatform::Android, "android"},
                                                                         {RuntimePlatform::IPhone, "ios"},
                                                                         {RuntimePlatform::Mac, "mac"},
                                                                         {RuntimePlatform::WebGL, "webgl"}});

ProgressSliderReward ReadRewardIcon(const Setting& entry) {
    // The braces fill the fields by position, so the order must follow the struct's. The empty
    // GirlUpgradeRewardType only picks the name table by its type.
    return {entry["reward_type"].OneOf(NameTable(GirlUpgradeRewardType{})), entry["icon"].Picture()};
}

ProgressSliderPadding ReadPadding(const Setting& entry) {
    return {entry["items_count"].Integer(), entry["padding"].Integer()};
}

IconItem ReadGiftIcon(const Setting& entry) { return {entry["id"].Text(), entry["icon"].Picture()}; }

QuantoService::Credential ReadCredential(const Setting& entry) {
    return {entry["platform"].OneOf(PlatformNames), entry["key"].Text(), entry["secret"].Text()};
}

GameConfiguration ReadGame(const Setting& game) {
    // Designated initialisers must keep the order in which the struct declares its fields. They
    // are also evaluated in that order, so of several bad settings the first one here is reported.
    return {
        .TestServerUrl = game["test_server_url"].Text(),
        .LiveServerUrl = game["live_server_url"].Text(),
        .MinKeys = game["min_keys"].Integer(),
        .ReturnFromPause = game["return_from_pause"].Integer(),
        .FreeDailyGems = game["free_daily_gems"].Integer(),
        .DaysCountForRateLater = game["days_count_for_rate_later"].Integer(),
        .TrackingReward = game["tracking_reward"].Integer(),
        .HelpUrl = game["help_url"].Text(),
        .PrivacyUrl = game["privacy_url"].Text(),
        .TermsOfServiceUrl = game["terms_of_service_url"].Text(),
        .GooglePlayUrl = game["google_play_url"].Text(),
        .TaskMinRewardCount = game["task_min_reward_count"].Integer(),
        .TaskMaxRewardCount = game["task_max_reward_count"].Integer(),
        .LiveCdnBundlesUrl = game["live_cdn_bundles_url"].Text(),
        .TestCdnBundlesUrl = game["test_cdn_bundles_url"].Text(),
        .BundleUrlVersion = game["bundle_url_version"].Text(),
        .AndroidDefaultBookId = game["android_default_book_id"].Text(),
        .IosDefaultBookId = game["ios_default_book_id"].Text(),
        .EnabledKeys = game["enabled_keys"].Flag(),
        .LocalPushNotificationTime = game["local_push_notification_time"].List(&Setting::Integer),
        .IsInterruptAvailable = game["is_interrupt_available"].Flag(),
        .IsNewLibraryView = game["is_new_library_view"].Flag(),
        .SlotResultLogCount = game["slot_result_log_count"].Integer(),
        .GirlRewardIcons = game["girl_reward_icons"].List(ReadRewardIcon),
        .GirlProgressSliderPadding = game["girl_progress_slider_padding"].List(ReadPadding),
        .GirlGiftIcons = game["girl_gift_icons"].List(ReadGiftIcon),
    };
}

LibraryConfiguration ReadLibrary(const Setting& library) {
    return {
        .TopBooksCount = library["top_books_count"].Integer(),
        .MediumBooksCount = library["medium_books_count"].Integer(),
        .MediumBooksPriority = library["medium_books_priority"].Integer(),
        .AllBooksPriority = library["all_books_priority"].Integer(),
        .StartedBooksMaxCount = library["started_books_max_count"].Integer(),
        .StartedBooksForEmptyCell = library["started_books_for_empty_cell"].Integer(),
    };
}

SDKConfiguration ReadSdk(const Setting& sdk) {
    return {
        .GoogleWebClientId = sdk["google_web_client_id"].Text(),
        .GoogleWebClientIdiOS = sdk["google_web_client_id_ios"].Text(),
        .IronSourceAndroidAppKey = sdk["iron_source_android_app_key"].Text(),
        .IronSourceIosAppKey = sdk["iron_source_ios_app_key"].Text(),
        .AppleSKU = sdk["apple_sku"].Text(),
        .TapjoyAndroidKey = sdk["tapjoy_android_key"].Text(),
        .TapjoyIosKey = sdk["tapjoy_ios_key"].Text(),
    };
}

AppConfiguration ReadFiles(const std::string& overridesPath) {
    Setting root(JsonNode::Parse(BuiltInResources::Load<TextAsset>("configuration").Text()));
    if (!overridesPath.empty()) {
        if (!Files::FileExists(overridesPath))
            throw FormatError("there is no such file");
        // The merge has to come before the first read below, or a field could be filled with a
        // value that the file replaces.
        root.Override(JsonNode::Parse(Files::DecodeText(Files::Read(overridesPath))));
    }

    AppConfiguration configuration;
    configuration.Platform = root["platform"].OneOf(PlatformNames);
    configuration.Assets.Game = ReadGame(root["game"]);
    configuration.Assets.Library = ReadLibrary(root["library"]);
    configuration.Assets.SDK = ReadSdk(root["sdk"]);
    configuration.CipherSalt = root["cipher"]["salt"].Text();
    configuration.CipherIv = root["cipher"]["iv"].Text();
    configuration.IsAnalyticsLogEnabled = root["analytics"]["log_enabled"].Flag();
    configuration.AnalyticsCredentials = root["analytics"]["credentials"].List(ReadCredential);
    return configuration;
}

void OverrideUrl(std::string& url, const std::string& option) {
    // Cuts trailing slashes: in "host/api//" the last other character is at 7, so 8 characters
    // stay. With slashes alone the search gives npos, and npos + 1 wraps to 0, which leaves an
    // empty text. An empty option keeps the configured address.
    if (!option.empty())
        url = option.substr(0, option.find_last_not_of('/') + 1);
}

} // namespace

AppConfiguration AppConfiguration::Load(const LaunchOptions& options) {
    try {
        AppConfiguration configuration = ReadFiles(options.ConfigFile);
        // The command line comes last and so wins over the file. It changes the live addresses
        // only; the test ones stay as configured.
        OverrideUrl(configuration.Assets.Game.LiveServerUrl, options.ServerUrl);
        OverrideUrl(configuration.Assets.Game.LiveCdnBundlesUrl, options.ContentUrl);
        return configuration;
    } catch (const std::exception& error) {
        const std::string source =
            options.ConfigFile.empty() ? "the built-in configuration" : "the configuration " + options.ConfigFile;
        // Errors of parsing and of file access are caught as well, so they too leave as a
        // FormatError with a source, such as "the configuration my.json: there is no such file".
        throw FormatError(source + ": " + error.what());
    }
}

} // namespace Fablekit
