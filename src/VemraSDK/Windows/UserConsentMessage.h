#pragma once

#include "Platform/Runtime/Component.h"
#include "Platform/Ui/Widgets.h"

namespace Fablekit {

/// Asks the player to accept the privacy policy and the terms, in a full or a small form. Whoever opened it closes it.
class UserConsentMessage : public Component {
public:
    void OpenFull(Action onAccept);
    void OpenSmall(Action onAccept);
    void Open(Action onAccept);
    void Close() { _inner.SetActive(false); }
    bool IsOpen() const { return _inner.ActiveSelf(); }

    void PrivacyClick_GUIAction();
    void TermsClick_GUIAction();
    void AcceptClick_GUIAction();
    void SendGDPR_GUIAction() { Invoke(_onAcceptAction); }

protected:
    void Bind(Binder& view) override;

private:
    void ShowForm(bool full);

    SceneObject _inner;
    std::vector<SceneObject> _notAcceptObjects;
    std::vector<SceneObject> _acceptObjects;
    Button _sendBtn;
    SceneObject _fullView;
    SceneObject _smallView;
    bool _isAccept = false;
    Action _onAcceptAction;
};

} // namespace Fablekit
