/*
 * Lists the living items from constructor to destructor, advances the active ones and afterwards
 * runs the events they queued.
 */
#include "Platform/Quick/TickingItem.h"

#include "Platform/Base/Log.h"

namespace Fablekit {
namespace {

std::vector<TickingItem*> all;
std::vector<Action> events;

} // namespace

TickingItem::TickingItem() { all.push_back(this); }
TickingItem::~TickingItem() { std::erase(all, this); }

void TickingItem::AdvanceAll(double seconds) {
    // Goes by index because an item made during an advance may reallocate the list.
    for (size_t index = 0; index < all.size(); ++index)
        if (all[index]->State().ActiveInHierarchy())
            Log::CatchFaults([&] { all[index]->Advance(seconds); });
}

void TickingItem::DeliverEvents() {
    // Events queued by these handlers land in a fresh list and wait for the next delivery.
    for (const Action& event : std::exchange(events, {}))
        Log::CatchFaults(event);
}

void TickingItem::PauseAll(bool paused) {
    for (TickingItem* item : all)
        item->OnApplicationPause(paused);
}

void TickingItem::Queue(Action event) {
    // The handle drops the event if the item is gone by then.
    events.emplace_back([self = State().Handle(), event = std::move(event)] {
        if (self)
            event();
    });
}

} // namespace Fablekit
