/*
 * Shows the current book's photos in a grid and counts the open ones. `Init` fills the grid for a
 * new book, and `Refresh` redraws the same cells, also after the viewer closes. Ids bought in the
 * viewer collect until `Hide` reports them.
 */
#include "VemraSDK/UI/MediaMessages/PhotoMessagesTab.h"

#include "VemraSDK/BookAnalytics/AnalyticsHelper.h"
#include "VemraSDK/UI/MediaMessages/MediaMessagesUtility.h"
#include "VemraSDK/UI/MediaMessages/PhotoGrid.h"
#include "VemraSDK/UI/Widgets/ItemsCounter.h"

namespace Fablekit {

void PhotoMessagesTab::Bind(Binder& view) {
    MediaMessagesTabBase::Bind(view);
    view.Field("photoCells", _photoCells);
}

void PhotoMessagesTab::Init() {
    _photoCells->Fill(_currentBookId, _currentBook.PhotosPaths.Keys(), MediaPlace::Gallery,
                      Guard([this] { Refresh(); }),
                      Guard([this](const std::string& id) { _boughtPhotos.push_back(id); }));
    InitCounter();
    AnalyticsHelper::OnTabIsOpened(MediaMessageType::Photo);
}

void PhotoMessagesTab::Refresh() {
    _photoCells->UpdateView();
    InitCounter();
}

void PhotoMessagesTab::Hide() {
    BaseWindow::Hide();
    // The exchange leaves an empty list, so the next report does not repeat these purchases.
    AnalyticsHelper::SendMediaTabClosed(MediaMessageType::Photo, std::exchange(_boughtPhotos, {}));
}

void PhotoMessagesTab::InitCounter() {
    const std::vector<std::string> ids = _currentBook.PhotosPaths.Keys();
    // With 3 of 8 photos open, the counter gets 3 and 8.
    _itemsCounter->Init(MediaMessagesUtility::GetPhotoCountOfStatus(ids, MediaStatus::open),
                        static_cast<int>(ids.size()));
}

} // namespace Fablekit
