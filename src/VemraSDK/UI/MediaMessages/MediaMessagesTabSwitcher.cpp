/*
 * Links each tab's button to its screen and lets the switcher keep one of them open. A tap
 * activates its own tab and then raises `Clicked`, on which the switcher closes both tabs and
 * opens the chosen one.
 */
#include "VemraSDK/UI/MediaMessages/MediaMessagesTabSwitcher.h"

#include "VemraSDK/UI/MediaMessages/MediaMessagesTabBase.h"

namespace Fablekit {

void MediaMessagesTabView::Bind(Binder& view) {
    view.Field("activeHighlight", _activeHighlight);
    view.Field("tabScreen", _tabScreen);
}

void MediaMessagesTabView::Start() {
    Object().As<Button>().AddListener([this] { OnButtonClicked(); });
}

void MediaMessagesTabView::Activate(bool state) {
    _activeHighlight.SetActive(state);
    _isActive = state;
    state ? _tabScreen->Show() : _tabScreen->Hide();
}

void MediaMessagesTabView::OnButtonClicked() {
    // A tap on the tab that is already open does nothing, so its screen is not hidden and rebuilt.
    if (_isActive)
        return;
    Activate(true);
    Clicked();
}

void MediaMessagesTabSwitcher::Bind(Binder& view) {
    view.Field("photoTab", PhotoTab);
    view.Field("audioTab", AudioTab);
    view.Field("view", View);
    view.Action<bool>("ShowView", [this](bool visible) { ShowView(visible); });
}

void MediaMessagesTabSwitcher::Start() {
    PhotoTab->Clicked.Subscribe(this, [this] { OpenPhotoTab(); });
    AudioTab->Clicked.Subscribe(this, [this] { OpenAudioTab(); });
}

void MediaMessagesTabSwitcher::SwitchTo(MediaMessageType tabType) {
    // Closing both first means that the previous tab need not be known.
    CloseAll();
    (tabType == MediaMessageType::Audio ? AudioTab : PhotoTab)->Activate(true);
}

void MediaMessagesTabSwitcher::CloseAll() {
    PhotoTab->Activate(false);
    AudioTab->Activate(false);
}

} // namespace Fablekit
