/*
 * Lays out a book's photos in reusable cells and wires their taps to the photo viewer.
 */
#include "VemraSDK/UI/MediaMessages/PhotoGrid.h"

#include "VemraSDK/Player/PlayerManager.h"
#include "VemraSDK/UI/MediaMessages/PhotoLibraryCell.h"
#include "VemraSDK/Windows/GUIController.h"

namespace Fablekit {
namespace {

// A book with 5 photos gets 12 cells, 7 of them closed; one with 20 gets 20.
constexpr int FewestCells = 12;

} // namespace

void PhotoGrid::Fill(const std::string& bookId, const std::vector<std::string>& photoIds, const std::string& showIn,
                     Action onViewerClose, PhotoWindow::BoughtAction onBought) {
    // Captures by value because the cells keep it after `Fill` returns. The status is read at the
    // tap, so a photo discovered since the filling opens too.
    const auto openViewer = [=](const std::string& photoId, const std::string& cellBookId) {
        if (PlayerManager::Instance()->GetPhotoStatus(photoId) >= MediaStatus::discovered)
            GUIController::Instance()->PhotoWindow()->Show(cellBookId, photoId, showIn, onViewerClose, onBought);
    };
    // Cells that moved to the front for an earlier book go back to their places.
    for (const auto& cell : GetCells()) {
        cell.As<PhotoLibraryCell>()->InitClosed();
        // Sending every cell to the back in turn leaves them in list order.
        cell->Object().SetAsLastSibling();
    }
    const int count = static_cast<int>(photoIds.size());
    Init(std::max(count, FewestCells), [&](int index, Ref<GroupCell> made) {
        const auto cell = made.As<PhotoLibraryCell>();
        cell->onCellClick = openViewer;
        index < count ? cell->Init(photoIds[index], bookId) : cell->InitClosed();
    });
}

} // namespace Fablekit
