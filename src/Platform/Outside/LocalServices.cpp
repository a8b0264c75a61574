// The outside services as they run without their providers: each keeps a record of what it was told.

#include "Platform/Base/Crypto.h"
#include "Platform/Base/Log.h"
#include "Platform/Base/Strings.h"
#include "Platform/Base/TypeName.h"
#include "Platform/Outside/OutsideServices.h"
#include "Platform/Outside/RecordFile.h"
#include "Platform/Runtime/Application.h"
#include "Platform/Runtime/Routine.h"
#include "Platform/Storage/Files.h"

#include <map>

namespace Fablekit::Outside {
namespace {

// Each value becomes a JSON node of the type it holds in the variant, so a number is not turned
// into text.
JsonNode ToJson(const Values& values) {
    JsonObject object;
    for (const auto& [name, value] : values)
        object.Set(name, std::visit([](const auto& held) { return JsonNode(held); }, value));
    return object;
}

JsonNode One(const std::string& name, const JsonNode& value) { return JsonObject({{name, value}}); }

/// An id that is made once and kept in a file of its own, where wiping the preferences does not reach it. When the
/// device's storage fails, the id holds for this run only.
std::string KeptId(const std::string& fileName) {
    // Ids that the storage failed to keep, by file name. A later call in the same run gets the
    // same id from here and does not try the file again.
    static std::map<std::string, std::string> unkept;
    if (const auto found = unkept.find(fileName); found != unkept.end())
        return found->second;
    const std::string path = Files::Combine(Application::DataFolder(), fileName);
    // Declared outside the `try`, so that an id read or made before a failure is still there after
    // it.
    std::string id;
    try {
        if (Files::FileExists(path))
            id = Strings::Trim(Files::Read(path));
        // A missing file and a blank one both lead to a new id. It is assigned before `Write`
        // runs, so it survives a write that throws.
        if (id.empty())
            Files::Write(path, id = Crypto::RandomHex(8));
        return id;
    } catch (const std::exception& error) {
        Log::Error(Format("The device's storage failed to keep the {0}: {1}", fileName, error.what()));
    }
    // After a failed write this keeps the id already made; after a failed read there is none yet,
    // and one is made here.
    return unkept[fileName] = id.empty() ? Crypto::RandomHex(8) : id;
}

// Turns each call into an entry of the "crashes" record. Turning collection off is itself only
// recorded: the calls after it are still written down.
class LocalCrashReporter final : public ICrashReporter {
public:
    void SetCollectionEnabled(bool enabled) override { _records.Add("collection", One("enabled", enabled)); }
    void SetUserId(const std::string& id) override { _records.Add("user_id", One("id", id)); }
    void Log(const std::string& line) override { _records.Add("log", One("message", line)); }
    void LogException(const std::exception& error) override {
        // `typeid` on a reference to a polymorphic class gives the actual type, so the entry names
        // the class that was thrown and not `std::exception`.
        _records.Add("exception", JsonObject({{"type", TypeName(typeid(error))}, {"message", error.what()}}));
    }

private:
    RecordFile _records{"crashes"};
};

/// Has nowhere to fetch from, so its values are the defaults.
class LocalCloudSuite final : public ICloudSuite {
public:
    std::string InstallationId() const override { return KeptId("installation_id"); }
    void CheckAndFixDependencies(Action onEnd) override { Answer("check_dependencies", onEnd); }
    // Replaces the earlier defaults as a whole: a key that the new ones lack is gone from
    // `AllValues`.
    void SetDefaults(const Values& defaults) override { _values = ToJson(defaults); }
    // The time span is ignored, since nothing is fetched that could grow old. Like the other calls
    // that take an `onEnd`, this one changes no values.
    void Fetch(TimeSpan, Action onEnd) override { Answer("fetch", onEnd); }
    void Activate(Action onEnd) override { Answer("activate", onEnd); }
    void FetchAndActivate(Action onEnd) override { Answer("fetch_and_activate", onEnd); }

    OrderedMap<std::string> AllValues() const override {
        OrderedMap<std::string> texts;
        // The defaults keep their JSON types in `_values` and become texts only here, where the
        // interface asks for them.
        for (const auto& [key, value] : _values.Members())
            texts.Set(key, value.Value());
        return texts;
    }

    void SetAnalyticsCollectionEnabled(bool enabled) override { _records.Add("collection", One("enabled", enabled)); }
    void SetUserId(const std::string& id) override { _records.Add("user_id", One("id", id)); }
    void SetUserProperty(const std::string& name, const std::string& value) override {
        _records.Add("user_property", JsonObject({{"name", name}, {"value", value}}));
    }

private:
    // The common end of the calls that would reach a server: the call is recorded by name first,
    // and then `onEnd` is handed to a routine with a delay of 0 and not called directly.
    void Answer(const std::string& call, const Action& onEnd) {
        _records.Add(call);
        Routines::Start(After(0, onEnd));
    }

