/*
 * Fills a scrolling container with one cell for each audio message of the current book and reports
 * to analytics when the tab is built and closed. Cells are thrown away on hiding and made again on
 * showing, so `Show` has to rebuild them before it scrolls. The factory's callback gathers the ids
 * bought in the meantime, which `Hide` sends.
 */
#include "VemraSDK/UI/MediaMessages/AudioMessagesTab.h"

#include "VemraSDK/BookAnalytics/AnalyticsHelper.h"
#include "VemraSDK/Player/PlayerManager.h"
#include "VemraSDK/UI/Layout/UIExtensions.h"
#include "VemraSDK/UI/MediaMessages/MediaMessagesUtility.h"
#include "VemraSDK/UI/Widgets/ItemsCounter.h"

namespace Fablekit {

void AudioMessagesTab::Bind(Binder& view) {
    MediaMessagesTabBase::Bind(view);
    view.Field("container", _container);
    view.Field("scrollRect", _scrollRect);
    Template player;
    Template discovered;
    Template locked;
    view.Field("playerTemplate", player);
    view.Field("discoveredTemplate", discovered);
    view.Field("lockedTemplate", locked);
    _audioMessageFactory = {player, discovered, locked};
}

void AudioMessagesTab::Init() {
    Refresh();
    AnalyticsHelper::OnTabIsOpened(MediaMessageType::Audio);
}

void AudioMessagesTab::Refresh() {
    Clear();
    // A purchase is noted for the closing report, and the count of open messages is brought up to
    // date without rebuilding the cells.
    const auto onBought = [this](const std::string& id) {
        _boughtAudioMessages.push_back(id);
        InitCounter();
    };
    for (const auto& [id, path] : _currentBook.AudioMessagesPaths)
        _audioMessageFactory.InstantiateAudioMessage(path, id, _currentBook, _container, onBought);
    InitLocalizations();
    InitCounter();
}

void AudioMessagesTab::Show() {
    BaseWindow::Show();
    Refresh();
    const std::vector<std::string> ids = _currentBook.AudioMessagesPaths.Keys();
    // Cells are made in the order of the same paths, so an id's position is also its cell's index.
    // If the third id is the first discovered one, the list scrolls to index 2. Index 0 needs no
    // scrolling, and the end means that none was found.
    const auto discovered = std::ranges::find(
        ids, MediaStatus::discovered, [](const auto& id) { return PlayerManager::Instance()->GetAudioStatus(id); });
    if (discovered != ids.begin() && discovered != ids.end())
        UIExtensions::ScrollTo(_scrollRect, static_cast<int>(discovered - ids.begin()));
}

void AudioMessagesTab::Hide() {
    BaseWindow::Hide();
    // Has to come before `Clear`, which empties the list of bought ids.
    AnalyticsHelper::SendMediaTabClosed(MediaMessageType::Audio, _boughtAudioMessages);
    Clear();
}

void AudioMessagesTab::Clear() {
    for (const SceneObject& cell : _container.Children()) {
        cell.SetActive(false);
        // Out of the list at once, since the scrolling counts its cells.
        cell.SetParent(Object());
        cell.Destroy();
    }
    _boughtAudioMessages.clear();
}

void AudioMessagesTab::InitCounter() {
    const std::vector<std::string> ids = _currentBook.AudioMessagesPaths.Keys();
    _itemsCounter->Init(MediaMessagesUtility::GetAudioMessagesCountOfStatus(ids, MediaStatus::open),
                        static_cast<int>(ids.size()));
}

} // namespace Fablekit
