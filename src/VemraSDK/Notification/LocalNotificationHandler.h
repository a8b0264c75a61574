#pragma once

#include "VemraSDK/Generic/Singletons.h"

namespace Fablekit {

/// Plans the reminders: one for the free daily reward, and a series about the book being read.
class LocalNotificationHandler : public DontDestroyOnLoadSingleton<LocalNotificationHandler> {
public:
    void Init();
    void CheckLastNotification();

    void RegisterFreeRewardNotification();
    /// Cancels every other reminder.
    void RegisterBookPushNotification(const std::string& bookId);
    void ClearLocalNotifications();

    void ScheduleLocalNotification(const std::string& title, const std::string& message, int days);
    void ScheduleLocalNotificationWithId(int id, const std::string& title, const std::string& message, int minutes);

private:
    void RegisterForPushNotifications();

    std::string _bookId;
};

} // namespace Fablekit