    RecordFile _records{"cloud"};
    JsonNode _values;
};

// Writes each call to the "analytics" record under a short name for its kind. Whether logging or
// tracking is on does not affect what is recorded.
class LocalAnalytics final : public IAnalytics {
public:
    // Only the fact of the call is recorded; the two arguments are left out.
    void Initialize(const std::string&, const std::string&) override { _records.Add("initialize"); }
    void SetLogEnabled(bool enabled) override { _records.Add("log", One("enabled", enabled)); }
    void SetTrackingAvailable(bool available) override { _records.Add("tracking", One("enabled", available)); }
    void SetUserId(const std::string& id) override { _records.Add("user_id", One("id", id)); }
    void SetUserData(const std::string& name, const std::string& value) override {
        _records.Add("user_data", JsonObject({{"name", name}, {"value", value}}));
    }
    void CustomEvent(const std::string& name, const Values& parameters) override {
        // The parameters get an object of their own, so one that is called "name" cannot replace
        // the name of the event.
        _records.Add("event", JsonObject({{"name", name}, {"parameters", ToJson(parameters)}}));
    }
    void LevelUp(int level, const Values& resources) override {
        _records.Add("level_up", JsonObject({{"level", level}, {"resources", ToJson(resources)}}));
    }
    void InAppPurchase(const std::string& id, const std::string& type, int amount, int price,
                       const std::string& currency) override {
        _records.Add(
            "purchase",
            JsonObject({{"id", id}, {"type", type}, {"amount", amount}, {"price", price}, {"currency", currency}}));
    }

private:
    RecordFile _records{"analytics"};
};

class LocalDistributionPlatform final : public IDistributionPlatform {
public:
    void Initialize() override {
        // An id given in the settings wins and is not written to the file, so an id kept from
        // earlier runs comes back once the setting is empty again.
        const std::string& given = Application::Settings().UserId;
        _userId = given.empty() ? KeptId("platform_user_id") : given;
    }
    // Holds nothing until `Initialize` has run, and an id from then on.
    std::optional<std::string> LoggedInUserId() const override { return _userId; }

private:
    std::optional<std::string> _userId;
};

// Notes what would be shown and when, but shows nothing itself. That is why `LastOpened` has no
// notification to return.
class LocalNotifications final : public INotifications {
public:
    void RegisterChannel(const NotificationChannel& channel) override {
        _records.Add("channel", JsonObject({{"id", channel.Id},
                                            {"name", channel.Name},
                                            {"description", channel.Description},
                                            {"importance", channel.Importance}}));
    }
    void Schedule(const Notification& notification, const std::string& channelId, std::optional<int> id) override {
        // A notification without an id gets a null there, so that each "schedule" entry has the
        // same members.
        _records.Add("schedule", JsonObject({{"id", id ? JsonNode(*id) : nullptr},
                                             {"channel", channelId},
                                             {"title", notification.Title},
                                             {"text", notification.Text},
                                             {"small_icon", notification.SmallIcon},
                                             {"large_icon", notification.LargeIcon},
                                             {"fire_time", notification.FireTime.ToSortableString()}}));
    }
    void Cancel(int id) override { _records.Add("cancel", One("id", id)); }
    void CancelAll() override { _records.Add("cancel_all"); }
    std::optional<Notification> LastOpened() const override { return std::nullopt; }

private:
    RecordFile _records{"notifications"};
};

class LocalDevice final : public IDevice {
public:
    // Each id is kept under a file name of its own, so the device's and the advertising one are
    // made separately, and losing one file leaves the other id as it was.
    std::string DeviceId() const override { return KeptId("device_id"); }
    std::string AdvertisingId() const override { return KeptId("advertising_id"); }
    std::string InstallerName() const override { return "local"; }
    void SetBuiltInAnalyticsEnabled(bool enabled) override { _records.Add("analytics", One("enabled", enabled)); }
    void SetPerformanceReportingEnabled(bool enabled) override {
        _records.Add("performance_reporting", One("enabled", enabled));
    }

private:
    RecordFile _records{"device"};
};

// Each service type gets its own static object, made the first time it is asked for and kept until
// the program ends. State such as the user id or the defaults is therefore shared by all callers.
template <class Service> Service& The() {
    static Service service;
    return service;
}

} // namespace

// Callers see only the interfaces. Which class stands behind each one is decided in these
// functions, so a service can be exchanged here without touching its callers.
ICrashReporter& CrashReporter() { return The<LocalCrashReporter>(); }
ICloudSuite& CloudSuite() { return The<LocalCloudSuite>(); }
IAnalytics& Analytics() { return The<LocalAnalytics>(); }
IDistributionPlatform& DistributionPlatform() { return The<LocalDistributionPlatform>(); }
INotifications& Notifications() { return The<LocalNotifications>(); }
IDevice& Device() { return The<LocalDevice>(); }

} // namespace Fablekit::Outside
