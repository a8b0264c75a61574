/*
 * Queues callers per kind of request and hands each reply to the one at the front, whichever
 * callback the request's slot happens to hold.
 */
#include "VemraSDK/Player/ProfileRequests.h"

namespace Fablekit {

namespace {

/// Adds a caller, and makes the callback for the request's slot.
PayloadAction Enqueue(std::deque<PayloadAction>& callers, PayloadAction action) {
    callers.push_back(std::move(action));
    // Holds the queue, not its own caller: if A and then B ask, B's callback run twice answers A
    // first, then B. The queue must outlive the callback.
    return [&callers](ClientResult result, const JsonNode& payload) {
        if (callers.empty())
            return;
        PayloadAction caller = std::move(callers.front());
        // Leaves the queue before it is invoked, so a caller may ask again from its own handler.
        callers.pop_front();
        Invoke(std::move(caller), result, payload);
    };
}

} // namespace

void ProfileRequests::UserGetInfo(PayloadAction action) {
    GameServerDataProvider::Instance()->UserGetInfo(Enqueue(_infoCallers, std::move(action)));
}

void ProfileRequests::UserGetCurrency(PayloadAction action) {
    GameServerDataProvider::Instance()->UserGetCurrency(Enqueue(_currencyCallers, std::move(action)));
}

} // namespace Fablekit
