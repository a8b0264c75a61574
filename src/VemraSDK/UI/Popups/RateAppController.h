#pragma once

#include "VemraSDK/UI/Popups/AnimatedViewBehaviour.h"

namespace Fablekit {

/// Asks for a rating, unless the reader has answered for good or put it off not long ago.
class RateAppController : public AnimatedViewBehaviour {
public:
    static constexpr int64_t DAY_TOTAL_SECONDS = 86400;
    static constexpr auto DISABLED_KEY = "_disabled";
    static constexpr auto RATE_LATER_KEY = "rate_later";

    void Open() override;
    bool CanShow() const;

    void RateNowClick_GUIAction();
    void RateLaterClick_GUIAction();
    void CloseClick_GUIAction();

protected:
    void Bind(Binder& view) override;
    void Start() override;

private:
    void Disable();

    bool _isEnabled = false;
    int64_t _lastShown = 0;
};

} // namespace Fablekit
