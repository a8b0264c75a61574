#pragma once

#include "VemraSDK/Network/DataProvider/GameServerDataProvider.h"

#include <deque>

namespace Fablekit {

/// The two reads that unrelated flows ask for at any moment, a return from a pause among them. A request's slot gives
/// every reply to its latest caller, which would leave an earlier one waiting behind its overlay for ever. Through this
/// class each reply answers the caller who has waited longest.
class ProfileRequests : public SimpleSingletone<ProfileRequests> {
public:
    void UserGetInfo(PayloadAction action);
    void UserGetCurrency(PayloadAction action);

private:
    std::deque<PayloadAction> _infoCallers;
    std::deque<PayloadAction> _currencyCallers;
};

} // namespace Fablekit
