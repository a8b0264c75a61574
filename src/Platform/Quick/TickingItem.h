#pragma once

#include "Platform/Base/Event.h"
#include "Platform/Quick/NodeItem.h"

namespace Fablekit {

/// An item that moves with game time while it is active.
class TickingItem : public Fablekit::NodeItem {
    Q_OBJECT
    QML_ANONYMOUS

public:
    TickingItem();
    ~TickingItem() override;

    static void AdvanceAll(double seconds);
    /// Runs what the advance has queued. Handlers start and stop animations, so they wait until all have advanced.
    static void DeliverEvents();
    static void PauseAll(bool paused);

protected:
    virtual void Advance(double seconds) = 0;
    virtual void OnApplicationPause(bool) {}
    void Queue(Action event);
};

} // namespace Fablekit
