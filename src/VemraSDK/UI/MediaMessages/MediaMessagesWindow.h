#pragma once

#include "VemraSDK/UI/MediaMessages/MediaMessageType.h"
#include "VemraSDK/Windows/BaseWindow.h"

namespace Fablekit {

class AvailableItemsCounter;
class MediaMessagesTabBase;
class MediaMessagesTabSwitcher;

/// A book's photos and audio messages, on two tabs.
class MediaMessagesWindow : public BaseWindow {
public:
    using TabType = MediaMessageType;

    /// Runs once, when the window has closed.
    static inline Action onWindowClose;

    using BaseWindow::Show;
    /// A tab with something newly discovered opens in place of the one asked for.
    void Show(const std::string& bookId, TabType tabType);
    void Hide() override;
    void InitLocalizations() override;
    void Close_GUIAction();
    void OnEndHideAnimation();

protected:
    void Bind(Binder& view) override;

private:
    Animator _animator;
    Ref<MediaMessagesTabSwitcher> _tabSwitcher;
    std::vector<Ref<MediaMessagesTabBase>> _tabScreens;
    std::vector<Ref<AvailableItemsCounter>> _availableItemsCounters;
};

} // namespace Fablekit
