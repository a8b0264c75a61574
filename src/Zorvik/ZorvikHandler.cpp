/*
 * Initializes the distribution platform at awakening and waits in a coroutine until a logged-in
 * user's id can be kept in UserID.
 */
#include "Zorvik/ZorvikHandler.h"

#include "Platform/Outside/OutsideServices.h"

namespace Fablekit {
namespace {

constexpr double FirstPollDelay = 3;
constexpr double PollInterval = 2;

} // namespace

void ZorvikHandler::SetZorvikUser(const std::string& userId) {
    Log::Info("[ZorvikHandler] UserId: " + userId);
    UserID = userId;
}

void ZorvikHandler::OnAwakeAction() {
    Object().KeepAcrossScenes();
    Log::Info("[ZorvikHandler] is here");
    Outside::DistributionPlatform().Initialize();
    StartCoroutine(WaitForZorvikId());
}

Routine ZorvikHandler::WaitForZorvikId() {
    co_await Seconds(FirstPollDelay);
    // A missing id and an empty one both keep the loop going, with no limit: it asks after about
    // 3, 5, 7 seconds and so on.
    while (Outside::DistributionPlatform().LoggedInUserId().value_or("").empty())
        co_await Seconds(PollInterval);
    UserID = Outside::DistributionPlatform().LoggedInUserId();
}

} // namespace Fablekit
