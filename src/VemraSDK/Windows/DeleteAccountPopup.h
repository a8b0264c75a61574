#pragma once

#include "VemraSDK/Windows/CardWindow.h"

namespace Fablekit {

/// The last question before the account is deleted.
class DeleteAccountPopup : public CardWindow {
public:
    void Show() override { ShowAnimation(); }
    void GUIAction_Accept();

protected:
    void Bind(Binder& view) override;
};

} // namespace Fablekit
