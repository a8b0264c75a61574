#pragma once

#include "VemraSDK/BooksBundlesSystem/BundleTypes.h"
#include "VemraSDK/Windows/BaseWindow.h"
#include "VemraSDK/Windows/SimpleMessage.h"

namespace Fablekit {

class UserConsentMessage;

/// The top layer: the one message box, the consent prompt and an input blocker. It shows while any of them is open.
class MessagesWindow : public BaseWindow {
public:
    /// A setup replaces the one before it. The actions must close the message themselves.
    void ErrorMessage_Setup(const std::string& title, const std::string& text, const std::string& btnText,
                            Action action, Action closeButtonAction = {},
                            E_UiMessageType messageType = E_UiMessageType::Error);
    void InfoMessage_Setup(const std::string& title, const std::string& text, const std::string& btnText, Action action,
                           E_UiMessageType messageType, Action closeButtonAction = {});
    /// The same with texts of the table, which follow it when it is loaded again.
    void ErrorMessage_Setup(const MessageKeys& keys, Action action, Action closeButtonAction = {},
                            E_UiMessageType messageType = E_UiMessageType::Error);
    void InfoMessage_Setup(const MessageKeys& keys, Action action, E_UiMessageType messageType,
                           Action closeButtonAction = {});
    void InfoMessage_Open();
    void InfoMessage_Close();
    void ErrorMessage_Open() { InfoMessage_Open(); }
    void ErrorMessage_Close() { InfoMessage_Close(); }

    /// The two common messages, set up and opened. Their button closes them and then runs `next`. A download's
    /// message tells of its failure where that is not the connection's.
    void ShowBundlesError(Action next, std::optional<BundlesError> error = std::nullopt);
    void ShowNetworkError(const std::string& buttonKey, Action next);
    /// For a download that runs beside other work: the message waits until the box is free, and comes back when
    /// another has replaced it, so neither loses its retry.
    void ShowBundlesErrorInTurn(Action next, std::optional<BundlesError> error = std::nullopt);

    void UserConsentMessage_OpenFull(Action onAccept);
    void UserConsentMessage_OpenSmall(Action onAccept);
    void UserConsentMessage_Close();

    void RaycastLock();
    void RaycastUnlock();

protected:
    void Bind(Binder& view) override;

private:
    Routine RepeatBundlesErrorUntilAnswered(Action next, std::optional<BundlesError> error);
    Action CloseThen(Action next);
    void HideIfEmpty();

    SceneObject _fullScreenRaycastLocker;
    Ref<SimpleMessage> _infoMessage;
    Ref<UserConsentMessage> _userConsentMessage;
};

} // namespace Fablekit
