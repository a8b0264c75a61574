/*
 * Controls one window that holds a message box, a consent prompt and an input blocker. Opening any
 * of the three shows the window first, and closing one ends in HideIfEmpty, which hides the window
 * once none is in use. A message is set up first and opened second, and a later setup takes the
 * box over. ShowBundlesErrorInTurn starts a routine that waits for the box to be free instead.
 */
#include "VemraSDK/Windows/MessagesWindow.h"

#include "VemraSDK/BooksBundlesSystem/BundlesManager.h"
#include "VemraSDK/Localization/LibraryUILocalization.h"
#include "VemraSDK/Windows/UserConsentMessage.h"

namespace Fablekit {

void MessagesWindow::Bind(Binder& view) {
    BaseWindow::Bind(view);
    view.Field("fullScreenRaycastLocker", _fullScreenRaycastLocker);
    view.Field("infoMessage", _infoMessage);
    view.Field("userConsentMessage", _userConsentMessage);
}

// The error and info setups take their last two parameters in opposite orders, so the close action
// and the message type change places in the forwarding call.
void MessagesWindow::ErrorMessage_Setup(const std::string& title, const std::string& text, const std::string& btnText,
                                        Action action, Action closeButtonAction, E_UiMessageType messageType) {
    Log::Warning("ErrorMessage_Setup");
    InfoMessage_Setup(title, text, btnText, std::move(action), messageType, std::move(closeButtonAction));
}

void MessagesWindow::InfoMessage_Setup(const std::string& title, const std::string& text, const std::string& btnText,
                                       Action action, E_UiMessageType messageType, Action closeButtonAction) {
    _infoMessage->Init(title, text, btnText, messageType, std::move(action), std::move(closeButtonAction));
}

void MessagesWindow::ErrorMessage_Setup(const MessageKeys& keys, Action action, Action closeButtonAction,
                                        E_UiMessageType messageType) {
    Log::Warning("ErrorMessage_Setup");
    InfoMessage_Setup(keys, std::move(action), messageType, std::move(closeButtonAction));
}

void MessagesWindow::InfoMessage_Setup(const MessageKeys& keys, Action action, E_UiMessageType messageType,
                                       Action closeButtonAction) {
    _infoMessage->Init(keys, messageType, std::move(action), std::move(closeButtonAction));
}

void MessagesWindow::InfoMessage_Open() {
    Show();
    _infoMessage->Open();
}

void MessagesWindow::InfoMessage_Close() {
    _infoMessage->Close();
    HideIfEmpty();
}

void MessagesWindow::ShowBundlesError(Action next, std::optional<BundlesError> error) {
    const auto bundles = BundlesManager::Instance();
    // The cases are tried in order: a download that is too large, then failed storage, then the
    // general message. An empty error never equals LoadBundles_TooLarge, so such a call is decided
    // by StorageFailed, and a missing manager leads to the general message.
    const MessageKeys keys = error == BundlesError::LoadBundles_TooLarge
                                 ? MessageKeys{"bundles_too_large", "bundles_too_large_desc", "retry"}
                             : bundles && bundles->StorageFailed()
                                 ? MessageKeys{"storage_error", "storage_error_desc", "retry"}
                                 : MessageKeys{"bundles_error", "bundles_error_desc", "retry"};
    InfoMessage_Setup(keys, CloseThen(std::move(next)), E_UiMessageType::BundleError);
    InfoMessage_Open();
}

void MessagesWindow::ShowNetworkError(const std::string& buttonKey, Action next) {
    ErrorMessage_Setup({"network_error", "network_error_text", buttonKey}, CloseThen(std::move(next)));
    ErrorMessage_Open();
}

void MessagesWindow::ShowBundlesErrorInTurn(Action next, std::optional<BundlesError> error) {
    StartCoroutine(RepeatBundlesErrorUntilAnswered(std::move(next), error));
}

// Looks at the box once a frame. While another message is open it waits; if its own was replaced
// or closed without an answer, the flag is still false and the message is opened again as soon as
// the box is free.
Routine MessagesWindow::RepeatBundlesErrorUntilAnswered(Action next, std::optional<BundlesError> error) {
    // The answer is handed to the message box as well as kept here, so the flag is shared and
    // lives as long as either holder.
    const auto isAnswered = std::make_shared<bool>(false);
    const Action answer = [isAnswered, next] {
        *isAnswered = true;
        Invoke(next);
    };
    while (!*isAnswered) {
        if (!_infoMessage->IsOpen())
            ShowBundlesError(answer, error);
        co_await NextFrame();
    }
}

// Closes before running the next step, because that step may open a message in the same box, and
// closing afterwards would take the new one away.
Action MessagesWindow::CloseThen(Action next) {
    return [this, next] {
        InfoMessage_Close();
        Invoke(next);
    };
}

void MessagesWindow::UserConsentMessage_OpenFull(Action onAccept) {
    InitLocalizations();
    Show();
    _userConsentMessage->OpenFull(std::move(onAccept));
}

void MessagesWindow::UserConsentMessage_OpenSmall(Action onAccept) {
    InitLocalizations();
    Show();
    _userConsentMessage->OpenSmall(std::move(onAccept));
}

void MessagesWindow::UserConsentMessage_Close() {
    _userConsentMessage->Close();
    HideIfEmpty();
}

// The lock is a plain on/off state, not a count: after two locks a single unlock lets input
// through again.
void MessagesWindow::RaycastLock() {
    Show();
    _fullScreenRaycastLocker.SetActive(true);
}

void MessagesWindow::RaycastUnlock() {
    _fullScreenRaycastLocker.SetActive(false);
    HideIfEmpty();
}

void MessagesWindow::HideIfEmpty() {
    if (!_infoMessage->IsOpen() && !_userConsentMessage->IsOpen() && !_fullScreenRaycastLocker.ActiveSelf())
        Hide();
}

} // namespace Fablekit
