#pragma once

#include "Platform/Runtime/Binder.h"
#include "Platform/Ui/Widgets.h"
#include "VemraSDK/UI/MediaMessages/MediaMessageType.h"

namespace Fablekit {

class MediaMessagesTabBase;

/// The button of one tab, which shows and hides that tab.
class MediaMessagesTabView : public Component {
public:
    Event<> Clicked;

    void Activate(bool state);
    void OnButtonClicked();

protected:
    void Bind(Binder& view) override;
    void Start() override;

private:
    SceneObject _activeHighlight;
    Ref<MediaMessagesTabBase> _tabScreen;
    bool _isActive = false;
};

/// Keeps one of the media window's two tabs open.
class MediaMessagesTabSwitcher : public Component {
public:
    void SwitchTo(MediaMessageType tabType);
    void CloseAll();
    void OpenPhotoTab() { SwitchTo(MediaMessageType::Photo); }
    void OpenAudioTab() { SwitchTo(MediaMessageType::Audio); }
    void ShowView(bool visible) { View.SetActive(visible); }

    Ref<MediaMessagesTabView> PhotoTab;
    Ref<MediaMessagesTabView> AudioTab;
    SceneObject View;

protected:
    void Bind(Binder& view) override;
    void Start() override;
};

} // namespace Fablekit
