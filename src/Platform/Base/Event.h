#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace Fablekit {

using Action = std::function<void()>;

/// Calls a callback when it is set. It runs on a copy, so it may replace or clear its own slot.
template <class... Params, class... Args> void Invoke(std::function<void(Params...)> callback, Args&&... arguments) {
    if (callback)
        callback(std::forward<Args>(arguments)...);
}

/// Empties a callback's slot, then calls what it held.
template <class... Params, class... Args> void InvokeOnce(std::function<void(Params...)>& slot, Args&&... arguments) {
    Invoke(std::exchange(slot, nullptr), std::forward<Args>(arguments)...);
}

/// A list of listeners, each known by its owner. Listeners may come and go while the event is being raised.
template <class... Args> class Event {
public:
    using Listener = std::function<void(Args...)>;

    /// When the owner is a component, its listener ends with it.
    template <class Owner> void Subscribe(Owner* owner, Listener listener) {
        if constexpr (requires { owner->Guard(listener); })
            listener = owner->Guard(std::move(listener));
        _subscriptions.push_back(std::make_shared<Subscription>(owner, std::move(listener)));
    }

    void Unsubscribe(const void* owner) {
        std::erase_if(_subscriptions, [owner](const auto& subscription) { return subscription->owner == owner; });
    }

    void Clear() { _subscriptions.clear(); }

    void operator()(Args... arguments) const {
        const std::vector<std::weak_ptr<Subscription>> current(_subscriptions.begin(), _subscriptions.end());
        for (const auto& weak : current)
            if (const auto subscription = weak.lock())
                subscription->listener(arguments...);
    }

private:
    struct Subscription {
        const void* owner;
        Listener listener;
    };

    std::vector<std::shared_ptr<Subscription>> _subscriptions;
};

} // namespace Fablekit
