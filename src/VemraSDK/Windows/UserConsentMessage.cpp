/*
 * Runs the consent form in its full or small layout. OpenFull and OpenSmall pick the layout and
 * pass to Open, which keeps the action and shows the form. AcceptClick_GUIAction flips the
 * acceptance that the send button depends on, and sending runs the kept action while the form
 * stays open.
 */
#include "VemraSDK/Windows/UserConsentMessage.h"

#include "Platform/Runtime/Application.h"
#include "Platform/Runtime/Binder.h"
#include "VemraSDK/Initialization/GameManager.h"

namespace Fablekit {

void UserConsentMessage::Bind(Binder& view) {
    view.Field("inner", _inner);
    view.Field("notAcceptObjects", _notAcceptObjects);
    view.Field("acceptObjects", _acceptObjects);
    view.Field("sendBtn", _sendBtn);
    view.Field("fullView", _fullView);
    view.Field("smallView", _smallView);
    view.Action("PrivacyClick_GUIAction", [this] { PrivacyClick_GUIAction(); });
    view.Action("TermsClick_GUIAction", [this] { TermsClick_GUIAction(); });
    view.Action("AcceptClick_GUIAction", [this] { AcceptClick_GUIAction(); });
    view.Action("SendGDPR_GUIAction", [this] { SendGDPR_GUIAction(); });
}

void UserConsentMessage::OpenFull(Action onAccept) {
    ShowForm(true);
    Open(std::move(onAccept));
}

void UserConsentMessage::OpenSmall(Action onAccept) {
    ShowForm(false);
    Open(std::move(onAccept));
}

void UserConsentMessage::ShowForm(bool full) {
    _fullView.SetActive(full);
    _smallView.SetActive(!full);
}

// Called directly, it keeps the layout last chosen. The acceptance is kept from the previous
// opening too.
void UserConsentMessage::Open(Action onAccept) {
    _onAcceptAction = std::move(onAccept);
    _inner.SetActive(true);
}

void UserConsentMessage::PrivacyClick_GUIAction() { Application::OpenUrl(GameManager::Instance()->PrivacyUrl()); }

void UserConsentMessage::TermsClick_GUIAction() { Application::OpenUrl(GameManager::Instance()->TermsOfServiceUrl()); }

void UserConsentMessage::AcceptClick_GUIAction() {
    // The first press turns false into true, swaps the two groups of objects and enables sending;
    // the second undoes it all. Nothing applies the initial false, so the view itself has to start
    // out matching it.
    _isAccept = !_isAccept;
    for (const SceneObject& object : _notAcceptObjects)
        object.SetActive(!_isAccept);
    for (const SceneObject& object : _acceptObjects)
        object.SetActive(_isAccept);
    _sendBtn.SetInteractable(_isAccept);
}

} // namespace Fablekit
