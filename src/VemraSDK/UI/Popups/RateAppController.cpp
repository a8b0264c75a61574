/*
 * Decides whether the rating request may appear and records the reader's answer. One preference
 * holds the whole state: nothing yet, the disabled mark, or the time in seconds of the last
 * postponement. Start reads it into the two fields, CanShow tests them, and each button updates
 * both the fields and the preference. Until Start has run, the request counts as disabled.
 */
#include "VemraSDK/UI/Popups/RateAppController.h"

#include "Core/Helpers/DateTimeHelper.h"
#include "Core/Tools/VemraLogger.h"
#include "Platform/Base/Strings.h"
#include "Platform/Runtime/Application.h"
#include "Platform/Runtime/Binder.h"
#include "Platform/Runtime/Clock.h"
#include "Platform/Storage/Preferences.h"
#include "VemraSDK/BookAnalytics/AnalyticsHelper.h"
#include "VemraSDK/Initialization/GameManager.h"

namespace Fablekit {

void RateAppController::Bind(Binder& view) {
    AnimatedViewBehaviour::Bind(view);
    view.Action("RateNowClick_GUIAction", [this] { RateNowClick_GUIAction(); });
    view.Action("RateLaterClick_GUIAction", [this] { RateLaterClick_GUIAction(); });
    view.Action("CloseClick_GUIAction", [this] { CloseClick_GUIAction(); });
}

void RateAppController::Start() {
    const std::string stored = Preferences::GetString(RATE_LATER_KEY);
    // An empty value means no answer so far: the request stays enabled and _lastShown stays 0. A
    // value that cannot be parsed is logged and has the same effect.
    _isEnabled = stored != DISABLED_KEY;
    if (!_isEnabled || stored.empty())
        return;
    if (const auto seconds = Strings::ParseInt64(stored))
        _lastShown = *seconds;
    else
        VemraLogger::LogError("RateAppController: Read tile rate_later error", FormatError(stored));
}

void RateAppController::Open() {
    if (CanShow())
        AnimatedViewBehaviour::Open();
}

bool RateAppController::CanShow() const {
    if (!_isEnabled)
        return false;
    const int64_t elapsed = DateTimeHelper::TotalSeconds(Clock::Now()) - _lastShown;
    VemraLogger::Log(Format("RateAppController.CanShow: {0}", elapsed));
    // The wait must be exceeded, not just reached: with 3 days, 259200 seconds still answers false
    // and 259201 answers true.
    return elapsed > GameManager::Instance()->DaysCountForRateLater() * DAY_TOTAL_SECONDS;
}

void RateAppController::RateNowClick_GUIAction() {
    if (IsClosing())
        return;
    // Stored before the link can take the reader out of the app.
    Disable();
    AnalyticsHelper::RateApp_Like();
    Application::OpenUrl(GameManager::Instance()->GetGooglePlayUrl());
    ForcedClose();
}

void RateAppController::RateLaterClick_GUIAction() {
    if (IsClosing())
        return;
    _lastShown = DateTimeHelper::TotalSeconds(Clock::Now());
    Preferences::SetString(RATE_LATER_KEY, Strings::From(_lastShown));
    AnalyticsHelper::RateApp_Later();
    Close();
}

void RateAppController::CloseClick_GUIAction() {
    if (IsClosing())
        return;
    // Closing counts as a final answer, unlike postponing, so the request does not come back.
    Disable();
    AnalyticsHelper::RateApp_Dislike();
    Close();
}

void RateAppController::Disable() {
    _isEnabled = false;
    Preferences::SetString(RATE_LATER_KEY, DISABLED_KEY);
}

} // namespace Fablekit
