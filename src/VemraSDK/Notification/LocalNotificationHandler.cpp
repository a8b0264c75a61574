/*
 * Schedules the device's local reminders through `Outside::Notifications()`. `Init` registers the
 * channel that every reminder here names, then reports a launch from a notification to analytics.
 * The free reward has a fixed id and can be replaced alone, while the book series carries no ids
 * and is cleared by cancelling everything. Registering the book series therefore has to come
 * before registering the free reward, or it wipes that reminder out.
 */
#include "VemraSDK/Notification/LocalNotificationHandler.h"

#include "Core/Helpers/ListHelper.h"
#include "Platform/Outside/OutsideServices.h"
#include "Platform/Runtime/Clock.h"
#include "VemraSDK/BookAnalytics/AnalyticsHelper.h"
#include "VemraSDK/Initialization/GameManager.h"
#include "VemraSDK/Localization/LibraryUILocalization.h"

namespace Fablekit {
namespace {

constexpr const char* ChannelId = "default_channel_id";
constexpr int HighImportance = 4;
constexpr int FreeRewardId = 101;
// In minutes from the moment of registering: 1450 is 24 hours and 10 minutes.
constexpr int FreeRewardMinutes = 1450;

void Schedule(const std::string& title, const std::string& message, TimeSpan wait, std::optional<int> id = {}) {
    Outside::Notifications().Schedule({title, message, "small_icon", "large_icon", Clock::Now() + wait}, ChannelId, id);
}

} // namespace

void LocalNotificationHandler::Init() {
    Outside::Notifications().RegisterChannel({ChannelId, "Default Channel", "Generic notifications", HighImportance});
    CheckLastNotification();
}

void LocalNotificationHandler::CheckLastNotification() {
    if (Outside::Notifications().LastOpened())
        AnalyticsHelper::NotificationOpened();
}

void LocalNotificationHandler::RegisterFreeRewardNotification() {
    // Cancelled before the texts are looked up, so a missing translation leaves no reminder rather
    // than an old one.
    Outside::Notifications().Cancel(FreeRewardId);
    const std::string text = UiText("notification_free_reward");
    const std::string title = UiText("notification_title_free_reward");
    if (!text.empty() && !title.empty())
        ScheduleLocalNotificationWithId(FreeRewardId, title, text, FreeRewardMinutes);
}

void LocalNotificationHandler::RegisterBookPushNotification(const std::string& bookId) {
    _bookId = bookId;
    RegisterForPushNotifications();
}

void LocalNotificationHandler::ClearLocalNotifications() { Outside::Notifications().CancelAll(); }

void LocalNotificationHandler::ScheduleLocalNotification(const std::string& title, const std::string& message,
                                                         int days) {
    Schedule(title, message, TimeSpan::FromDays(days));
}

void LocalNotificationHandler::ScheduleLocalNotificationWithId(int id, const std::string& title,
                                                               const std::string& message, int minutes) {
    Schedule(title, message, TimeSpan::FromMinutes(minutes), id);
}

void LocalNotificationHandler::RegisterForPushNotifications() {
    ClearLocalNotifications();
    // With no book chosen, a random available one is taken and kept in `_bookId` for later calls.
    // If none is available, the id stays empty.
    if (_bookId.empty()) {
        std::vector<std::string> books = GameManager::Instance()->GetAvailableBooks();
        ListHelper::Shuffle(books);
        _bookId = books.empty() ? "" : books.front();
    }
    int index = 0;
    for (const int days : GameManager::Instance()->GameConfiguration.LocalPushNotificationTime) {
        // Text and title share an index, which moves on only after the title. For book "b1" and
        // days {1, 3}, "notification_b1_0" is due in 1 day and "notification_b1_1" in 3. The first
        // missing text ends the series, but those already scheduled stay.
        const std::string text = UiText(Format("notification_{0}_{1}", _bookId, index));
        const std::string title = UiText(Format("notification_title_{0}_{1}", _bookId, index++));
        if (text.empty() || title.empty())
            return;
        ScheduleLocalNotification(title, text, days);
    }
}

} // namespace Fablekit
