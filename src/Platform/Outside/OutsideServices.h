#pragma once

#include "Platform/Base/DateTime.h"
#include "Platform/Base/Event.h"
#include "Platform/Base/OrderedMap.h"

#include <exception>
#include <optional>
#include <string>
#include <variant>

/// The services of other parties that the app talks to, each behind the narrowest interface that serves it.
namespace Fablekit::Outside {

using Value = std::variant<std::string, int>;
using Values = OrderedMap<Value>;

class ICrashReporter {
public:
    virtual ~ICrashReporter() = default;
    virtual void SetCollectionEnabled(bool enabled) = 0;
    virtual void SetUserId(const std::string& id) = 0;
    virtual void Log(const std::string& line) = 0;
    /// Reports a failure that the app has survived.
    virtual void LogException(const std::exception& error) = 0;
};

/// The cloud suite's set-up, remote configuration and user properties. Callbacks run on a later frame, whatever
/// the outcome.
class ICloudSuite {
public:
    virtual ~ICloudSuite() = default;
    virtual void CheckAndFixDependencies(Action onEnd) = 0;
    virtual std::string InstallationId() const = 0;

    virtual void SetDefaults(const Values& defaults) = 0;
    virtual void Fetch(TimeSpan cacheExpiration, Action onEnd) = 0;
    virtual void Activate(Action onEnd) = 0;
    virtual void FetchAndActivate(Action onEnd) = 0;
    virtual OrderedMap<std::string> AllValues() const = 0;

    virtual void SetAnalyticsCollectionEnabled(bool enabled) = 0;
    virtual void SetUserId(const std::string& id) = 0;
    virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
};

class IAnalytics {
public:
    virtual ~IAnalytics() = default;
    virtual void Initialize(const std::string& key, const std::string& secret) = 0;
    virtual void SetLogEnabled(bool enabled) = 0;
    virtual void SetTrackingAvailable(bool available) = 0;
    virtual void SetUserId(const std::string& id) = 0;
    virtual void SetUserData(const std::string& name, const std::string& value) = 0;
    virtual void CustomEvent(const std::string& name, const Values& parameters) = 0;
    virtual void LevelUp(int level, const Values& resources) = 0;
    virtual void InAppPurchase(const std::string& id, const std::string& type, int amount, int price,
                               const std::string& currency) = 0;
};

class IDistributionPlatform {
public:
    virtual ~IDistributionPlatform() = default;
    virtual void Initialize() = 0;
    /// Absent until the platform has logged the player in.
    virtual std::optional<std::string> LoggedInUserId() const = 0;
};

struct NotificationChannel {
    std::string Id;
    std::string Name;
    std::string Description;
    int Importance = 0;
    bool CanBypassDoNotDisturb = false;
    bool ShowsBadge = false;
    bool Lights = false;
    bool Vibration = false;
    int LockScreenVisibility = 0;
};

struct Notification {
    std::string Title;
    std::string Text;
    std::string SmallIcon;
    std::string LargeIcon;
    /// Local time.
    DateTime FireTime;
};

class INotifications {
public:
    virtual ~INotifications() = default;
    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    /// Without an id the service chooses one.
    virtual void Schedule(const Notification& notification, const std::string& channelId,
                          std::optional<int> id = {}) = 0;
    virtual void Cancel(int id) = 0;
    virtual void CancelAll() = 0;
    /// The notification through which the app was opened, if any.
    virtual std::optional<Notification> LastOpened() const = 0;
};

class IDevice {
public:
    virtual ~IDevice() = default;
    virtual std::string DeviceId() const = 0;
    virtual std::string AdvertisingId() const = 0;
    /// The store that installed the app.
    virtual std::string InstallerName() const = 0;
    /// The device's own statistics and performance reports.
    virtual void SetBuiltInAnalyticsEnabled(bool enabled) = 0;
    virtual void SetPerformanceReportingEnabled(bool enabled) = 0;
};

ICrashReporter& CrashReporter();
ICloudSuite& CloudSuite();
IAnalytics& Analytics();
IDistributionPlatform& DistributionPlatform();
INotifications& Notifications();
IDevice& Device();

} // namespace Fablekit::Outside
